/*
 * Drives the whole viewer as a player would: a list of another player's heroes is fetched, the
 * viewer opens on it, and heads and tabs are touched while frames are stepped until the replies
 * are handled. The checks look at the viewer, the selection in partners(), the page known to
 * HeroInfoSceneManager and the requests the test server received. Those managers are shared and
 * outlive a single viewer, so tests that open several return to the main scene and step frames in
 * between. A reply has to be registered with replyWith before the action that asks for it.
 */
#include "HeroInfoFixture.h"

#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartner.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroInfo/HeroInfoGodHeadLayer.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/ChildrenOf.h"
#include "support/GodHeadReplies.h"
#include "support/SoundEffects.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include "GodHeadService.pb.h"
#include "responseheader.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;
using testsupport::effectsPlayedWhile;

// Adds shortcuts for reading the viewer's tabs, head pictures and loading layer. Tabs are looked
// up by the member's name as a string, so a member renamed in the viewer has to be renamed in
// these strings too.
class HeroInfoSceneTest : public HeroInfoFixture {
protected:
    static engine::ControlButton* tab(HeroInfoScene* viewer, const char* name)
    {
        return member<engine::ControlButton>(viewer, name);
    }
    static engine::ControlButton* detailTab(HeroInfoScene* viewer) { return tab(viewer, "m_OnMessageButton"); }
    static engine::ControlButton* godHeadTab(HeroInfoScene* viewer) { return tab(viewer, "m_OnGodHeadButton"); }
    // The texture head `index` of the strip shows.
    static engine::Texture2D* headPicture(HeroInfoScene* viewer, int index)
    {
        // Each step may find nothing: no cell at the index, a child that is no head, or a head
        // without a picture. The result is then null, which fails the comparison in the calling
        // test instead of crashing it.
        CUITableViewCell* cell = viewer->getHeadTable()->cellAtIndex(static_cast<unsigned int>(index));
        auto* head = cell ? dynamic_cast<HeroPartnerHead*>(cell->getFirstChild()) : nullptr;
        auto* picture = head ? dynamic_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kPictureTag)) : nullptr;
        return picture ? picture->getTexture() : nullptr;
    }
    static engine::Texture2D* spriteTexture(int spriteId)
    {
        // Relies on the texture cache returning the same object for the same path, so callers can
        // compare pointers.
        return engine::TextureCache::instance().addImage("Texture/Org/hero_" + std::to_string(spriteId) + ".png");
    }
    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }
};

TEST_F(HeroInfoSceneTest, AForeignListOpensTheViewerOnItsFirstHeroWithTheDetailTabLit)
{
    HeroInfoScene* viewer = openOn(6);
    ASSERT_NE(nullptr, viewer);
    EXPECT_EQ(viewer, mainSceneContent<HeroInfoScene>());
    EXPECT_FALSE(partners().isOwnPartnerList());
    EXPECT_EQ(0, partners().getSelectHero());
    EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType());
    EXPECT_EQ(HeroInfoScene::kDetailPage, viewer->getCurrentPage());
    EXPECT_EQ(99, viewer->getZOrder());
    EXPECT_EQ(200, member<engine::Menu>(viewer, "m_TReturnMenu")->getZOrder());
    EXPECT_EQ(200, member<engine::Sprite>(viewer, "m_ReturnBG")->getZOrder());

    CUITableView* heads = viewer->getHeadTable();
    ASSERT_NE(nullptr, heads);
    auto* placeholder = member<engine::NineSliceSprite>(viewer, "m_ShowHeadTar");
    // The strip takes its position from the placeholder, but its window is a fixed 420 wide and 15
    // taller than the placeholder. Six cells of 104 make 624, so this list is wider than the
    // window.
    EXPECT_EQ(engine::Size(420, placeholder->getContentSize().height + 15), heads->getViewSize());
    EXPECT_EQ(placeholder->getPosition(), heads->getPosition());
    EXPECT_EQ(engine::Point(0, 0), heads->getAnchorPoint());
    EXPECT_EQ(6u, viewer->numberOfCellsInTableView(heads));
    EXPECT_EQ(engine::Size(104, 78), viewer->tableCellSizeForIndex(heads, 5));
    // The highlighted picture is how the strip marks the selection: head 0 has it, its neighbour
    // shows the plain one.
    EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(viewer, 0));
    EXPECT_EQ(spriteTexture(kHeadSprite), headPicture(viewer, 1));

    EXPECT_TRUE(detailTab(viewer)->isHighlighted());
    EXPECT_FALSE(godHeadTab(viewer)->isHighlighted());
    for (const char* name : {"m_OnMessageButton", "m_OnGodHeadButton", "m_OnSkillButton", "m_OnPetButton"}) {
        EXPECT_EQ(-130, tab(viewer, name)->getTouchPriority()) << name;
    }
}

