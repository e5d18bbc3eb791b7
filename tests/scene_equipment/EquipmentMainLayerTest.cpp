/*
 * Tests the equipment list and the main scene's menu item that opens it: what rows show, paging by
 * pulling, the ways out to enhancing and inheritance, and the guide mask. Replies are scripted
 * first, then a tap, pull or handler call triggers the request, and the checks cover the content
 * layer, data() and the request sent. Most failure cases expect the present screen to remain, so
 * they wait for the reply rather than for new content. Successful ones wait until the new layer is
 * the content.
 */
#include "scene_equipment/EquipmentScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/Equipment/EquipmentInheriteLayer.h"
#include "Scene/Equipment/EquipmentListItem.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace equipmentmainlayertest {

using equipmenttest::ids;
using equipmenttest::inheriteReply;
using equipmenttest::listPage;

constexpr auto kNormal = EquipmentEnum_EquipmentListType_NORMAL;

// Opens the list through the scene manager with a chosen first page and reaches its rows and its
// pull to load more.
class EquipmentMainLayerTest : public EquipmentScreenFixture {
protected:
    // Takes a page the test has prepared. The overload below builds a plain page with the ids id0,
    // id1 and so on.
    EquipmentMainLayer* openList(const EquipmentResponse& page)
    {
        return openWith<EquipmentMainLayer>(page, [] { ScenesManager::shareManage()->showEquipmentMainLayer(); });
    }
    EquipmentMainLayer* openList(int items) { return openList(listPage(1, kNormal, ids(0, items))); }

    static EquipmentListItem* row(EquipmentMainLayer* screen, unsigned int index)
    {
        return rowOf<EquipmentListItem>(screen->getList(), index);
    }

    // Pulls the list past its end and waits until the page request was answered.
    void pullAndAwaitPage(EquipmentMainLayer* screen)
    {
        // Goes back to 0 first, so that each call is a fresh pull even if the list was left past
        // its end. 11 is the first whole number past the limit, as a pull of 10 asks for nothing.
        pullTo(screen->getList(), 0.0f);
        pressAndAwaitReply([&] { pullTo(screen->getList(), 11.0f); });
    }
};

TEST_F(EquipmentMainLayerTest, RowsShowTheItemNameColourWearerEnhanceAndFirstTwoStats)
{
    EquipmentResponse page = listPage(1, kNormal, ids(0, 2));
    // Row 1 gets three stats, counting the life of 100 each item starts with, so that the third
    // one, 30, has to be left out. Row 0 stays plain for comparison.
    EquipmentBuf* worn = page.mutable_equipmentbuf(1);
    worn->set_wearername("Hero");
    worn->set_normalattack(40);
    worn->set_trickattack(30);
    worn->set_enhancename("+5");
    worn->set_quality(6);
    EquipmentMainLayer* screen = openList(page);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getList()));
    EXPECT_EQ(engine::Size(456, 100), screen->tableCellSizeForIndex(screen->getList(), 1));

    EquipmentListItem* plain = row(screen, 0);
    EquipmentListItem* wornRow = row(screen, 1);
    ASSERT_NE(nullptr, plain);
    ASSERT_NE(nullptr, wornRow);
    // The y axis points up, so the greater y is the higher row.
    EXPECT_GT(centreOf(plain).y, centreOf(wornRow).y) << "row 0 at the top";
    EXPECT_EQ("name id0", labelText(plain, "m_Name"));
    // The name's colour follows the quality: the plain item's gives magenta, and the 6 set on the
    // worn one gives orange.
    EXPECT_EQ(engine::Color3B(255, 0, 255), member<engine::Label>(plain, "m_Name")->getColor());
    EXPECT_FALSE(shown(plain, "m_WearerTitle"));
    EXPECT_FALSE(shown(plain, "m_WearerName"));
    EXPECT_EQ("+0", labelText(plain, "m_EnhancedInfo"));
    EXPECT_EQ("生命+100", labelText(plain, "m_NormalAttack"));
    // Life is the plain item's one stat to show, so the second stat label is hidden rather than
    // left with an empty value.
    EXPECT_FALSE(shown(plain, "m_TrickAttack"));

    EXPECT_EQ(engine::Color3B(255, 159, 0), member<engine::Label>(wornRow, "m_Name")->getColor());
    EXPECT_TRUE(shown(wornRow, "m_WearerTitle"));
    EXPECT_EQ("Hero", labelText(wornRow, "m_WearerName"));
    EXPECT_EQ("+5", labelText(wornRow, "m_EnhancedInfo"));
    EXPECT_EQ("生命+100", labelText(wornRow, "m_NormalAttack"));
    EXPECT_EQ("物理攻击+40", labelText(wornRow, "m_TrickAttack")) << "the third stat is not shown";

    // The row's own button changes nothing.
    const std::size_t sent = server().requestCount();
    // A touch on the row itself asks for the enhance index, as a later test shows, so this makes
    // sure the button inside it doesn't do the same.
    tap(member<engine::ControlButton>(plain, "m_Enhance"));
    m_engine.stepFrames(3);
    EXPECT_EQ(sent, server().requestCount());
    EXPECT_EQ(screen, content<EquipmentMainLayer>());
}

