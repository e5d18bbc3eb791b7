/*
 * Checks the soul shop: its hero list, the details of the selected hero, recruiting, calling back,
 * paging and the way to the draw screen. Tests decode a page into the shared soul holder, show the
 * shop, then act through taps, handlers or list offsets and compare labels, pictures, holder
 * records and sent requests. One pending action is shared by buttons and list, so a request in
 * flight keeps the list from asking for a page. Replies are queued before the action that triggers
 * them, and loops return to the hub so that each case starts with a new shop.
 */
#include "scene_herosoul/HeroSoulFixture.h"

#include "Scene/HeroSoul/HeroSoulGetSoul.h"
#include "Scene/HeroSoul/HeroSoulMessageCell.h"
#include "Scene/HeroSoul/HeroSoulScene.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The helpers here read two sides separately: the records in the holder and the nodes on the
// screen. A test can then tell a wrong record from a row that was not redrawn.
class HeroSoulSceneTest : public HeroSoulFixture {
protected:
    // The shop opened on a decoded first page, as the entry panel and the draw's return do.
    HeroSoulScene* openShop(const HeroResponse& page)
    {
        // Decoding comes first because the shop fills its list and labels from the holder when it
        // is shown.
        EXPECT_TRUE(souls().decodeHeroSoulDataList(testsupport::contentOf(page)));
        return openBy<HeroSoulScene>([] { ScenesManager::shareManage()->showHeroSoulScene(); });
    }
    // A short first page comes with the server's NO_MORE, as it does for the last page.
    HeroSoulScene* openShop(const std::vector<ShopHero>& list)
    {
        // Ten heroes count as a full page, so a list of ten lets the shop ask for page 2, while
        // one of nine or fewer arrives with no more pages to ask for.
        return openShop(shopPage(list, list.size() < 10 ? HeroEnum_HeroResulttType_NO_MORE : HeroEnum_HeroResulttType_SUCCESS));
    }

    static HeroSoulMessageCell* row(HeroSoulScene* screen, unsigned int index)
    {
        // The table may have no cell for a row that is out of view, so callers scroll first and
        // check for null. The row's own content is the first child of the cell.
        CUITableViewCell* cell = screen->getHeroList()->cellAtIndex(index);
        return cell ? dynamic_cast<HeroSoulMessageCell*>(cell->getFirstChild()) : nullptr;
    }
    static HeroSoulPartnerIndex* hero(int index)
    {
        // Reads the record and not the row. It is null once the shop's list has been released.
        HeroSoulDataList* list = souls().getHeroSoulListAt(0);
        return list ? static_cast<HeroSoulPartnerIndex*>(list->heroes->objectAtIndex(static_cast<std::size_t>(index))) : nullptr;
    }
    // The package picture a sprite shows, or empty.
    static std::string imageOf(const engine::Node* node)
    {
        // Backgrounds are nine-slice sprites and icons are plain ones, so both kinds are tried. A
        // node with neither picture gives an empty path, which matches no file name.
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite && sprite->displayFrame() && sprite->displayFrame()->getTexture()) {
            return sprite->displayFrame()->getTexture()->getPath();
        }
        const auto* slice = dynamic_cast<const engine::NineSliceSprite*>(node);
        if (slice && slice->getSpriteFrame() && slice->getSpriteFrame()->getTexture()) {
            return slice->getSpriteFrame()->getTexture()->getPath();
        }
        return "";
    }
    static bool shows(const engine::Node* node, const std::string& picture)
    {
        const std::string path = imageOf(node);
        // The length check keeps the unsigned subtraction from wrapping when the path is shorter.
        // Comparing the end ignores the folder and still tells the two backgrounds apart, because
        // a path ending in JiuGuang_GL.png does not end in JiuGuang.png.
        return path.size() >= picture.size() && path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
    }
    static int visibleStars(HeroSoulScene* screen)
    {
        // One star more than the quality value is expected, so quality 0 gives one star and
        // quality 3 gives four.
        int count = 0;
        for (const char* name : {"m_Star1", "m_Star2", "m_Star3", "m_Star4", "m_Star5"}) {
            if (member<engine::Sprite>(screen, name)->isVisible()) ++count;
        }
        return count;
    }
    static engine::ControlButton* button(HeroSoulScene* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    // Pulls the list to `x` as a finger would leave it.
    static void scrollTo(HeroSoulScene* screen, float x) { screen->getHeroList()->setContentOffset(engine::Point(x, 0), false); }
    static float pastTheEnd(HeroSoulScene* screen)
    {
        // The shop asks for a page once the offset falls below two widths of row plus 12, less the
        // content width. With rows of 140 and content 1440 wide the limit is 304 - 1440 = -1136,
        // and this returns -1137. The value depends on the current content width, so it is taken
        // again after a page was added.
        return (screen->getRowSize().width + 12.0f) * 2.0f - screen->getHeroList()->getContentSize().width - 1.0f;
    }
};