TEST_F(HeroInfoSceneTest, WithThreeHeroesTheStripKeepsItsWindowAndEndsEarly)
{
    HeroInfoScene* viewer = openOn(3);
    ASSERT_NE(nullptr, viewer);
    // Three cells of 104 fill only 312 of the 420, and the window does not shrink to fit them.
    EXPECT_EQ(420.0f, viewer->getHeadTable()->getViewSize().width);
    EXPECT_EQ(3u, viewer->numberOfCellsInTableView(viewer->getHeadTable()));
}

TEST_F(HeroInfoSceneTest, TouchingAnotherHeadSelectsItAndTheSelectedOneChangesNothing)
{
    HeroInfoScene* viewer = openOn(4);
    ASSERT_NE(nullptr, viewer);
    tapHead(viewer, 2);
    EXPECT_EQ(2, partners().getSelectHero());
    EXPECT_EQ("h2", partners().getCurrentHeroInfoId());
    EXPECT_EQ(spriteTexture(kHeadSprite), headPicture(viewer, 0));
    EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(viewer, 2));

    // Counted after the first touch, so that only requests caused by touching the selected head
    // again would show up. Replies are stepped through before the comparison to give a late
    // request time to arrive.
    const std::size_t sent = server().requests().size();
    tapHead(viewer, 2);
    stepUntilRepliesHandled();
    EXPECT_EQ(2, partners().getSelectHero());
    EXPECT_EQ(sent, server().requests().size());
    EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(viewer, 2));

    // The four heroes have indexes 0 to 3, so these are the nearest values outside on either side.
    viewer->updateHeroHead(4);
    viewer->updateHeroHead(-1);
    EXPECT_EQ(2, partners().getSelectHero()) << "an index outside the list changes nothing";
}

TEST_F(HeroInfoSceneTest, AReusedHeadCellWhoseChildIsNoHeadGetsAFreshOneShowingTheRightPicture)
{
    HeroInfoScene* viewer = openOn(3);
    ASSERT_NE(nullptr, viewer);
    // A second logic object, apart from the viewer's own, works here because the heroes come from
    // the shared list that openOn filled.
    engine::Retained<HeroInfoSceneBLL> logic;
    logic = HeroInfoSceneBLL::create();
    CUITableViewCell* cell = CUITableViewCell::create();
    // A plain sprite stands where the cell's head should be. The update must remove it and not
    // just add a head beside it, hence the child count of exactly one afterwards.
    cell->addChild(engine::Sprite::create());
    logic->updateHeroInfoSceneHead(cell, 1, true);
    ASSERT_EQ(1u, cell->getChildrenCount());
    auto* head = dynamic_cast<HeroPartnerHead*>(cell->getFirstChild());
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(spriteTexture(kHighlightSprite),
              static_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kPictureTag))->getTexture());

    // Two calls that must do nothing: index 3 is past a list of three, and the second has a valid
    // index but no cell.
    logic->updateHeroInfoSceneHead(cell, 3, false);
    logic->updateHeroInfoSceneHead(nullptr, 0, false);
    EXPECT_EQ(head, cell->getFirstChild()) << "an index outside the list leaves the cell";
}