TEST_F(EquipmentMainLayerTest, APullOfElevenPointsAsksForPageTwoOnceThenKeepsTheRowsInView)
{
    EquipmentMainLayer* screen = openList(10);
    ASSERT_NE(nullptr, screen);
    replyWith(kEquipment, listPage(2, kNormal, ids(10, 10)));

    // Exactly on the limit: the pull must be more than 10 points to count.
    pullTo(screen->getList(), 10.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, requestsOf(kEquipment)) << "ten points are not past the end";

    pullTo(screen->getList(), 11.0f);
    EXPECT_TRUE(loadingShown());
    // A second, longer pull while page 2 is still awaited. It must not send another request or
    // skip to page 3.
    pullTo(screen->getList(), 30.0f);
    ASSERT_TRUE(stepUntil([&] { return data().getEquipmentListSize() == 20 && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(1u, requestsOf(kEquipment)) << "pulls before the reply ask for nothing";
    const EquipmentRequest sent = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(EquipmentEnum_RequestType_List, sent.requesttype());
    EXPECT_EQ(kNormal, sent.listtype());
    EXPECT_EQ(2, sent.pageno());
    // A page request also asks for the user's info along with the items.
    EXPECT_TRUE(lastAskedForUserInfo());

    EXPECT_EQ(20u, screen->numberOfCellsInTableView(screen->getList()));
    // The offset moves down by the height of the new rows: 10 rows of 100 points give -1000. The
    // rows seen before the load thus stay where they were instead of jumping.
    EXPECT_EQ(engine::Point(0, -1000), screen->getList()->getContentOffset());
    EXPECT_FALSE(screen->isPageLoading());
}

// A valid page without items marks the end. The rows already loaded stay, and no later pull sends
// anything.
TEST_F(EquipmentMainLayerTest, AnEmptyPageEndsThePaging)
{
    EquipmentMainLayer* screen = openList(10);
    ASSERT_NE(nullptr, screen);
    replyWith(kEquipment, listPage(2, kNormal, {}));
    pullAndAwaitPage(screen);
    EXPECT_TRUE(data().getNoMore());
    EXPECT_EQ(10u, screen->numberOfCellsInTableView(screen->getList()));

    // Even a pull of 40, far past the limit, is ignored now. The count of 1 is the request that
    // brought the empty page.
    pullTo(screen->getList(), 0.0f);
    pullTo(screen->getList(), 40.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kEquipment));
    EXPECT_FALSE(loadingShown());
}

// Whatever goes wrong with a page, the loading flag must be reset, or the list could never load
// again. Each case also has to leave the 10 rows untouched and the next page number at 2, since
// the good page 2 is accepted at the end.
TEST_F(EquipmentMainLayerTest, AnyLostPageLetsTheListAskAgain)
{
    const EquipmentResponse page = listPage(2, kNormal, ids(10, 3));
    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"a reply of another command", otherCommand(page)},
        {"a failed page", testsupport::okReply(kEquipment, equipmenttest::listReply(2, kNormal, ids(10, 3),
                                                                                    EquipmentEnum_ResulttType_Fail))},
        {"a page out of order", testsupport::okReply(kEquipment, equipmenttest::listReply(3, kNormal, ids(10, 3)))},
        {"a server error", serverError(kEquipment)},
    };
    EquipmentMainLayer* screen = openList(10);
    ASSERT_NE(nullptr, screen);
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.name);
        replyWithBytes(kEquipment, lost.reply);
        pullAndAwaitPage(screen);
        EXPECT_FALSE(screen->isPageLoading());
        EXPECT_EQ(10, data().getEquipmentListSize());
        // Clears the sub layers, so that nothing one case leaves behind affects the next pull.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
    replyWith(kEquipment, page);
    pullAndAwaitPage(screen);
    EXPECT_EQ(13u, screen->numberOfCellsInTableView(screen->getList()));
    // Three new rows of 100 points each, hence -300.
    EXPECT_EQ(engine::Point(0, -300), screen->getList()->getContentOffset());
}