TEST_F(HeroSoulSceneTest, EnteringSelectsTheLastHeroAndBringsTheLastRowsIntoViewFromThreeHeroesOn)
{
    // The counts lie on both sides of the limit: one and two heroes leave the list at offset 0,
    // three and five move it.
    for (int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        std::vector<ShopHero> list = heroes(count);
        // A quality other than that of the remaining heroes shows that the stars belong to the
        // last one.
        list.back().quality = 3;
        HeroSoulScene* screen = openShop(list);
        ASSERT_NE(nullptr, screen);
        const engine::Size rowSize = screen->getRowSize();
        EXPECT_EQ(engine::Size(140, 150), rowSize) << "the row file's background";
        // A table cell is 4 wider than the row's background, which leaves a gap between
        // neighbours.
        EXPECT_EQ(engine::Size(144, 150), screen->tableCellSizeForIndex(screen->getHeroList(), 0));
        EXPECT_EQ(static_cast<unsigned int>(count), screen->numberOfCellsInTableView(screen->getHeroList()));
        EXPECT_EQ(count - 1, screen->getSelectedIndex());
        EXPECT_TRUE(hero(count - 1)->selected);
        const float contentWidth = screen->getHeroList()->getContentSize().width;
        // Three steps of 145 make 435, so content 720 wide would put the offset at -285 and bring
        // the last rows into view.
        const float expected = count > 2 ? (rowSize.width + 5) * 3 - contentWidth : 0.0f;
        EXPECT_FLOAT_EQ(expected, screen->getHeroList()->getContentOffset().x);
        const std::string last = "h" + std::to_string(count - 1);
        EXPECT_EQ("name of " + last, labelText(screen, "m_ShowHeroName"));
        EXPECT_EQ("career of " + last, labelText(screen, "m_ShowHeroCareer"));
        EXPECT_EQ("10", labelText(screen, "m_ShowHeroForce"));
        EXPECT_EQ("20", labelText(screen, "m_ShowHeroTrick"));
        EXPECT_EQ("30", labelText(screen, "m_ShowHeroSpell"));
        EXPECT_EQ("skill of " + last, labelText(screen, "m_ShowHeroSkill"));
        EXPECT_EQ("120", labelText(screen, "m_StarSoulCount"));
        EXPECT_EQ("7", labelText(screen, "m_GodSoulCount"));
        EXPECT_EQ("4000/5000", labelText(screen, "m_Progress"));
        // 4000 of 5000 reputation scales the bar to 0.8 of its width.
        EXPECT_FLOAT_EQ(0.8f, member<engine::NineSliceSprite>(screen, "m_PopularityLevelTar")->getScaleX());
        EXPECT_EQ(4, visibleStars(screen)) << "quality 3 shows four stars";
        // The last row has a cell even in the longest list, because entering has moved it into
        // view.
        HeroSoulMessageCell* selectedRow = row(screen, static_cast<unsigned int>(count - 1));
        ASSERT_NE(nullptr, selectedRow);
        EXPECT_TRUE(shows(member<engine::NineSliceSprite>(selectedRow, "m_BG"), "TP_back_JiuGuang_GL.png"));
        EXPECT_EQ(engine::Size(140, 150), member<engine::NineSliceSprite>(selectedRow, "m_BG")->getContentSize());
        // The hub replaces the shop and releases its record before the next count is decoded.
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }
}