TEST_F(HeroInfoSceneTest, TheGodHeadTabAsksOnceForTheViewedPlayersGodHeadsAndOpensThePageWhateverTheResult)
{
    for (GodHeadEnum_GodHeadResultTypeBuf result :
         {GodHeadEnum_GodHeadResultTypeBuf_Success, GodHeadEnum_GodHeadResultTypeBuf_Fail}) {
        SCOPED_TRACE(result);
        GodHeadResponse reply = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList, result);
        godheadtest::addHero(reply, "h0");
        replyWith(RequestEnum_Command_GodHead, reply);
        HeroInfoScene* viewer = openOn(3);
        ASSERT_NE(nullptr, viewer);
        // Requests pile up over both passes of the loop, so the later check compares against this
        // count and not against a fixed number.
        const std::size_t asked = requestsOf(RequestEnum_Command_GodHead);

        // The tap switches the tab and the current page at once, while the request type in
        // partners() and the page layer change only when the reply has been handled. The checks up
        // to the second tap pin down this in-between state.
        EXPECT_EQ(0u, effectsPlayedWhile([&] { tap(godHeadTab(viewer)); }));
        EXPECT_TRUE(loadingShown());
        EXPECT_EQ(HeroInfoScene::kGodHeadPage, viewer->getCurrentPage());
        EXPECT_TRUE(godHeadTab(viewer)->isHighlighted());
        EXPECT_FALSE(detailTab(viewer)->isHighlighted());
        EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType()) << "the page waits for the reply";
        // Pressed again while the first request is still open; the count of asked + 1 below proves
        // that this sends nothing more.
        tap(godHeadTab(viewer));

        ASSERT_TRUE(stepUntil([&] { return !loadingShown(); }));
        EXPECT_EQ(asked + 1, requestsOf(RequestEnum_Command_GodHead));
        const GodHeadRequest sent = lastRequest<GodHeadRequest>(RequestEnum_Command_GodHead);
        EXPECT_EQ(GodHeadEnum_GodHeadRequestType_RoleGodheadList, sent.requesttype());
        EXPECT_EQ(kViewedId, sent.targetuserid());
        EXPECT_EQ(HeroInfo_Request_GodHead, partners().getHeroInfoReqType());
        // The result is stored as it came, and the page opens for a failed result just as for a
        // successful one.
        EXPECT_EQ(result, GameDataManager::shareManager()->getGodHeadData()->result);
        EXPECT_TRUE(godHeadTab(viewer)->isHighlighted());
        HeroInfoGodHeadLayer* page = HeroInfoSceneManager::shareManager()->getGodHeadLayer();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(viewer, page->getParent());

        tap(detailTab(viewer));
        EXPECT_EQ(HeroInfoScene::kDetailPage, viewer->getCurrentPage());
        EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType());
        // Going back must both clear the manager's pointer and take the layer off the viewer; the
        // next check covers the second half.
        EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getGodHeadLayer());
        EXPECT_TRUE(testsupport::childrenOf<HeroInfoGodHeadLayer>(viewer).empty());
        EXPECT_TRUE(detailTab(viewer)->isHighlighted());
        EXPECT_FALSE(godHeadTab(viewer)->isHighlighted());
        // Leaves the viewer before the next pass, so that it opens a new one instead of working on
        // this one.
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrames(2);
    }
}

