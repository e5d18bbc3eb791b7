/*
 * Opens the box of strengthening shortcuts for players of several levels and checks which icons
 * its row holds, how they are placed and what pressing them leads to. A shortcut has a fixed
 * number, used in kIcons, kButtons and the box's index list, and a position in the row that
 * depends on the level. Five of the six ask the server and open their screen once an accepted
 * reply comes; kShortcutCases describes these, and one parameterized test runs each through the
 * same kinds of reply. Recruiting sends no request, so it has a test of its own.
 */
#include "CommonDialogsFixture.h"

#include "support/EmBattleReplies.h"
#include "support/EquipmentReplies.h"
#include "support/GodHeadReplies.h"
#include "support/RealmReplies.h"
#include "support/SoundEffects.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/Common/StrengthenTips.h"
#include "Scene/Common/TavernTopView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/EmBattle/EmBattleScene.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include "EmbattleService.pb.h"
#include "HeroService.pb.h"
#include "RealmService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using testsupport::GameRequest;
using testsupport::okReply;

// Indexed by shortcut number, not by position in the row. At level 15 the row is 0, 1, 3, 4, so
// position 3 must show kIcons[4].
const char* const kIcons[] = {
    "Texture/NEW/button_icon_PeiYang.png", "Texture/NEW/button_ZhuangBei.png",    "Texture/NEW/button_ShenGe.png",
    "Texture/NEW/button_icon_BuZhen.png",  "Texture/NEW/button_icon_JiuGuan.PNG", "Texture/NEW/button_icon_JingJie.png",
};
// Same numbering as kIcons, from 0 to 4; shortcut 5 has no button in this list.
const char* const kButtons[] = {"m_Train", "m_Strength", "m_GodsHead", "m_Embattle", "m_Recruit"};

std::string partnerList(HeroEnum_HeroResulttType result)
{
    HeroResponse reply;
    reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    reply.set_result(result);
    if (result == HeroEnum_HeroResulttType_FAIL) reply.set_reason("no partners");
    // The partner is added to a refused list too, so a refusal cannot be told by an empty list;
    // the result has to be read.
    BattleForceBuf* partner = reply.add_battleforcebuf();
    partner->set_id("p0");
    partner->set_name("partner");
    partner->set_careername("career");
    partner->set_level(10);
    partner->set_exp(1200);
    partner->set_upgradeexp(5000);
    partner->set_life(300);
    partner->set_force(40);
    partner->set_trick(50);
    partner->set_spell(60);
    partner->set_status(0);
    return contentOf(reply);
}