TEST_F(HeroSoulSceneTest, ARowShowsItsPriceCouponsQualityFrameAndWhereTheHeroIs)
{
    struct Case {
        ShopHero hero;
        const char* icon;
        const char* price;
        const char* coupons;
        const char* frame;
        const char* status;
    };
    // The star price is shown when it is not zero, even if a god price exists: 15 and 3 show 15.
    // With no star price the god price and its icon are shown, and with neither a star icon and 0.
    // The five qualities 0 to 4 each have their own frame.
    const std::vector<Case> cases = {
        {{"a", 0, 15, 3, HeroEnum_WhereIsHeroType_IN_ARMY, 500}, "icon_XingHun.png", "15", "500", "ZT_Jiu_Huang.png", "ZT_YiZhaoMu.png"},
        {{"b", 1, 0, 8, HeroEnum_WhereIsHeroType_OUT_ARMY, 99999}, "icon_ShenHun.png", "8", "99999", "ZT_Jiu_Xuan.png", "ZT_YiLiDui.png"},
        {{"c", 2, 0, 0, HeroEnum_WhereIsHeroType_WAIT_INVITED, 0}, "icon_XingHun.png", "0", "0", "ZT_Jiu_Di.png", nullptr},
        {{"d", 3, 1, 0, HeroEnum_WhereIsHeroType_IN_STORE, 1}, "icon_XingHun.png", "1", "1", "ZT_Jiu_Tian.png", "ZT_YiZhaoMu.png"},
        {{"e", 4, 2, 0, HeroEnum_WhereIsHeroType_OTHER, 2}, "icon_XingHun.png", "2", "2", "ZT_Jiu_Shen.png", nullptr},
    };
    std::vector<ShopHero> list;
    for (const Case& c : cases) list.push_back(c.hero);
    // Entering selects the last hero, so this extra one takes the highlight and the five cases
    // keep the plain background checked at the end of the loop.
    list.push_back({"last", 0, 1});
    HeroSoulScene* screen = openShop(list);
    ASSERT_NE(nullptr, screen);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.hero.id);
        // Moves the list left by i cells of 144, which puts row i at the edge so that the table
        // has a cell for it. Six heroes arrive as the last page, so this scrolling asks for
        // nothing.
        scrollTo(screen, -screen->tableCellSizeForIndex(screen->getHeroList(), 0).width * static_cast<float>(i));
        HeroSoulMessageCell* shown = row(screen, static_cast<unsigned int>(i));
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ("name of " + c.hero.id, labelText(shown, "m_HeroName"));
        EXPECT_TRUE(shows(member<engine::Sprite>(shown, "m_GetHeroSoulType"), c.icon)) << imageOf(member<engine::Sprite>(shown, "m_GetHeroSoulType"));
        EXPECT_EQ(c.price, labelText(shown, "m_HeroSoulCount"));
        EXPECT_EQ(c.coupons, labelText(shown, "m_CoupionCount"));
        EXPECT_TRUE(shows(member<engine::Sprite>(shown, "m_HeroQuality"), c.frame));
        engine::Sprite* status = member<engine::Sprite>(shown, "m_HeroStatus");
        // Heroes waiting to be invited or of the other kind have no status picture. In the army
        // and in the store share one.
        EXPECT_EQ(c.status != nullptr, status->isVisible());
        if (c.status) {
            EXPECT_TRUE(shows(status, c.status));
        }
        EXPECT_TRUE(shows(member<engine::NineSliceSprite>(shown, "m_BG"), "TP_back_JiuGuang.png"));
    }
}

TEST_F(HeroSoulSceneTest, CouponsFromAHundredThousandAreWrittenInUnits)
{
    HeroSoulScene* screen = openShop(std::vector<ShopHero>{{"a", 0, 1, 0, HeroEnum_WhereIsHeroType_OTHER, 123456}});
    ASSERT_NE(nullptr, screen);
    // 123456 is cut to 12 whole ten-thousands, and the unit text follows. 99999 is still written
    // in full, as the rows test shows.
    EXPECT_EQ("12" + text("ToolsUtil_Coupion_Name_One"), labelText(row(screen, 0), "m_CoupionCount"));
}