TEST_F(EquipmentMainLayerTest, AServerErrorShowsTheMessageBox)
{
    EquipmentMainLayer* screen = openList(10);
    ASSERT_NE(nullptr, screen);
    replyWithBytes(kEquipment, serverError(kEquipment));
    pullTo(screen->getList(), 11.0f);
    // The box is looked for on the running scene, not in the list. The list stays the content
    // underneath it.
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(screen, content<EquipmentMainLayer>());
}

// Covers a refused index, an accepted one and the way back. The refusal comes first, while the
// list is still the content.
TEST_F(EquipmentMainLayerTest, ATouchedRowOpensTheEnhanceContainerOnASuccessWhoseReturnComesBackHere)
{
    EquipmentMainLayer* screen = openList(3);
    ASSERT_NE(nullptr, screen);
    awaitRows(screen->getList());
    EquipmentEnhanceResponse refused;
    refused.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    refused.mutable_request()->set_equipmentid("id2");
    refused.set_resultttype(EquipmentEnhanceEnum_ResulttType_EnhanceFail_MaxAchived);
    refused.set_result("Already at the top");
    replyWith(RequestEnum_Command_EquipmentEnhance, refused);
    // A refusal changes no content, so the reply itself is awaited. Row 2 holds "id2", which the
    // request must carry.
    pressAndAwaitReply([&] { tap(row(screen, 2)); });
    const EquipmentEnhanceRequest asked = lastRequest<EquipmentEnhanceRequest>(RequestEnum_Command_EquipmentEnhance);
    EXPECT_EQ(EquipmentEnhanceEnum_RequestType_EnhanceIndex, asked.requesttype());
    EXPECT_EQ("id2", asked.equipmentid());
    EXPECT_EQ(screen, content<EquipmentMainLayer>()) << "a refused index opens nothing";
    EXPECT_EQ(std::vector<std::string>{"Already at the top"}, toasts(screen));

    // Copied from the refusal, so the request part still says "id2". The "id1" expected below
    // therefore can't have been read from there.
    EquipmentEnhanceResponse steps = refused;
    // The text has to go, otherwise the copy would still carry the refusal's message.
    steps.clear_result();
    steps.set_resultttype(EquipmentEnhanceEnum_ResulttType_Success);
    equipmenttest::fillItem(steps.mutable_equipmentbuf(), "id1");
    // Levels 0, 1 and 2, which make up the list size of 3 checked below.
    for (int level = 0; level < 3; ++level) equipmenttest::fillStep(steps.add_equipmentenhancebuf(), "s", level);
    replyWith(RequestEnum_Command_EquipmentEnhance, steps);
    tap(row(screen, 1));
    ASSERT_TRUE(stepUntil([] { return content<EquipmentEnhanceLayer>() != nullptr; }));
    EXPECT_EQ("id1", data().getEquipment()->id);
    EXPECT_EQ(3, data().getEquipmentEnhanceListSize());

    // The ids start at 5, so finding "id5" at index 0 shows that the list was loaded anew and not
    // kept from before, when it began with "id0".
    replyWith(kEquipment, listPage(1, kNormal, ids(5, 2)));
    content<EquipmentEnhanceLayer>()->onReturnPressed(nullptr);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return content<EquipmentMainLayer>() != nullptr; }));
    const EquipmentRequest back = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kNormal, back.listtype());
    EXPECT_EQ(1, back.pageno());
    EXPECT_TRUE(lastAskedForUserInfo());
    EXPECT_EQ("id5", data().getEquipmentAt(0)->id);
}

