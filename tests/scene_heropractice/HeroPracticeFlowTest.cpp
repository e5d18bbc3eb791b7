/*
 * Walks the whole practice flow: a menu item asks for candidates, the picker lists them, the sure
 * button asks for the mode cost, the mode dialog starts the practice and the result pops up over
 * the places. The scripted server answers by request type, and the tests compare the requests it
 * received with what the screens show. openPicker and openModeDialog bring a test to a given step
 * and must run in that order. Each scripts what it needs itself, so replies for a later step are
 * set after they return.
 */
#include "scene_heropractice/PracticeFixture.h"

#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "Business/HeroPracticeBLL/HeroPracticeSelectItemProObj.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeResultData.h"
#include "Data/UserInfo.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"
#include "Scene/HeroPractice/HeroPracticeSelectItem.h"
#include "Scene/HeroPractice/HeroPracticeSelectMode.h"
#include "Scene/HeroPractice/HeroPracticeSelectPartner.h"
#include "Scene/HeroPractice/HeroPracticeSuccess.h"
#include "Scene/HeroPractice/HeroPracticeSuccessParam.h"
#include "Scene/HeroPractice/HeroPracticeSuccessPart.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

// The player's id, also given to two of the candidates so that the removal of the own role can be
// seen.
constexpr const char* kOwnId = "me";

class HeroPracticeFlowTest : public PracticeFixture {
protected:
    // The id is set before any candidate list is decoded, because the list drops the first hero
    // that has it.
    HeroPracticeFlowTest() { GameDataManager::shareManager()->getPlayerInfo()->userId = kOwnId; }

    static std::vector<PracticeCandidate> threeWithTheOwnRoleTwice()
    {
        // The fields are id, name, level, experience, money and spirit. 4000000000 is above
        // 2147483647, the largest signed 32-bit number, so a value cut to an int would show in the
        // labels.
        return {{"a", "Alpha", 35, 4000000000LL, 700, 80},
                {kOwnId, "Me", 40, 1, 1, 1},
                {"b", "Beta", 12, 900, 300, 20},
                {kOwnId, "Me again", 41, 2, 2, 2}};
    }

    // The server answers each practice request by its type; a type without a reply gets an empty 200.
    void answerByType(const std::map<HeroPracticeEnum_HeroPracticeRequestType, HeroPracticeResponse>& replies)
    {
        // The responder outlives this call, so it shares ownership of the map; a reference to a
        // local map would dangle. The replies are turned into bytes here, once, and looked up by
        // type later.
        auto bodies = std::make_shared<std::map<int, std::string>>();
        for (const auto& [type, reply] : replies) {
            (*bodies)[type] = testsupport::okReply(kPractice, testsupport::contentOf(reply));
        }
        server().setResponder([bodies](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            HeroPracticeRequest sent;
            // The content is parsed only when the command fits, as the content of another command
            // is a different message. Such requests fall through to the default reply.
            if (request.command() == kPractice && sent.ParseFromString(request.content())) {
                const auto found = bodies->find(sent.requesttype());
                if (found != bodies->end()) reply.body = found->second;
            }
            return reply;
        });
    }
    // Lists the practice requests in the order the server holds them. Tests take the size before
    // an action and read on from there: with 2 requests before it, sent[2] is the first one the
    // action caused.
    std::vector<HeroPracticeRequest> practiceRequests()
    {
        std::vector<HeroPracticeRequest> sent;
        for (const testsupport::GameRequest& request : server().requests()) {
            HeroPracticeRequest parsed;
            if (request.command() == kPractice && parsed.ParseFromString(request.content())) sent.push_back(parsed);
        }
        return sent;
    }