TEST_F(HeroSoulSceneTest, TouchingAnotherRowSelectsItsHeroAndTheSelectedRowChangesNothing)
{
    std::vector<ShopHero> list = heroes(2);
    // Quality 0 for the first hero makes the change of selection visible in the stars as well,
    // which go to one.
    list[0].quality = 0;
    HeroSoulScene* screen = openShop(list);
    ASSERT_NE(nullptr, screen);
    // Entering has selected row 1, so this tap is a real change. Both rows must be redrawn, since
    // the old one loses its highlight.
    tap(row(screen, 0));
    m_engine.stepFrame();
    EXPECT_EQ(0, screen->getSelectedIndex());
    EXPECT_TRUE(hero(0)->selected);
    EXPECT_FALSE(hero(1)->selected);
    EXPECT_EQ("name of h0", labelText(screen, "m_ShowHeroName"));
    EXPECT_EQ(1, visibleStars(screen));
    EXPECT_TRUE(shows(member<engine::NineSliceSprite>(row(screen, 0), "m_BG"), "TP_back_JiuGuang_GL.png"));
    EXPECT_TRUE(shows(member<engine::NineSliceSprite>(row(screen, 1), "m_BG"), "TP_back_JiuGuang.png"));

    // The label is overwritten by hand so that any refresh would show. It stays as it is when the
    // selected row is touched again.
    member<engine::Label>(screen, "m_ShowHeroName")->setString("untouched");
    tap(row(screen, 0));
    m_engine.stepFrame();
    EXPECT_EQ("untouched", labelText(screen, "m_ShowHeroName"));
    // Selecting works on the records already held and sends no request.
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(HeroSoulSceneTest, NoNextReputationLevelShowsAnEmptyBar)
{
    HeroResponse page = shopPage(heroes(1));
    // Without a next level the ratio would divide by zero, so the bar has to take 0 as a case of
    // its own while the text still shows both numbers.
    page.mutable_rolebuf()->set_upgradereputation(0);
    HeroSoulScene* screen = openShop(page);
    ASSERT_NE(nullptr, screen);
    EXPECT_FLOAT_EQ(0.0f, member<engine::NineSliceSprite>(screen, "m_PopularityLevelTar")->getScaleX());
    EXPECT_EQ("4000/0", labelText(screen, "m_Progress"));
}

TEST_F(HeroSoulSceneTest, RecruitingSendsTheModelIdAndASuccessMarksTheHeroStoredAndTakesItsPrice)
{
    struct Case {
        ShopHero hero;
        const char* starSouls;
        const char* godSouls;
    };
    // The reply to a recruitment holds no new totals, so the shop subtracts the price itself. Star
    // 15 and god 4 take 15 star souls, 120 to 105, and leave the god souls. God 4 alone takes 7 to
    // 3. A hero called from outside the army has prices but costs nothing.
    const std::vector<Case> cases = {
        {{"star", 0, 15, 4, HeroEnum_WhereIsHeroType_WAIT_INVITED}, "105", "7"},
        {{"god", 0, 0, 4, HeroEnum_WhereIsHeroType_OTHER}, "120", "3"},
        {{"free", 0, 0, 0, HeroEnum_WhereIsHeroType_WAIT_INVITED}, "120", "7"},
        {{"away", 0, 15, 4, HeroEnum_WhereIsHeroType_OUT_ARMY}, "120", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero.id);
        HeroSoulScene* screen = openShop(std::vector<ShopHero>{c.hero});
        ASSERT_NE(nullptr, screen);
        replyWith(kHero, heroReply(HeroEnum_HeroRequestType_Invite, HeroEnum_HeroResulttType_SUCCESS));
        // The handler is called directly because the recruit button is hidden for the hero who is
        // out of the army.
        pressAndAwaitReply([&] { screen->onGetHeroButton(nullptr, 0); });
        const HeroRequest sent = lastRequest<HeroRequest>(kHero);
        EXPECT_EQ(HeroEnum_HeroRequestType_Invite, sent.requesttype());
        EXPECT_EQ("model of " + c.hero.id, sent.heromodelid());
        // A recruitment names the hero by model id alone. The page number and hero id must stay
        // unset, since the other requests use them.
        EXPECT_FALSE(sent.has_pageno());
        EXPECT_FALSE(sent.has_heroid());
        // The server's answer does not repeat the hero, so the shop changes the record and redraws
        // the row itself.
        EXPECT_EQ(HeroEnum_WhereIsHeroType_IN_STORE, hero(0)->whereIs);
        EXPECT_EQ(c.starSouls, labelText(screen, "m_StarSoulCount"));
        EXPECT_EQ(c.godSouls, labelText(screen, "m_GodSoulCount"));
        EXPECT_TRUE(member<engine::Sprite>(row(screen, 0), "m_HeroStatus")->isVisible());
        EXPECT_TRUE(shows(member<engine::Sprite>(row(screen, 0), "m_HeroStatus"), "ZT_YiZhaoMu.png"));
        EXPECT_TRUE(button(screen, "m_OnGetHeroButton")->isVisible());
        EXPECT_FALSE(button(screen, "m_OnCallBackHeroButton")->isVisible());
        EXPECT_EQ(text("HeroSoul_Get_Hero_SUCCESS"), toastOver(screen));
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }
}

TEST_F(HeroSoulSceneTest, AHeroInTheArmyOrTheStoreIsNotRecruitedAgain)
{
    // Both places mean the hero already belongs to the player, so the press is answered on the
    // client with a toast.
    for (int whereIs : {HeroEnum_WhereIsHeroType_IN_ARMY, HeroEnum_WhereIsHeroType_IN_STORE}) {
        SCOPED_TRACE(whereIs);
        HeroSoulScene* screen = openShop(std::vector<ShopHero>{{"a", 0, 15, 0, whereIs}});
        ASSERT_NE(nullptr, screen);
        screen->onGetHeroButton(nullptr, 0);
        m_engine.stepFrame();
        EXPECT_EQ(text("HeroSoul_Get_Hero_Fail_Reason"), toastOver(screen));
        EXPECT_FALSE(loadingShown());
        // No action may stay pending after a local refusal, since a pending one would block the
        // list and the buttons.
        EXPECT_EQ(HeroSoulScene::kNone, screen->getPendingAction());
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }
    // Counted after both cases, so neither of them sent a hero request.
    EXPECT_EQ(0u, requestsOf(kHero));
}

TEST_F(HeroSoulSceneTest, ARefusedRecruitmentShowsTheServersReasonAndChangesNothing)
{
    HeroSoulScene* screen = openShop(std::vector<ShopHero>{{"a", 0, 15, 0, HeroEnum_WhereIsHeroType_WAIT_INVITED}});
    ASSERT_NE(nullptr, screen);
    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_Invite, HeroEnum_HeroResulttType_NOSTARSOUL, "Not enough star souls"));
    // The server decides whether the souls suffice. The record, the total and the row may change
    // on success and not on the press itself.
    pressAndAwaitReply([&] { screen->onGetHeroButton(nullptr, 0); });
    EXPECT_EQ("Not enough star souls", toastOver(screen));
    EXPECT_EQ(HeroEnum_WhereIsHeroType_WAIT_INVITED, hero(0)->whereIs);
    EXPECT_EQ("120", labelText(screen, "m_StarSoulCount"));
    EXPECT_FALSE(member<engine::Sprite>(row(screen, 0), "m_HeroStatus")->isVisible());
}