TEST_F(HeroInfoSceneTest, HeadsAndTheGodHeadPageFollowEachOther)
{
    GodHeadResponse roles = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    // Only h0 to h2 get god heads, although the viewer opens on four heroes; h3 is the hero the
    // page cannot follow.
    for (const char* hero : {"h0", "h1", "h2"}) godheadtest::addHero(roles, hero);
    replyWith(RequestEnum_Command_GodHead, roles);
    HeroInfoScene* viewer = openOn(4);
    ASSERT_NE(nullptr, viewer);
    // Calls the handler directly, since the touch path is covered by the test of the tab itself.
    viewer->onGodHeadButton(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return HeroInfoSceneManager::shareManager()->getGodHeadLayer() != nullptr; }));
    HeroInfoGodHeadLayer* page = HeroInfoSceneManager::shareManager()->getGodHeadLayer();
    CUITableView* portraits = page->getRoleStrip();
    ASSERT_NE(nullptr, portraits);
    EXPECT_EQ(0, page->getSelectedRoleIndex());

    tapHead(viewer, 2);
    EXPECT_EQ(2, page->getSelectedRoleIndex());
    // One portrait page is 200 wide, so role 2 lies at 2 * -200 = -400.
    EXPECT_EQ(-400.0f, portraits->getContentOffset().x);
    tapHead(viewer, 3);
    EXPECT_EQ(3, partners().getSelectHero());
    EXPECT_EQ(2, page->getSelectedRoleIndex()) << "a hero without god heads leaves the page";

    struct Paging {
        float offsetX;
        int role;
        int head;
    };
    // The role is the number of whole 200-wide pages scrolled past: -199 is still role 0, -200 is
    // role 1, -399 stays on 1 and -400 reaches 2. The head strip has to follow each change,
    // starting with the jump back from hero 3 to hero 0.
    for (const Paging& p : std::vector<Paging>{{-1, 0, 0}, {-199, 0, 0}, {-200, 1, 1}, {-399, 1, 1}, {-400, 2, 2}}) {
        SCOPED_TRACE(p.offsetX);
        portraits->setContentOffset(engine::Point(p.offsetX, 0), false);
        EXPECT_EQ(p.role, page->getSelectedRoleIndex());
        EXPECT_EQ(p.head, partners().getSelectHero());
        EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(viewer, p.head));
    }

    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getGodHeadLayer()) << "the page left with the viewer";
}

TEST_F(HeroInfoSceneTest, AGodHeadReplyThatIsUnreadableOrOfAnotherCommandLeavesTheDetailPage)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const GodHeadResponse good = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    // The third case carries content that would be accepted under the right command, so only the
    // command in its header can be the reason for ignoring it.
    const std::vector<Case> cases = {
        {"unreadable", testsupport::okReply(RequestEnum_Command_GodHead, "\xff\xff\xff")},
        {"empty", testsupport::okReply(RequestEnum_Command_GodHead, "")},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(good))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyWithBytes(RequestEnum_Command_GodHead, c.bytes);
        HeroInfoScene* viewer = openOn(2);
        ASSERT_NE(nullptr, viewer);
        const std::size_t asked = requestsOf(RequestEnum_Command_GodHead);
        tap(godHeadTab(viewer));
        // Waits for both conditions, so that the checks below run after the request has reached
        // the server and the loading layer is gone.
        ASSERT_TRUE(stepUntil([&] { return !loadingShown() && requestsOf(RequestEnum_Command_GodHead) == asked + 1; }));
        stepUntilRepliesHandled();
        EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType());
        EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getGodHeadLayer());
        // The tab and the current page were switched by the tap and are not rolled back when the
        // reply is ignored. The viewer therefore counts as being on the god head page with no
        // layer shown, which is why the second press below asks for nothing.
        EXPECT_EQ(HeroInfoScene::kGodHeadPage, viewer->getCurrentPage());
        EXPECT_TRUE(godHeadTab(viewer)->isHighlighted());

        tap(godHeadTab(viewer));
        stepUntilRepliesHandled();
        EXPECT_EQ(asked + 1, requestsOf(RequestEnum_Command_GodHead)) << "pressed again, it sends nothing";
        // From this state the detail tab still works and leads back to the detail page.
        tap(detailTab(viewer));
        EXPECT_EQ(HeroInfoScene::kDetailPage, viewer->getCurrentPage());
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrames(2);
    }
}

TEST_F(HeroInfoSceneTest, TheSkillAndPetTabsAndTheLitDetailTabOpenNothing)
{
    HeroInfoScene* viewer = openOn(2);
    ASSERT_NE(nullptr, viewer);
    const std::size_t sent = server().requests().size();
    EXPECT_EQ(0u, effectsPlayedWhile([&] {
        tap(tab(viewer, "m_OnSkillButton"));
        tap(tab(viewer, "m_OnPetButton"));
        tap(detailTab(viewer));
    }));
    // A request sent by one of the taps could arrive late, so the replies are settled before
    // counting.
    stepUntilRepliesHandled();
    EXPECT_EQ(sent, server().requests().size());
    EXPECT_EQ(HeroInfoScene::kDetailPage, viewer->getCurrentPage());
    EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType());
    EXPECT_TRUE(detailTab(viewer)->isHighlighted());
    EXPECT_FALSE(loadingShown());
}