    // The practice places, then a menu item's type asked for and the picker it opens.
    HeroPracticeSelectPartner* openPicker(void (HeroPracticeScene::*menu)(engine::Ref*),
                                          const std::vector<PracticeCandidate>& heroes = threeWithTheOwnRoleTwice())
    {
        // Both replies are needed before the scene is shown, since opening it asks for INDEX and
        // the menu item then asks for PRACTICE_TYPE.
        answerByType({{HeroPracticeEnum_HeroPracticeRequestType_INDEX, idlePlaces(5)},
                      {HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE, candidates(heroes)}});
        CopySceneManager::shareManager()->showHeroPracticeScene();
        // The places must have arrived before the menu handler is called, as it is called on the
        // practice screen itself, with no sender.
        if (!stepUntil([] { return practiceScreen() != nullptr && !loadingShown(); })) return nullptr;
        m_engine.stepFrame();
        (practiceScreen()->*menu)(nullptr);
        if (!stepUntil([] { return content<HeroPracticeSelectPartner>() != nullptr && !loadingShown(); })) return nullptr;
        // The rows slide in before they take touches.
        HeroPracticeSelectPartner* picker = content<HeroPracticeSelectPartner>();
        // A tap during the slide-in would be lost, so the table has to report the end of it, and
        // half a second more is let pass.
        if (!stepUntil([&] { return !picker->getHeroTable()->isShowInPending(); })) return nullptr;
        m_engine.stepSeconds(0.5);
        return picker;
    }

    static HeroPracticeSelectItemProObj* row(HeroPracticeSelectPartner* picker, unsigned int index)
    {
        // A row has no cell when the table holds none for that index, so null is a normal answer
        // here and not a failure. The tests that read the widgets directly use rows they expect in
        // view.
        CUITableViewCell* cell = picker->getHeroTable()->cellAtIndex(index);
        auto* shown = cell ? dynamic_cast<HeroPracticeSelectItem*>(cell->getFirstChild()) : nullptr;
        return shown ? shown->getWidgets() : nullptr;
    }
    // Gives one character per hero, such as "......x." for index 6 of eight. A row without a cell
    // also counts as ".", so a dot means that no mark is seen, not that the row was looked at.
    static std::string marks(HeroPracticeSelectPartner* picker)
    {
        std::string shown;
        for (unsigned int i = 0; i < picker->numberOfCellsInTableView(picker->getHeroTable()); ++i) {
            HeroPracticeSelectItemProObj* widgets = row(picker, i);
            shown += widgets && widgets->m_Selected->isVisible() ? "x" : ".";
        }
        return shown;
    }
    void tapRow(HeroPracticeSelectPartner* picker, unsigned int index)
    {
        // The cell is used unchecked, so the row must be in view.
        tap(picker->getHeroTable()->cellAtIndex(index)->getFirstChild());
        m_engine.stepFrame();
    }
    engine::ControlButton* pickerButton(HeroPracticeSelectPartner* picker, const char* title)
    {
        // The buttons are told apart by their normal title among the picker's direct children.
        // Null comes back when no title fits, for example after a change of wording.
        for (engine::Node* child : picker->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->getTitleForState(engine::kControlStateNormal) == title) return button;
        }
        return nullptr;
    }
    // The mode dialog that sure opens for the selected row.
    HeroPracticeSelectMode* openModeDialog(HeroPracticeSelectPartner* picker, unsigned int selected, int cost)
    {
        // The reply to SHOW_MODE brings the price of the strengthened mode in the cost of its
        // single vacancy.
        HeroPracticeResponse mode = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE);
        mode.mutable_singlevacancy()->set_state(HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE);
        mode.mutable_singlevacancy()->set_cost(cost);
        // From here SHOW_MODE is the one type with a scripted reply. A test that goes on to
        // confirm a practice has to call answerByType again afterwards.
        answerByType({{HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE, mode}});
        // The row is chosen before the sure button is tapped, because without a chosen partner the
        // reply opens no dialog.
        tapRow(picker, selected);
        tap(pickerButton(picker, "确定"));
        if (!stepUntil([] { return newestOnRunningScene<HeroPracticeSelectMode>() != nullptr && !loadingShown(); })) {
            return nullptr;
        }
        m_engine.stepFrame();
        return newestOnRunningScene<HeroPracticeSelectMode>();
    }
    static std::string markOf(HeroPracticeSelectMode* dialog)
    {
        // Both marks are read, so a dialog with two marks gives "normalstrengthen" and one with
        // none gives an empty text. Comparing with a single name therefore also proves that the
        // other mark is hidden.
        const bool normal = member<engine::Sprite>(dialog, "m_Selected")->isVisible();
        const bool strengthen = member<engine::Sprite>(dialog, "m_Selected2")->isVisible();
        return std::string(normal ? "normal" : "") + (strengthen ? "strengthen" : "");
    }
};