TEST_F(HeroSoulSceneTest, AHeroOutOfTheArmyIsCalledBackByItsIdAndCanThenNotBeRecruited)
{
    HeroSoulScene* screen = openShop(std::vector<ShopHero>{{"a", 0, 15, 0, HeroEnum_WhereIsHeroType_OUT_ARMY}});
    ASSERT_NE(nullptr, screen);
    // The two buttons take turns: one for recruiting, the other for calling back a hero who is out
    // of the army.
    EXPECT_FALSE(button(screen, "m_OnGetHeroButton")->isVisible());
    EXPECT_TRUE(button(screen, "m_OnCallBackHeroButton")->isVisible());
    EXPECT_TRUE(shows(member<engine::Sprite>(row(screen, 0), "m_HeroStatus"), "ZT_YiLiDui.png"));

    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_Recall, HeroEnum_HeroResulttType_SUCCESS));
    pressAndAwaitReply([&] { tap(button(screen, "m_OnCallBackHeroButton")); });
    const HeroRequest sent = lastRequest<HeroRequest>(kHero);
    EXPECT_EQ(HeroEnum_HeroRequestType_Recall, sent.requesttype());
    // Calling back uses the id of this very hero, while recruiting uses the model id.
    EXPECT_EQ("a", sent.heroid());
    EXPECT_FALSE(sent.has_pageno());
    // The record moves to the army, which swaps the buttons back and gives the row its recruited
    // picture. Calling back takes no souls.
    EXPECT_EQ(HeroEnum_WhereIsHeroType_IN_ARMY, hero(0)->whereIs);
    EXPECT_TRUE(shows(member<engine::Sprite>(row(screen, 0), "m_HeroStatus"), "ZT_YiZhaoMu.png"));
    EXPECT_TRUE(button(screen, "m_OnGetHeroButton")->isVisible());
    EXPECT_FALSE(button(screen, "m_OnCallBackHeroButton")->isVisible());
    EXPECT_EQ(text("HeroSoul_Call_Hero_SUCCESS"), toastOver(screen));
    EXPECT_EQ("120", labelText(screen, "m_StarSoulCount"));

    // The recall already counts as a hero request, so the refused press is measured against this
    // number and not against zero.
    const std::size_t before = requestsOf(kHero);
    tap(button(screen, "m_OnGetHeroButton"));
    m_engine.stepFrame();
    EXPECT_EQ(text("HeroSoul_Get_Hero_Fail_Reason"), toastOver(screen));
    EXPECT_EQ(before, requestsOf(kHero));
}