// One shortcut that asks the server: where it stands in the row of a level-35 player, what it
// sends, an accepted and a refused reply, and the screen it opens.
struct ShortcutCase {
    const char* name;
    // Equal to the shortcut number, since the row of a level-35 player has no gaps.
    unsigned int position;
    int command;
    // Functions rather than ready replies, so the messages are built when a test runs and not
    // while the static table is set up.
    std::string (*accepted)();
    std::string (*refused)();
    // Returns nothing because the ASSERT macros used inside are allowed only in void functions.
    void (*expectRequest)(const GameRequest& request);
    bool (*isScreen)(engine::Node* content);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its reports;
// without it the raw bytes of the struct would be printed.
void PrintTo(const ShortcutCase& shortcut, std::ostream* out)
{
    *out << shortcut.name;
}

// Position 4, recruiting, is left out because it sends no request.
const ShortcutCase kShortcutCases[] = {
    {"training", 0, RequestEnum_Command_Hero, [] { return partnerList(HeroEnum_HeroResulttType_SUCCESS); },
     [] { return partnerList(HeroEnum_HeroResulttType_FAIL); },
     [](const GameRequest& request) {
         HeroRequest sent;
         ASSERT_TRUE(sent.ParseFromString(request.content()));
         EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, sent.requesttype());
     },
     [](engine::Node* content) { return dynamic_cast<HeroPartnerScene*>(content) != nullptr; }},
    {"equipment", 1, RequestEnum_Command_Equipment,
     [] { return equipmenttest::listReply(1, EquipmentEnum_EquipmentListType_NORMAL, equipmenttest::ids(0, 2)); },
     [] { return equipmenttest::listReply(1, EquipmentEnum_EquipmentListType_NORMAL, {}, EquipmentEnum_ResulttType_Fail); },
     [](const GameRequest& request) {
         EquipmentRequest sent;
         ASSERT_TRUE(sent.ParseFromString(request.content()));
         EXPECT_TRUE(request.envelope.header().needuerinfo());
         EXPECT_EQ(EquipmentEnum_EquipmentListType_NORMAL, sent.listtype());
         EXPECT_EQ(1, sent.pageno());
     },
     [](engine::Node* content) { return dynamic_cast<EquipmentMainLayer*>(content) != nullptr; }},
    {"god heads", 2, RequestEnum_Command_GodHead,
     [] { return contentOf(godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex)); },
     // The god-head decoder refuses only what it cannot read.
     [] { return std::string(); },
     [](const GameRequest& request) {
         GodHeadRequest sent;
         ASSERT_TRUE(sent.ParseFromString(request.content()));
         EXPECT_TRUE(request.envelope.header().needuerinfo());
         EXPECT_EQ(GodHeadEnum_GodHeadRequestType_HuntIndex, sent.requesttype());
         EXPECT_EQ(0, sent.isonekey());
     },
     [](engine::Node* content) { return dynamic_cast<GodHeadScene*>(content) != nullptr; }},
    {"formation", 3, RequestEnum_Command_Embattle,
     [] { return contentOf(embattletest::formationIndex(EmbattleEnum_EmbattleResulttType_Success)); },
     [] { return contentOf(embattletest::formationIndex(EmbattleEnum_EmbattleResulttType_Fail)); },
     [](const GameRequest& request) {
         EmbattleRequest sent;
         ASSERT_TRUE(sent.ParseFromString(request.content()));
         EXPECT_EQ(EmbattleEnum_EmbattleRequestType_Index, sent.requesttype());
     },
     [](engine::Node* content) { return dynamic_cast<EmBattleScene*>(content) != nullptr; }},
    {"realm", 5, RequestEnum_Command_RealmService,
     [] { return contentOf(realmtest::realmIndex(RealmEnum_RealmResulttType_SUCCESS)); },
     [] { return contentOf(realmtest::realmIndex(RealmEnum_RealmResulttType_WRONG)); },
     [](const GameRequest& request) {
         RealmRequest sent;
         ASSERT_TRUE(sent.ParseFromString(request.content()));
         EXPECT_EQ(RealmEnum_RealmRequestType_REALMINDEX, sent.requesttype());
     },
     [](engine::Node* content) { return dynamic_cast<RealmScene*>(content) != nullptr; }},
};