TEST_F(HeroPracticeFlowTest, AMenuItemAsksForItsTypesCandidatesAndThePickerListsThemWithoutTheOwnRoleOnce)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetMoneyMenu);
    ASSERT_NE(nullptr, picker);
    const HeroPracticeRequest asked = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE, asked.requesttype());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeType_MONEY, asked.practice().practicetype());
    // No hero is picked at this step, so the id is empty and the mode is the normal one.
    EXPECT_EQ("", asked.practice().heroid());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeModeType_NORMAL, asked.practice().modetype());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeType_MONEY, practice().getHeroPracticeType());

    EXPECT_EQ(nullptr, content<TavernTopView>()) << "the picker replaced the tavern";
    EXPECT_EQ(99, picker->getZOrder());
    EXPECT_EQ(100, member<engine::Menu>(picker, "m_OnReturnMenu")->getZOrder());
    EXPECT_EQ(100, member<engine::Sprite>(picker, "m_RightUp")->getZOrder());
    HeroPartnerDataManager* partners = GameDataManager::shareManager()->getHeroPartnerDataManager();
    // Four candidates came in. Taking out the first "me" leaves a, b and the second "me", in their
    // old order.
    ASSERT_EQ(3, partners->getHeroPartnerListSize());
    EXPECT_EQ("a", partners->getHeroPartnerAt(0)->id);
    EXPECT_EQ("b", partners->getHeroPartnerAt(1)->id);
    EXPECT_EQ(kOwnId, partners->getHeroPartnerAt(2)->id) << "only the first own role goes";
    // -1 stands for no chosen hero; a new list must not start with a row marked.
    EXPECT_EQ(-1, practice().getSelectHero());
    EXPECT_EQ(3u, picker->numberOfCellsInTableView(picker->getHeroTable()));
    EXPECT_EQ(engine::Size(456, 105), picker->tableCellSizeForIndex(picker->getHeroTable(), 0));
    EXPECT_EQ("...", marks(picker));
    HeroPracticeSelectItemProObj* first = row(picker, 0);
    // Asserted before use, because the checks below read through this pointer.
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Alpha", first->m_Name->getString());
    EXPECT_EQ("Lv.35", first->m_Level->getString());
    EXPECT_EQ("700", first->m_Count->getString());
    EXPECT_EQ("Texture/Common/TP_TongQian.png", imageOf(first->m_GetTypeImage));
    EXPECT_EQ("Texture/Org/hero_10001.png", imageOf(first->m_Image));
}