TEST_F(HeroSoulSceneTest, PullingPastTheEndAsksTheNextPageAndAFullPageMovesTheListOn)
{
    HeroSoulScene* screen = openShop(heroes(10));
    ASSERT_NE(nullptr, screen);
    // The second page holds h10 to h19, so none of its heroes repeats one of the first page.
    replyWith(kHero, shopPage(heroes(10, 10)));
    // Kept in a variable because the content grows with the new page, and the offset afterwards is
    // compared with the one the list was pulled to.
    const float before = pastTheEnd(screen);
    pressAndAwaitReply([&] { scrollTo(screen, before); });
    const HeroRequest sent = lastRequest<HeroRequest>(kHero);
    EXPECT_EQ(HeroEnum_HeroRequestType_ListCandidates, sent.requesttype());
    EXPECT_EQ(2, sent.pageno());
    EXPECT_FALSE(sent.has_heromodelid());
    EXPECT_EQ(HeroSoulScene::kNextPage, screen->getPendingAction());
    EXPECT_EQ(20u, screen->numberOfCellsInTableView(screen->getHeroList()));
    EXPECT_EQ(2, souls().getHeroSoulListAt(0)->pageNumber);
    // The list moves on by one row and 12, which is 152, so the first of the new rows come into
    // view.
    EXPECT_FLOAT_EQ(before - (screen->getRowSize().width + 12.0f), screen->getHeroList()->getContentOffset().x);
    EXPECT_EQ(9, screen->getSelectedIndex()) << "the selection stays";

    // A page that brings nothing new leaves the page number, and the list may ask again.
    replyWith(kHero, shopPage({}));
    // This page is empty although its result is SUCCESS. Page 3 was asked, the number stays at 2
    // because nothing was added, and the record is marked as having no more.
    pressAndAwaitReply([&] { scrollTo(screen, pastTheEnd(screen)); });
    EXPECT_EQ(3, lastRequest<HeroRequest>(kHero).pageno());
    EXPECT_EQ(2, souls().getHeroSoulListAt(0)->pageNumber);
    EXPECT_TRUE(souls().getHeroSoulListAt(0)->noMore);

    // With no more pages nothing is asked again while the screen lives.
    const std::size_t asked = requestsOf(kHero);
    // Going back to 0 and past the end again crosses the limit anew, and the frames after it give
    // a request time to show up. The noMore mark has to hold back each of these pulls.
    scrollTo(screen, pastTheEnd(screen));
    scrollTo(screen, 0.0f);
    scrollTo(screen, pastTheEnd(screen));
    for (int i = 0; i < 5; ++i) m_engine.stepFrame();
    EXPECT_EQ(asked, requestsOf(kHero));
    EXPECT_FALSE(loadingShown());
}