TEST_F(HeroInfoSceneTest, LeavingReleasesTheListUnlessTheGodHeadsWereAskedLastAndResetsTheSelection)
{
    // `kept` tells whether the hero list survives the viewer. It does when the god head request
    // was the last thing asked for; returning afterwards replaces that request, so the list is
    // released as usual.
    struct Case {
        const char* what;
        std::function<void(HeroInfoScene*)> act;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"only looked", [](HeroInfoScene*) {}, false},
        {"asked for god heads", [](HeroInfoScene* viewer) { viewer->onGodHeadButton(nullptr, 0); }, true},
        {"asked for god heads, then returned",
         [](HeroInfoScene* viewer) {
             viewer->onGodHeadButton(nullptr, 0);
             viewer->onReturnMenu(nullptr);
         },
         false},
    };
    replyWith(RequestEnum_Command_GodHead, godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_RoleGodheadList));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second case leaves its four heroes behind on purpose, so each case first empties the
        // shared data.
        partners().cleanHeroPartnerData();
        partners().releaseHeroPartnerData();
        HeroInfoScene* viewer = openOn(4);
        ASSERT_NE(nullptr, viewer);
        // Moves the selection off 0; otherwise the reset checked after leaving could not be told
        // from a selection that never changed.
        viewer->updateHeroHead(3);
        c.act(viewer);
        stepUntilRepliesHandled();
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
        // Leaving treats the two differently: the list may stay, but the selection goes back to 0
        // in every case.
        EXPECT_EQ(c.kept ? 4 : 0, partners().getHeroPartnerListSize());
        EXPECT_EQ(0, partners().getSelectHero());
        EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getHeroInfoScene()) << "the viewer is forgotten";
        m_engine.stepFrames(2);
    }
}

TEST_F(HeroInfoSceneTest, TheReturnButtonGoesHomeThroughTheHub)
{
    HeroInfoScene* viewer = openOn(2);
    ASSERT_NE(nullptr, viewer);
    // Opening the viewer may already have sent hero requests, so only those beyond this count
    // belong to the return button.
    const std::size_t asked = requestsOf(RequestEnum_Command_Hero);
    // This is a fixed point on the stage and has to hit the return button, so moving the button in
    // the layout means changing it here.
    TouchInjector::tap(engine::Point(440, 132));
    // Read before any frame: the hub's reply may replace the viewer in the next one.
    EXPECT_EQ(HeroInfo_Request_Return, viewer->getRequestType());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(RequestEnum_Command_Hero) > asked; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
}

TEST_F(HeroInfoSceneTest, TheNextViewerOpensOnTheFirstHero)
{
    HeroInfoScene* viewer = openOn(4);
    ASSERT_NE(nullptr, viewer);
    // Leaves from the last hero, so that a selection carried over to the next viewer would show as
    // 3.
    viewer->updateHeroHead(3);
    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrames(2);
    HeroInfoScene* next = openOn(4);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(0, partners().getSelectHero());
    EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(next, 0));
}

TEST_F(HeroInfoSceneTest, TheStripFollowsASelectionLeftOfItsWindowButNotOneRightOfIt)
{
    HeroInfoScene* viewer = openOn(8);
    ASSERT_NE(nullptr, viewer);
    CUITableView* heads = viewer->getHeadTable();
    // An offset of -416 is four cells of 104, which puts head 4 at the window's left edge. Head 2
    // is then hidden on the left, and bringing it to that edge takes 2 * -104 = -208.
    heads->setContentOffset(engine::Point(-416, 0), false);
    // Selecting and scrolling are separate calls: this one changes the selection, and the next
    // moves the strip according to it, so their order matters.
    HeroInfoSceneManager::shareManager()->updateHeroInfoSceneMsgForHead(2);
    HeroInfoSceneManager::shareManager()->moveHeroInfoSceneTableViewSize();
    EXPECT_EQ(engine::Point(-208, 0), heads->getContentOffset()) << "the selected head comes first in the window";

    heads->setContentOffset(engine::Point(0, 0), false);
    // Head 7 begins at 7 * 104 = 728, well outside the 420 window, yet the offset must stay where
    // it is.
    HeroInfoSceneManager::shareManager()->updateHeroInfoSceneMsgForHead(7);
    HeroInfoSceneManager::shareManager()->moveHeroInfoSceneTableViewSize();
    EXPECT_EQ(engine::Point(0, 0), heads->getContentOffset());
}