TEST_F(HeroPracticeFlowTest, EachPracticeTypeShowsItsIconAndValueInFull)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeType_EXP, lastPracticeRequest().practice().practicetype());
    struct Case {
        HeroPracticeEnum_HeroPracticeType type;
        const char* icon;
        const char* first;
        const char* second;
    };
    // The same two heroes give all the numbers: Alpha has 4000000000, 700 and 80, Beta 900, 300
    // and 20. Only the type decides which column is shown.
    const Case cases[] = {
        {HeroPracticeEnum_HeroPracticeType_EXP, "Texture/Common/TP_JingYan.png", "4000000000", "900"},
        {HeroPracticeEnum_HeroPracticeType_MONEY, "Texture/Common/TP_TongQian.png", "700", "300"},
        {HeroPracticeEnum_HeroPracticeType_SPIRIT, "Texture/Common/TP_XianQi.png", "80", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // The type is changed in the data and the table is redrawn, with no new request. The rows
        // are looked up again after that, as updateData may have replaced their cells.
        practice().setHeroPracticeType(c.type);
        picker->getHeroTable()->updateData();
        EXPECT_EQ(c.icon, imageOf(row(picker, 0)->m_GetTypeImage));
        EXPECT_EQ(c.first, row(picker, 0)->m_Count->getString());
        EXPECT_EQ(c.second, row(picker, 1)->m_Count->getString());
    }
}

TEST_F(HeroPracticeFlowTest, TheOtherMenuItemsSendTheirTypes)
{
    struct Case {
        void (HeroPracticeScene::*menu)(engine::Ref*);
        HeroPracticeEnum_HeroPracticeType type;
    };
    // The picker is opened from the beginning for each type, and one candidate is enough since
    // only the request matters.
    for (const Case& c : {Case{&HeroPracticeScene::onGetExpMenu, HeroPracticeEnum_HeroPracticeType_EXP},
                          Case{&HeroPracticeScene::onGetSoulMenu, HeroPracticeEnum_HeroPracticeType_SPIRIT}}) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(nullptr, openPicker(c.menu, {{"a", "Alpha", 1, 1, 1, 1}}));
        EXPECT_EQ(c.type, lastPracticeRequest().practice().practicetype());
    }
}

TEST_F(HeroPracticeFlowTest, ARefusedCandidateListKeepsThePlaces)
{
    HeroPracticeScene* screen = openPractice(idlePlaces(5));
    ASSERT_NE(nullptr, screen);
    // Every practice request goes out under the same command, so this refusal is scripted after
    // the places have opened; earlier it would have answered their INDEX too.
    replyWith(kPractice, refusal(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE, "Busy"));
    pressAndAwaitReply([&] { screen->onGetSoulMenu(nullptr); });
    EXPECT_EQ(screen, practiceScreen());
    EXPECT_EQ(nullptr, content<HeroPracticeSelectPartner>());
    EXPECT_EQ(std::vector<std::string>{"Busy"},
              testsupport::toastsOver(engine::Director::instance().getRunningScene()));
}

TEST_F(HeroPracticeFlowTest, TouchingARowMarksItAloneWithoutMovingTheList)
{
    std::vector<PracticeCandidate> many;
    // None of the ids h0 to h7 is the player's, so all eight stay in the list and the row numbers
    // match the loop.
    for (int i = 0; i < 8; ++i) many.push_back({"h" + std::to_string(i), "H", 1, 1, 1, 1});
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu, many);
    ASSERT_NE(nullptr, picker);
    // Rows 4 to 7 are in view, row 7 at the top.
    tapRow(picker, 6);
    EXPECT_EQ(6, practice().getSelectHero());
    EXPECT_EQ("......x.", marks(picker));
    // The offset is kept after the first touch and compared after the second, so a jump of the
    // list caused by choosing a row would be noticed.
    const engine::Point offset = picker->getHeroTable()->getContentOffset();
    tapRow(picker, 4);
    EXPECT_EQ(4, practice().getSelectHero());
    EXPECT_EQ("....x...", marks(picker));
    EXPECT_EQ(offset, picker->getHeroTable()->getContentOffset());
}