TEST_F(HeroSoulSceneTest, ScrollingWithinTheListOrWhileAButtonWaitsAsksForNoPage)
{
    HeroSoulScene* screen = openShop(heroes(10));
    ASSERT_NE(nullptr, screen);
    // Adding 2 to an offset that lies 1 past the limit puts it 1 inside, the nearest whole offset
    // that must not ask.
    scrollTo(screen, pastTheEnd(screen) + 2.0f);
    m_engine.stepFrame();
    EXPECT_EQ(0u, server().requestCount());

    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_Invite, HeroEnum_HeroResulttType_SUCCESS));
    screen->onGetHeroButton(nullptr, 0);
    // The list is pulled past the end while the recruitment is still on its way. Taking over the
    // pending action here would make the shop read the coming reply as a page.
    scrollTo(screen, pastTheEnd(screen));
    EXPECT_EQ(HeroSoulScene::kGetHero, screen->getPendingAction()) << "the scroll asked for nothing";
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() > 0 && !loadingShown(); }));
    ASSERT_FALSE(heroRequestTypes().empty());
    EXPECT_EQ(HeroEnum_HeroRequestType_Invite, heroRequestTypes().front());
    // The reply still reaches the selected hero, the last of the ten.
    EXPECT_EQ(HeroEnum_WhereIsHeroType_IN_STORE, hero(9)->whereIs);
}

TEST_F(HeroSoulSceneTest, AFailedPageShowsTheReasonAndLetsTheListAskAgain)
{
    HeroSoulScene* screen = openShop(heroes(10));
    ASSERT_NE(nullptr, screen);
    replyWith(kHero, heroReply(HeroEnum_HeroRequestType_ListCandidates, HeroEnum_HeroResulttType_FAIL, "Try later"));
    pressAndAwaitReply([&] { scrollTo(screen, pastTheEnd(screen)); });
    EXPECT_EQ("Try later", toastOver(screen));
    EXPECT_EQ(10u, screen->numberOfCellsInTableView(screen->getHeroList()));
    replyWith(kHero, shopPage(heroes(10, 10)));
    // The failed page added nothing, so this is the same offset as before. It must ask again,
    // which needs the failure to have cleared the wait.
    pressAndAwaitReply([&] { scrollTo(screen, pastTheEnd(screen)); });
    EXPECT_EQ(20u, screen->numberOfCellsInTableView(screen->getHeroList()));
}

TEST_F(HeroSoulSceneTest, GetSoulAsksTheDrawIndexAndOpensTheDrawKeepingItsNewRecord)
{
    HeroSoulScene* screen = openShop(heroes(2));
    ASSERT_NE(nullptr, screen);
    // The reply to the index opens the draw screen, so it is queued under the draw command and not
    // the hero one.
    replyWith(kGodSoul, drawIndex());
    screen->onGetSoulButton(nullptr, 0);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<HeroSoulGetSoul>() != nullptr; }));
    const GodSoulRequest sent = lastRequest<GodSoulRequest>(kGodSoul);
    EXPECT_EQ(GodSoulEnum_RequestType_INDEX, sent.requesttype());
    EXPECT_EQ(GodSoulEnum_InvinationType_LOWER, sent.invinationtype());
    // The flag is sent explicitly as false, so the request names both the kind and the single draw
    // even when it asks for the index.
    EXPECT_TRUE(sent.has_tentimes());
    EXPECT_FALSE(sent.tentimes());
    m_engine.stepFrame();
    // The draw's record is decoded while the shop is still open, and the shop cleans up as it
    // leaves. Its cleaning has to stop at its own list, or the draw screen would open without
    // data.
    ASSERT_NE(nullptr, souls().getHeroSoulIndexAt(0)) << "the shop's leaving keeps the draw's record";
    EXPECT_EQ(11, souls().getHeroSoulIndexAt(0)->starSoul);
}

TEST_F(HeroSoulSceneTest, ARefusedDrawIndexKeepsTheShopWithTheReason)
{
    HeroSoulScene* screen = openShop(heroes(2));
    ASSERT_NE(nullptr, screen);
    // Apart from result and reason this is a complete index, so the shop must check the result
    // before it opens anything.
    GodSoulResponse refused = drawIndex();
    refused.set_resultttype(GodSoulEnum_ResulttType_FAIL);
    refused.set_failreason("Closed today");
    replyWith(kGodSoul, refused);
    pressAndAwaitReply([&] { screen->onGetSoulButton(nullptr, 0); });
    EXPECT_EQ("Closed today", toastOver(screen));
    EXPECT_EQ(screen, mainSceneContent<HeroSoulScene>());
    // The shop stays in use after the refusal, so its list must still be in the holder.
    ASSERT_NE(nullptr, souls().getHeroSoulListAt(0));
}