class StrengthenTipsTest : public commontest::CommonDialogsFixture {
protected:
    // The box as a lost fight opens it, for a player of the level, grown in and with its buttons
    // lifted.
    StrengthenTips* openFor(int level)
    {
        // Set before the box opens, since the box picks its shortcuts by the level.
        player()->level = level;
        CommonTipsSceneManager::showStrengthenTipsSubLayer();
        m_engine.stepSeconds(0.2);
        return newestOnRunningScene<StrengthenTips>();
    }
    static engine::Sprite* iconAt(StrengthenTips* box, unsigned int position)
    {
        // The table may have no cell for a position out of view, and then the result is null, so
        // scroll before asking for an icon farther right.
        CUITableViewCell* cell = box->getTipsTable()->cellAtIndex(position);
        return cell ? dynamic_cast<engine::Sprite*>(cell->getFirstChild()) : nullptr;
    }
    static bool showsIcon(engine::Sprite* icon, int shortcut)
    {
        // Compares texture pointers, which works because the cache gives back the texture it
        // already holds for a path.
        return icon && icon->getTexture() &&
               icon->getTexture() == engine::TextureCache::instance().addImage(kIcons[shortcut]);
    }
    // Scrolls the row so the shortcut at the position is in view, and taps its icon.
    void tapShortcut(StrengthenTips* box, unsigned int position)
    {
        CUITableView* table = box->getTipsTable();
        // The farthest useful scroll: the row's length, at 100 a cell, less the width of the view.
        // Six shortcuts in a view 345 wide give 600 - 345 = 255, so position 5 scrolls by 255 and
        // not 500, and its cell starts at 245 in the view. A single shortcut gives -245, which is
        // raised to 0.
        const float rowEnd = 100.0f * static_cast<float>(box->getTipsCount()) - table->getViewSize().width;
        const float offset = std::min(100.0f * static_cast<float>(position), std::max(0.0f, rowEnd));
        // Negative because the content moves left, and not animated, so that the icon is in place
        // for the tap that follows at once.
        table->setContentOffset(engine::Point(-offset, 0), false);
        tap(iconAt(box, position));
    }
    // The content of the game main scene now running, or null.
    static engine::Node* content()
    {
        GameMainScene* frame = navigator()->getGameMainScene();
        return frame ? frame->getContentLayer() : nullptr;
    }
    // The first request of the command that reached the server after the first `before` requests.
    const GameRequest* firstRequestAfter(std::size_t before, int command)
    {
        // The list is copied into the member so that the returned pointer outlives the call. The
        // next call replaces the copy, so a pointer from an earlier call must not be kept.
        m_requests = server().requests();
        // The count taken ahead of a press is also the index of the first new request: with 2
        // requests sent earlier, the search starts at index 2.
        for (std::size_t i = before; i < m_requests.size(); ++i) {
            if (m_requests[i].command() == command) return &m_requests[i];
        }
        return nullptr;
    }
    void closeMessageBoxes()
    {
        while (WindowsTips* shown = newestOnRunningScene<WindowsTips>()) navigator()->removeSubLayer(shown);
    }
    bool boxIsOpen(StrengthenTips* box) { return box->isRunning() && newestOnRunningScene<StrengthenTips>() == box; }

    std::vector<GameRequest> m_requests;
};

TEST_F(StrengthenTipsTest, TheLevelDecidesTheShortcutsAndTheirOrder)
{
    // Levels 5 and 6, and 14 and 15, sit on both sides of a change. A new shortcut is put in by
    // its number, not at the end: at level 25 shortcut 2 goes between 1 and 3.
    const struct {
        int level;
        std::vector<int> shortcuts;
    } bands[] = {
        {1, {1}}, {5, {1}}, {6, {1, 3}}, {14, {0, 1, 3}},
        {15, {0, 1, 3, 4}}, {25, {0, 1, 2, 3, 4}}, {35, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& band : bands) {
        SCOPED_TRACE(testing::Message() << "level " << band.level);
        StrengthenTips* box = openFor(band.level);
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(band.shortcuts, box->getTipsIndexes());
        // Both sizes are asserted, because the loop below reads the icons by position and would
        // run past the end of a shorter list.
        ASSERT_EQ(static_cast<int>(band.shortcuts.size()), box->getTipsCount());
        ASSERT_EQ(band.shortcuts.size(), box->getTipsIcons()->count());
        for (unsigned int position = 0; position < band.shortcuts.size(); ++position) {
            auto* icon = static_cast<engine::Sprite*>(box->getTipsIcons()->objectAtIndex(position));
            EXPECT_TRUE(showsIcon(icon, band.shortcuts[position])) << position;
        }
        // The row shows them from the left, as many as fit.
        for (unsigned int position = 0; position < std::min<std::size_t>(band.shortcuts.size(), 4); ++position) {
            // The view is 345 wide and a cell 100, so four cells are wholly or partly in view,
            // which is why the loop stops there.
            engine::Sprite* icon = iconAt(box, position);
            ASSERT_NE(nullptr, icon) << position;
            EXPECT_TRUE(showsIcon(icon, band.shortcuts[position])) << position;
            EXPECT_EQ(engine::Point(60, 60), icon->getPosition());
            EXPECT_EQ(engine::Point(0.5f, 0.5f), icon->getAnchorPoint());
            EXPECT_FLOAT_EQ(100.0f * static_cast<float>(position), icon->getParent()->getPosition().x);
        }
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(StrengthenTipsTest, TheRowIsTheOnlyWayInAndEverythingLiesJustAboveTheBox)
{
    StrengthenTips* box = openFor(35);
    ASSERT_NE(nullptr, box);
    CUITableView* table = box->getTipsTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(box, table->getParent());
    EXPECT_EQ(engine::Point(72, 294), table->getPosition());
    EXPECT_EQ(engine::Size(345, 120), table->getViewSize());
    EXPECT_EQ(kCUIScrollViewDirectionHorizontal, table->getDirection());
    // The buttons are hidden but stay in the layout with lifted priorities, as checked below; on
    // screen the row of icons stands in for them.
    for (const char* name : kButtons) EXPECT_FALSE(member<engine::ControlButton>(box, name)->isVisible()) << name;
    EXPECT_TRUE(member<engine::ControlButton>(box, "m_Confirm")->isVisible());
    EXPECT_TRUE(member<engine::Menu>(box, "m_CloseMenu")->isVisible());

    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int lifted = box->getTouchPriority() - 1;
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::ControlButton>(box, "m_Confirm")));
    for (const char* name : kButtons) {
        EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::ControlButton>(box, name))) << name;
    }
    EXPECT_EQ(lifted, dispatcher.getPriority(table));
}