TEST_F(HeroPracticeFlowTest, SureAsksTheModeCostEvenWithoutAPartnerAndOpensTheDialogOnlyForOne)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    HeroPracticeResponse mode = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE);
    mode.mutable_singlevacancy()->set_state(HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE);
    mode.mutable_singlevacancy()->set_cost(120);
    answerByType({{HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE, mode}});
    pressAndAwaitReply([&] { tap(pickerButton(picker, "确定")); });
    const HeroPracticeRequest asked = lastPracticeRequest();
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE, asked.requesttype());
    EXPECT_FALSE(asked.has_practice());
    // The cost is stored although no partner is chosen; only the dialog is held back.
    EXPECT_EQ(120, practice().getStrengFree());
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeSelectMode>());

    // The second price differs from the 120 stored before, so a dialog that shows the old one
    // fails. Index 2 is the own role that was left in the list.
    HeroPracticeSelectMode* dialog = openModeDialog(picker, 2, 150);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("150", labelText(dialog, "m_Count"));
    EXPECT_EQ("normal", markOf(dialog));
    EXPECT_EQ(HeroPracticeSelectMode::kNormalMode, dialog->getModeState());
}

TEST_F(HeroPracticeFlowTest, ReturnAndCancelAskForThePlacesAndBringThePracticeTabBack)
{
    for (const char* way : {"return", "cancel"}) {
        SCOPED_TRACE(way);
        HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
        ASSERT_NE(nullptr, picker);
        // Taken once the picker is open, so that the two requests expected below are those caused
        // by leaving it.
        const std::size_t before = practiceRequests().size();
        if (std::string(way) == "return") {
            tap(member<engine::Menu>(picker, "m_OnReturnMenu")->getChildren().front());
        } else {
            tap(pickerButton(picker, "取消"));
        }
        // The practice screen comes back and sends an INDEX of its own, so the wait also covers
        // the end of that loading before the requests are counted.
        ASSERT_TRUE(stepUntil([] { return practiceScreen() != nullptr && !loadingShown(); }));
        const std::vector<HeroPracticeRequest> sent = practiceRequests();
        ASSERT_EQ(before + 2, sent.size()) << "the picker's INDEX, then the tavern's own";
        EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_INDEX, sent[before].requesttype());
        EXPECT_EQ(TavernTopView::kPracticeTab, content<TavernTopView>()->getSelectedTab());
        // The manager must give up its pointer with the picker, or it would go on pointing at a
        // layer that has left the screen.
        EXPECT_EQ(nullptr, HeroPracticeSceneManager::shareManager()->getHeroPracticeSelectPartner());
    }
}

TEST_F(HeroPracticeFlowTest, ARefusedReturnToastsOverThePickerWhichStays)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    // INDEX is refused only now, because opening the picker needed a good reply of the same type.
    answerByType({{HeroPracticeEnum_HeroPracticeRequestType_INDEX,
                   refusal(HeroPracticeEnum_HeroPracticeRequestType_INDEX, "Later")}});
    pressAndAwaitReply([&] { tap(pickerButton(picker, "取消")); });
    EXPECT_EQ(picker, content<HeroPracticeSelectPartner>());
    EXPECT_EQ(std::vector<std::string>{"Later"}, testsupport::toastsOver(picker));
}

TEST_F(HeroPracticeFlowTest, TheModeAreasChooseByTheirBoxesAndAnEdgeChangesNothing)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    HeroPracticeSelectMode* dialog = openModeDialog(picker, 0, 10);
    ASSERT_NE(nullptr, dialog);
    engine::Sprite* strengthen = member<engine::Sprite>(dialog, "m_Selected2BG");
    engine::Sprite* normal = member<engine::Sprite>(dialog, "m_SelectedBG");
    // The dialog starts in the normal mode, so the other area is tapped first; a tap on the normal
    // one would change nothing and prove nothing.
    tap(strengthen);
    EXPECT_EQ("strengthen", markOf(dialog));
    EXPECT_EQ(HeroPracticeSelectMode::kStrengthenMode, dialog->getModeState());
    const engine::Rect box = normal->getBoundingBox();
    // The box is in the coordinates of the sprite's parent, so the parent has to convert it to a
    // point on the screen. The origin lies exactly on the edge of the box, and a hit there does
    // not count.
    testsupport::TouchInjector::tap(normal->getParent()->convertToWorldSpace(box.origin));
    m_engine.stepFrame();
    EXPECT_EQ("strengthen", markOf(dialog)) << "the corner of the normal area is no hit";
    tap(normal);
    EXPECT_EQ("normal", markOf(dialog));
    EXPECT_EQ(HeroPracticeSelectMode::kNormalMode, dialog->getModeState());
}