TEST_F(EquipmentMainLayerTest, InheritOpensTheInheritanceScreenWithBothChoicesClearedOnlyOnASuccess)
{
    EquipmentMainLayer* screen = openList(3);
    ASSERT_NE(nullptr, screen);
    // Values other than -1, so it can be seen whether a reply clears them. The refusal must leave
    // them alone, and the success must reset both.
    data().inheriteSrcIndex = 1;
    data().inheriteDesIndex = 2;
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_Index,
                                       EquipmentInheriteEnum_ResultType_Inherite_IllegalOperation, "Not now"));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_Inherite")); });
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_Index, lastRequest<EquipmentInheriteRequest>(kInherite).requesttype());
    EXPECT_EQ(screen, content<EquipmentMainLayer>());
    EXPECT_EQ(std::vector<std::string>{"Not now"}, toasts(screen));
    EXPECT_EQ(1, data().inheriteSrcIndex);

    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_Index,
                                       EquipmentInheriteEnum_ResultType_Success, "", 120, 300));
    // The same button works again after the refusal, so the failed request doesn't block the next
    // one.
    tap(member<engine::MenuItemImage>(screen, "m_Inherite"));
    ASSERT_TRUE(stepUntil([] { return content<EquipmentInheriteLayer>() != nullptr; }));
    EXPECT_EQ(-1, data().inheriteSrcIndex);
    EXPECT_EQ(-1, data().inheriteDesIndex);
    EXPECT_EQ(120, data().inheritByJMCost);
    EXPECT_EQ(300, data().inheritBySMCost);
}

TEST_F(EquipmentMainLayerTest, TheInheritanceIndexReplyOfAnotherCommandKeepsTheList)
{
    EquipmentMainLayer* screen = openList(3);
    ASSERT_NE(nullptr, screen);
    replyWithBytes(kInherite, otherCommand(inheriteReply(EquipmentInheriteEnum_RequestType_Index)));
    // Calls the handler directly and waits for the reply. The two frames after it give a wrongly
    // opened screen time to appear.
    pressAndAwaitReply([&] { screen->onInheritePressed(nullptr); });
    m_engine.stepFrames(2);
    EXPECT_EQ(screen, content<EquipmentMainLayer>());
}

TEST_F(EquipmentMainLayerTest, TheInButtonSaysTheFunctionIsNotOpen)
{
    EquipmentMainLayer* screen = openList(1);
    ASSERT_NE(nullptr, screen);
    screen->onInPressed(nullptr);
    const std::string text = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Function_Not_Open");
    // Without this check a missing text would let an empty toast pass the comparison below.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(std::vector<std::string>{text}, toasts(screen));
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(EquipmentMainLayerTest, ReturnAsksTheHubsLineUp)
{
    EquipmentMainLayer* screen = openList(1);
    ASSERT_NE(nullptr, screen);
    tap(member<engine::MenuItemImage>(screen, "m_Return"));
    // The selected page changes with the tap, before any answer. The request for the heroes
    // follows, and the test ends there without scripting a reply.
    EXPECT_EQ(GameMainScene::kHubPage, ScenesManager::shareManage()->getGameMainScene()->getSelectPage());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_Hero) == 1; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
}