TEST_F(StrengthenTipsTest, ConfirmAndCloseEachPlayASoundAndTakeTheBoxAwayWithItsLists)
{
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    for (const char* way : {"confirm", "close"}) {
        SCOPED_TRACE(way);
        // Holds the box past its closing, so that its emptied lists can still be read.
        engine::Retained<StrengthenTips> box;
        box = openFor(35);
        ASSERT_NE(nullptr, box.get());
        // Makes the box the connector's delegate, so that the last check proves that leaving
        // clears it and the connector does not go on pointing to a closed box.
        connector->setHttpDelegate(box);
        engine::Node* pressed = std::string(way) == "confirm"
                                    ? static_cast<engine::Node*>(member<engine::ControlButton>(box, "m_Confirm"))
                                    : member<engine::Menu>(box, "m_CloseMenu")->getFirstChild();
        EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(pressed); }));
        m_engine.stepFrame();
        EXPECT_FALSE(box->isRunning());
        EXPECT_EQ(0, openPopUps());
        EXPECT_EQ(nullptr, box->getTipsIcons());
        EXPECT_TRUE(box->getTipsIndexes().empty());
        EXPECT_EQ(nullptr, connector->getHttpDelegate());
    }
}

TEST_F(StrengthenTipsTest, RecruitingOpensTheTavernAtOnceWithoutAskingTheServer)
{
    StrengthenTips* box = openFor(15);
    ASSERT_NE(nullptr, box);
    // Recruiting is shortcut 4 but stands at position 3 here, as level 15 lacks shortcut 2.
    ASSERT_EQ((std::vector<int>{0, 1, 3, 4}), box->getTipsIndexes());
    engine::Retained<StrengthenTips> kept;
    kept = box;
    const std::size_t before = server().requestCount();
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tapShortcut(box, 3); }));
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(engine::HttpClient::instance().hasRequestsInFlight());
    ASSERT_TRUE(stepUntil([] { return dynamic_cast<TavernTopView*>(content()) != nullptr; }));
    m_engine.stepFrames(3);
    EXPECT_EQ(TavernTopView::kTavernTab, static_cast<TavernTopView*>(content())->getSelectedTab());
    EXPECT_FALSE(kept->isRunning());
    EXPECT_EQ(before, server().requestCount());
}