TEST_F(HeroPracticeFlowTest, APracticeEndsWithThePlacesAndTheResultOverThemAndNothingOfThePickerLeft)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    // Index 1 is the picker's row after the own role was removed, so it means Beta. In the reply
    // as sent, index 1 was the player.
    HeroPracticeSelectMode* dialog = openModeDialog(picker, 1, 10);
    ASSERT_NE(nullptr, dialog);
    tap(member<engine::Sprite>(dialog, "m_Selected2BG"));
    HeroPracticeResponse result = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
    HeroPracticeResult_PracticeForExp* gain = result.mutable_heropracticeresult()->mutable_practiceforexp();
    gain->set_spriteid(10001);
    gain->set_exp(1500);
    gain->set_oldlevel(12);
    gain->set_newlevel(13);
    // INDEX is scripted along with PRACTICE, because a successful practice goes on to ask for the
    // places twice. Without it the places would get an empty reply.
    answerByType({{HeroPracticeEnum_HeroPracticeRequestType_PRACTICE, result},
                  {HeroPracticeEnum_HeroPracticeRequestType_INDEX, idlePlaces(5)}});
    const std::size_t before = practiceRequests().size();
    tap(member<engine::ControlButton>(dialog, "m_OnSureButton"));
    EXPECT_TRUE(loadingShown());
    // The result and the places are waited for separately, as the pop-up can be there while the
    // places are still loading.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<HeroPracticeSuccess>() != nullptr; }));
    ASSERT_TRUE(stepUntil([] { return practiceScreen() != nullptr && !loadingShown(); }));
    m_engine.stepFrame();

    const std::vector<HeroPracticeRequest> sent = practiceRequests();
    ASSERT_EQ(before + 3, sent.size()) << "PRACTICE, the dialog's INDEX and the tavern's INDEX";
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE, sent[before].requesttype());
    // The request must carry the choices of both steps: the hero and type from the picker, and the
    // mode from the dialog.
    EXPECT_EQ("b", sent[before].practice().heroid());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeType_EXP, sent[before].practice().practicetype());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN, sent[before].practice().modetype());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_INDEX, sent[before + 1].requesttype());
    EXPECT_EQ(HeroPracticeEnum_HeroPracticeRequestType_INDEX, sent[before + 2].requesttype());
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeSelectMode>());
    EXPECT_EQ(nullptr, content<HeroPracticeSelectPartner>());

    HeroPracticeSuccess* shown = newestOnRunningScene<HeroPracticeSuccess>();
    ASSERT_NE(nullptr, shown);
    // The row is not a bound member, so it is found by its type among the pop-up's children.
    HeroPracticeSuccessPart* gained = nullptr;
    for (engine::Node* child : shown->getChildren()) {
        if (auto* part = dynamic_cast<HeroPracticeSuccessPart*>(child)) gained = part;
    }
    ASSERT_NE(nullptr, gained);
    EXPECT_EQ(engine::Point(80, 319), gained->getPosition());
    // The old level 12 and the new level 13 are joined in one label, and the gain of 1500 gets a
    // plus sign.
    EXPECT_EQ("Lv.12->Lv.13", labelText(gained, "m_Level"));
    EXPECT_EQ("+1500", labelText(gained, "m_GetExp"));
    EXPECT_EQ("Texture/Org/hero_10001.png", imageOf(member<engine::Sprite>(gained, "m_Image")));

    tap(member<engine::ControlButton>(shown, "m_OnSureButton"));
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeSuccess>());
    EXPECT_EQ(nullptr, practice().getResultData()) << "the pop-up let its result go";
}