// The mask appears for guide type 10 on steps 2 and 12. The other cases each change one thing:
// another step, another type, or no guide with -1.
TEST_F(EquipmentMainLayerTest, TheEquipmentGuideMasksTheFirstRowsButtonOnStepsTwoAndTwelve)
{
    const struct {
        int type;
        int step;
        bool masked;
    } cases[] = {{10, 2, true}, {10, 12, true}, {10, 3, false}, {13, 2, false}, {-1, 12, false}};
    for (const auto& guide : cases) {
        SCOPED_TRACE(std::to_string(guide.type) + " step " + std::to_string(guide.step));
        // Must be set before the list opens, as the mask is put up while it opens.
        player().guideType = guide.type;
        player().guideStep = guide.step;
        EquipmentMainLayer* screen = openList(2);
        ASSERT_NE(nullptr, screen);
        engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(100);
        EXPECT_EQ(guide.masked, mask != nullptr);
        // Showing the mask moves the guide on by one, so 2 becomes 3 and 12 becomes 13, while an
        // unmasked step 3 stays 3.
        EXPECT_EQ(guide.step + (guide.masked ? 1 : 0), player().guideStep);
        EXPECT_TRUE(screen->isTouchEnabled());
        // Takes the mask away, or the next case would find it under the same tag 100.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

// The bar's equipment item of the game main scene.
class EquipmentEntryTest : public EquipmentScreenFixture {
protected:
    // An empty layer serves as content, so the main scene's frame is up without any equipment
    // screen in it.
    GameMainScene* showFrame()
    {
        ScenesManager::shareManage()->showWithGameBackground(engine::Layer::create());
        m_engine.stepFrame();
        return ScenesManager::shareManage()->getGameMainScene();
    }
};

TEST_F(EquipmentEntryTest, TheEquipmentItemAsksForPageOneAndItsReplyOpensTheList)
{
    GameMainScene* frame = showFrame();
    ASSERT_NE(nullptr, frame);
    replyWith(kEquipment, listPage(1, kNormal, ids(0, 4)));
    tap(member<engine::MenuItemImage>(frame, "m_EquipmentMenuItem"));
    // The page is marked as selected at once, while the content changes when the reply arrives.
    EXPECT_EQ(GameMainScene::kEquipmentPage, frame->getSelectPage());
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return content<EquipmentMainLayer>() != nullptr; }));
    const EquipmentRequest sent = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kNormal, sent.listtype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_TRUE(lastAskedForUserInfo());
    EXPECT_TRUE(member<engine::Sprite>(frame, "m_EquipmentBG")->isVisible());
    EXPECT_FALSE(member<engine::Sprite>(frame, "m_MainBG")->isVisible());
    EXPECT_EQ(4, data().getEquipmentListSize());

    // The list is shown: the item sends nothing more.
    tap(member<engine::MenuItemImage>(frame, "m_EquipmentMenuItem"));
    m_engine.stepFrames(3);
    // Still 1, the request of the first tap.
    EXPECT_EQ(1u, requestsOf(kEquipment));
}

TEST_F(EquipmentEntryTest, AReplyOfAnotherCommandOrAFailedListKeepsTheContent)
{
    // The two failures differ in the selected page: a reply of another command sets it back to
    // none, whereas a failed list leaves the equipment page selected.
    const struct {
        const char* name;
        std::string reply;
        int pageAfter;
    } cases[] = {
        {"another command", otherCommand(listPage(1, kNormal, ids(0, 1))), GameMainScene::kNoPage},
        {"a failed list",
         testsupport::okReply(kEquipment, equipmenttest::listReply(1, kNormal, {}, EquipmentEnum_ResulttType_Fail)),
         GameMainScene::kEquipmentPage},
    };
    GameMainScene* frame = showFrame();
    ASSERT_NE(nullptr, frame);
    engine::Node* before = frame->getContentLayer();
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.name);
        // Each case starts with no page selected, so the page found afterwards results from this
        // press and its reply.
        frame->setSelectPage(GameMainScene::kNoPage);
        replyWithBytes(kEquipment, reply.reply);
        pressAndAwaitReply([&] { frame->onEquipmentMenuItemPressed(nullptr); });
        // Compares the layer's pointer, so replacing the content with an equal empty layer would
        // fail too.
        EXPECT_EQ(before, frame->getContentLayer());
        EXPECT_EQ(reply.pageAfter, frame->getSelectPage());
    }
}

} // namespace equipmentmainlayertest
} // namespace