TEST_F(HeroInfoSceneTest, SelectingByHeroIdWalksTheWholeListAndTheLastMatchStays)
{
    HeroResponse list = foreignList(5);
    // Heroes 1 and 3 share an id, so a search that stopped at the first match would end on 1
    // instead of 3.
    list.mutable_battleforcebuf(1)->set_id("twin");
    list.mutable_battleforcebuf(3)->set_id("twin");
    HeroInfoScene* viewer = openOn(list);
    ASSERT_NE(nullptr, viewer);
    HeroInfoSceneManager* manager = HeroInfoSceneManager::shareManager();
    // An id that no hero has leaves the selection as it was.
    manager->updateHeroInfoSceneMsgForHead(std::string("nobody"));
    EXPECT_EQ(0, partners().getSelectHero());
    manager->updateHeroInfoSceneMsgForHead(std::string("twin"));
    EXPECT_EQ(3, partners().getSelectHero());
    EXPECT_EQ(spriteTexture(kHeadSprite), headPicture(viewer, 1)) << "the first match was selected, then left";
    EXPECT_EQ(spriteTexture(kHighlightSprite), headPicture(viewer, 3));
}

TEST_F(HeroInfoSceneTest, ATransportErrorToastsItsTextAndKeepsTheTabs)
{
    HeroInfoScene* viewer = openOn(2);
    ASSERT_NE(nullptr, viewer);
    // No frame is stepped between asking and the error, so the god head reply has not been handled
    // when the error comes in.
    viewer->onGodHeadButton(nullptr, 0);
    viewer->onExecuteHttpError(-2, "server away");
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(std::vector<std::string>{"server away"}, testsupport::toastsOver(viewer));
    // The error does not undo the tab change: the viewer stays on the god head page, while
    // partners() still holds the detail request because no reply was taken in.
    EXPECT_EQ(HeroInfoScene::kGodHeadPage, viewer->getCurrentPage());
    EXPECT_EQ(HeroInfo_Request_Detail, partners().getHeroInfoReqType());
}

TEST_F(HeroInfoSceneTest, TheManagerKeepsNoViewerWhenNoneIsOnTheStage)
{
    HeroInfoSceneManager* manager = HeroInfoSceneManager::shareManager();
    EXPECT_EQ(nullptr, manager->getHeroInfoScene());
    // With no viewer, both ways of selecting and the scrolling have to return without effect,
    // leaving the selection at 0.
    manager->updateHeroInfoSceneMsgForHead(1);
    manager->updateHeroInfoSceneMsgForHead(std::string("h1"));
    manager->moveHeroInfoSceneTableViewSize();
    EXPECT_EQ(0, partners().getSelectHero());

    HeroInfoScene* first = openOn(2);
    ASSERT_NE(nullptr, first);
    // Holding on to the first viewer keeps its address in use. The new viewer therefore cannot be
    // created at the same address, which the comparison with `first` depends on, and `first` can
    // still be asked whether it is running.
    engine::Retained<HeroInfoScene> kept;
    kept = first;
    // The new list is in place before the old viewer leaves, so this order tests that the old
    // viewer's clean-up does not take away the list its successor shows.
    fetchForeignList(foreignList(3));
    ScenesManager::shareManage()->showPartnerSceneByOther();
    ASSERT_TRUE(stepUntil([&] { return openViewer() != nullptr && openViewer() != first; }));
    EXPECT_FALSE(first->isRunning());
    EXPECT_NE(nullptr, manager->getHeroInfoScene()) << "the replaced viewer leaving does not make the new one forgotten";
    EXPECT_EQ(3, partners().getHeroPartnerListSize()) << "the new list outlives the old viewer's release";
}

} // namespace