TEST_F(HeroSoulSceneTest, AReplyOfAnotherCommandIsIgnoredAndATransportErrorEndsTheWait)
{
    HeroSoulScene* screen = openShop(heroes(10));
    ASSERT_NE(nullptr, screen);
    // The envelope carries the store command around a valid recruitment reply. The shop must go by
    // the command, so the hero keeps his place and no toast appears.
    replyWithBytes(kHero, testsupport::okReply(RequestEnum_Command_Store,
                                               testsupport::contentOf(heroReply(HeroEnum_HeroRequestType_Invite,
                                                                                HeroEnum_HeroResulttType_SUCCESS))));
    pressAndAwaitReply([&] { screen->onGetHeroButton(nullptr, 0); });
    EXPECT_EQ(HeroEnum_WhereIsHeroType_OTHER, hero(9)->whereIs);
    EXPECT_TRUE(testsupport::toastsOver(screen).empty());
    // Still waiting: the list asks for nothing.
    scrollTo(screen, pastTheEnd(screen));
    m_engine.stepFrame();
    // The one request is the recruitment. The overlay has gone, but the action is still pending
    // and holds back the pull.
    EXPECT_EQ(1u, requestsOf(kHero));

    // A transport error clears the pending action, so the next pull asks for page 2 as if nothing
    // had happened.
    screen->onExecuteHttpError(-2, "server away");
    m_engine.stepFrame();
    EXPECT_EQ("server away", toastOver(screen));
    replyWith(kHero, shopPage(heroes(10, 10)));
    pressAndAwaitReply([&] { scrollTo(screen, pastTheEnd(screen)); });
    EXPECT_EQ(2, lastRequest<HeroRequest>(kHero).pageno());
}

TEST_F(HeroSoulSceneTest, AQualityWithoutAFrameSendsThePlayerToTheHubOnceOnTheNextFrame)
{
    // The wire cannot carry such a quality; a record changed in the holder can.
    ASSERT_TRUE(souls().decodeHeroSoulDataList(testsupport::contentOf(shopPage({{"a", 0, 1}, {"bad", 0, 1}}))));
    // Qualities 0 to 4 have a frame picture, so 9 has none. This hero is also the last one, which
    // makes him the hero selected on entering.
    hero(1)->quality = 9;
    // The scene is shown directly and not through openShop, because the shop is not expected to
    // stay as the content.
    ScenesManager::shareManage()->showHeroSoulScene();
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
    EXPECT_EQ(0, souls().getHeroSoulListSize()) << "leaving released the shop's record";
}

TEST_F(HeroSoulSceneTest, TheSoulGuideShowsItsTipsAndPointsAtGetSoulAtStepSeven)
{
    struct Case {
        int step;
        bool tip;
        bool mask;
        int stepAfter;
    };
    // Steps 3 to 6 show a tip, with a mask as well at 4 and 5, and leave the step alone. Step 7
    // shows the mask and moves the step to 8, which the draw screen takes up with its own tip. At
    // 8 the shop itself shows nothing.
    for (const Case& c : std::vector<Case>{{3, true, false, 3}, {4, true, true, 4}, {5, true, true, 5}, {6, true, false, 6},
                                           {7, false, true, 8}, {8, false, false, 8}}) {
        SCOPED_TRACE(c.step);
        player().guideType = 6;
        player().guideStep = c.step;
        HeroSoulScene* screen = openShop(heroes(2));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.tip, newestOnRunningScene<TipsGuide>() != nullptr);
        EXPECT_EQ(c.mask, guideMaskShown());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        // Touch has to stay enabled under the guide, or the player could not follow it.
        EXPECT_TRUE(screen->isTouchEnabled());
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
    }
}

TEST_F(HeroSoulSceneTest, TheShopsRecordIsReleasedWhenItLeavesForTheHub)
{
    HeroSoulScene* screen = openShop(heroes(3));
    ASSERT_NE(nullptr, screen);
    ScenesManager::shareManage()->showGameMainScene();
    // The release is checked one frame after the change to the hub, when the shop has left.
    m_engine.stepFrame();
    EXPECT_EQ(0, souls().getHeroSoulListSize());
}

} // namespace