TEST_F(HeroPracticeFlowTest, ARefusedPracticeKeepsTheDialogAndItsModeForASecondTry)
{
    HeroPracticeSelectPartner* picker = openPicker(&HeroPracticeScene::onGetExpMenu);
    ASSERT_NE(nullptr, picker);
    HeroPracticeSelectMode* dialog = openModeDialog(picker, 0, 10);
    ASSERT_NE(nullptr, dialog);
    // The mode is moved away from the default, so that a refusal which resets it would show up in
    // the next request.
    tap(member<engine::Sprite>(dialog, "m_Selected2BG"));
    answerByType({{HeroPracticeEnum_HeroPracticeRequestType_PRACTICE,
                   refusal(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE, "Tired")}});
    // The second round sends the same request from the same dialog. It proves that the refusal
    // left the button usable and the choice of hero and mode untouched.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_OnSureButton")); });
        EXPECT_EQ(HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN, lastPracticeRequest().practice().modetype());
        EXPECT_EQ("a", lastPracticeRequest().practice().heroid());
        EXPECT_EQ(dialog, newestOnRunningScene<HeroPracticeSelectMode>());
        EXPECT_EQ("Tired", testsupport::toastsOver(dialog).back());
    }
    tap(member<engine::Menu>(dialog, "m_OnCloseMenu")->getChildren().front());
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPracticeSelectMode>());

    // The old dialog was closed, so the pointer is replaced before it is used again.
    // openModeDialog also scripts SHOW_MODE anew, which the refusal above had no reply for.
    dialog = openModeDialog(picker, 0, 10);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("normal", markOf(dialog)) << "a new dialog starts normal";
}

TEST_F(HeroPracticeFlowTest, TheResultRowFollowsTheKindOfTheGain)
{
    // Each case fills one kind of gain in the result, and the kind filled decides the icon and the
    // number that the row shows.
    struct Case {
        const char* what;
        std::function<void(HeroPracticeResult&)> fill;
        const char* icon;
        const char* amount;
    };
    const Case cases[] = {
        {"money", [](HeroPracticeResult& r) { r.mutable_practiceformoney()->set_money(0); }, "Texture/Common/TP_TongQian.png", "0"},
        {"spirit", [](HeroPracticeResult& r) { r.mutable_practiceforspirit()->set_spirit(45); }, "Texture/Common/TP_XianQi.png", "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroPracticeResponse reply = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
        c.fill(*reply.mutable_heropracticeresult());
        // The result is decoded straight into the data and the pop-up shown by hand, so this test
        // needs no server reply.
        ASSERT_TRUE(practice().decodeGetHeroPracticeResult(testsupport::contentOf(reply)));
        HeroPracticeSceneManager::shareManager()->showHeroPracticeSuccess();
        HeroPracticeSuccess* shown = newestOnRunningScene<HeroPracticeSuccess>();
        ASSERT_NE(nullptr, shown);
        HeroPracticeSuccessParam* row = nullptr;
        for (engine::Node* child : shown->getChildren()) {
            // The part with levels belongs to a gain of experience and must be absent for money
            // and spirit.
            EXPECT_EQ(nullptr, dynamic_cast<HeroPracticeSuccessPart*>(child));
            if (auto* param = dynamic_cast<HeroPracticeSuccessParam*>(child)) row = param;
        }
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(engine::Point(80, 319), row->getPosition());
        EXPECT_EQ(c.icon, imageOf(member<engine::Sprite>(row, "m_Image")));
        EXPECT_EQ(c.amount, labelText(row, "m_Count"));
        // The pop-up is taken down between the cases, otherwise the next lookup could find the old
        // row.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrames(2);
    }
}

} // namespace