TEST_F(StrengthenTipsTest, TheLayoutsOwnButtonsDoWhatTheirShortcutsDo)
{
    // Same order as the handlers and kButtons, so one counter serves all three lists.
    const int commands[] = {RequestEnum_Command_Hero, RequestEnum_Command_Equipment, RequestEnum_Command_GodHead,
                            RequestEnum_Command_Embattle};
    const auto handlers = {&StrengthenTips::onTrainPressed, &StrengthenTips::onStrengthPressed,
                           &StrengthenTips::onGodsHeadPressed, &StrengthenTips::onEmbattlePressed};
    StrengthenTips* box = openFor(35);
    ASSERT_NE(nullptr, box);
    int shortcut = 0;
    for (auto handler : handlers) {
        SCOPED_TRACE(kButtons[shortcut]);
        const std::size_t before = server().requests().size();
        (box->*handler)(nullptr, 0);
        EXPECT_TRUE(loadingShown());
        // Waits for both: the request must have arrived and the loading display must be gone, so
        // that the next handler starts with nothing pending.
        EXPECT_TRUE(stepUntil([&] { return firstRequestAfter(before, commands[shortcut]) && !loadingShown(); }));
        EXPECT_TRUE(boxIsOpen(box));
        closeMessageBoxes();
        ++shortcut;
    }
    // Comes last because it opens the tavern, which takes the box away.
    box->onRecruitPressed(nullptr, 0);
    EXPECT_TRUE(stepUntil([] { return dynamic_cast<TavernTopView*>(content()) != nullptr; }));
}

class StrengthenShortcutTest : public StrengthenTipsTest, public testing::WithParamInterface<ShortcutCase> {};

// The rounds that must not open a screen come first, since they all press the icon of the same
// box; the accepted reply takes that box away and so comes last.
TEST_P(StrengthenShortcutTest, AsksItsScreensDataAndOpensTheScreenOnlyOnAnAcceptedReplyOfItsCommand)
{
    const ShortcutCase& shortcut = GetParam();
    StrengthenTips* box = openFor(35);
    ASSERT_NE(nullptr, box);
    // At level 35 every shortcut stands at its own index.
    ASSERT_EQ(6, box->getTipsCount());
    // Scripts the reply, presses the icon and waits for the exchange to end. The count is taken
    // before the tap, so that requests of earlier rounds are not mistaken for this one.
    const auto answeredWith = [&](const std::string& reply) {
        replyWithBytes(shortcut.command, reply);
        const std::size_t before = server().requests().size();
        tapShortcut(box, shortcut.position);
        EXPECT_TRUE(loadingShown());
        EXPECT_TRUE(stepUntil([&] { return firstRequestAfter(before, shortcut.command) && !loadingShown(); }));
        m_engine.stepFrame();
        shortcut.expectRequest(*firstRequestAfter(before, shortcut.command));
    };

    // Refused: the box stays and nothing opens.
    answeredWith(okReply(shortcut.command, shortcut.refused()));
    EXPECT_TRUE(boxIsOpen(box));
    EXPECT_FALSE(content() && shortcut.isScreen(content()));
    closeMessageBoxes();

    // A good reply under another command is not this box's.
    answeredWith(okReply(RequestEnum_Command_ShopService, shortcut.accepted()));
    // No entry of the table uses the shop command, so the reply just given is foreign in each
    // case.
    EXPECT_TRUE(boxIsOpen(box));
    EXPECT_FALSE(content() && shortcut.isScreen(content()));

    // A server failure: its text in the message box over the box.
    answeredWith(testsupport::replyBytes(testsupport::replyHeader(shortcut.command, "500"), nullptr));
    EXPECT_TRUE(box->isRunning());
    WindowsTips* failure = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, failure);
    EXPECT_EQ("网络繁忙，请稍后重试", failure->getMessageLabel()->getString());
    // The smaller number puts the message box ahead of the box in the touch order.
    EXPECT_LT(failure->getTouchPriority(), box->getTouchPriority());
    closeMessageBoxes();

    // Accepted: the screen replaces the content and the box goes with every pop-up.
    engine::Retained<StrengthenTips> kept;
    kept = box;
    // answeredWith is not used here: the box goes once the screen opens, so the test waits for the
    // screen instead.
    replyWithBytes(shortcut.command, okReply(shortcut.command, shortcut.accepted()));
    tapShortcut(box, shortcut.position);
    ASSERT_TRUE(stepUntil([&] { return content() && shortcut.isScreen(content()); }));
    EXPECT_FALSE(kept->isRunning());
    EXPECT_FALSE(loadingShown());
}

INSTANTIATE_TEST_SUITE_P(EveryShortcutThatAsks, StrengthenShortcutTest, testing::ValuesIn(kShortcutCases));

} // namespace
