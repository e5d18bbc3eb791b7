/*
 * Exercises the zone list pop-up against a scripted server: its two last played rows, its table of
 * all zones, the ways to close it and the login request that choosing a zone sends. The usual path
 * is haveZones for the data, replyWith for the coming answer, open() for the pop-up, a tap, then
 * stepping until the answer is in. A confirmed login must replace the list with an enter-game
 * layer and store the account; a refused one must ask the host for its login view. Zones, replies
 * and the stored account outlive a single pass, so looping tests set them again for each case.
 */
#include "LoginFixture.h"

#include "support/CatchingLayer.h"
#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/Login/ZoneListItem.h"
#include "Scene/Login/ZoneListLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"

#include <string>
#include <vector>

using testsupport::TouchInjector;

namespace {

constexpr LoginEnum_ZoneStatusType HOT = LoginEnum_ZoneStatusType_HOT;
constexpr LoginEnum_ZoneStatusType RECOMANDED = LoginEnum_ZoneStatusType_RECOMANDED;
constexpr LoginEnum_ZoneStatusType NEW = LoginEnum_ZoneStatusType_NEW;

class ZoneListLayerTest : public LoginFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first because loggedIn() works on what it provides. Every
        // test here thus starts with a player already logged in.
        LoginFixture::SetUp();
        loggedIn();
    }

    // The zone list as the enter-game layer opens it, with its children lifted.
    ZoneListLayer* open()
    {
        navigator()->showZoneListLayer();
        // The frame is stepped before the look-up so that the list is in place when topPopup
        // searches for it. The result is null when the top pop-up is of another type, so callers
        // assert on it.
        m_engine.stepFrame();
        return topPopup<ZoneListLayer>();
    }
    static ZoneListItem* itemOf(CUITableView* table, unsigned int idx)
    {
        // Null comes back both for a row without a cell and for a cell whose child with tag 1 is
        // not a ZoneListItem; one null check in the caller covers both.
        CUITableViewCell* cell = table->cellAtIndex(idx);
        return cell ? dynamic_cast<ZoneListItem*>(cell->getChildByTag(1)) : nullptr;
    }
    // The middle of a table row, in the window.
    static engine::Point rowCentre(CUITableView* table, unsigned int idx)
    {
        // The index must name a row that has a cell, as the cell is used without a null check. Its
        // position is given in the space of its parent, so the parent does the conversion to
        // window coordinates, after half an item's width and height has been added to reach the
        // middle.
        CUITableViewCell* cell = table->cellAtIndex(idx);
        const engine::Point corner = cell->getPosition();
        return cell->getParent()->convertToWorldSpace(
            engine::Point(corner.x + ZoneListItem::kWidth / 2, corner.y + ZoneListItem::kHeight / 2));
    }

    // The four entries cover one, two and no badges, and the pair {NEW, HOT} puts NEW first where
    // zone 2 has it second. Ids start at 1 and table rows at 0, so row 2 is zone 3.
    const std::vector<ZoneEntry> m_allZones = {{1, "一区", {HOT}}, {2, "二区", {RECOMANDED, NEW}},
                                               {3, "三区", {NEW, HOT}}, {4, "四区", {}}};
};

TEST_F(ZoneListLayerTest, TheLastPlayedRowsShowAsManyZonesAsWerePlayedWithBothBadges)
{
    struct Case {
        std::vector<ZoneEntry> lastZones;
        std::vector<std::string> names;      // "" for a hidden name
        std::vector<std::string> badges;     // row 0 first, second, row 1 first, second
        std::vector<bool> backgrounds;
    };
    // Zone 3 is given {HOT} here but {NEW, HOT} in m_allZones. The expected single ZT_BaoMan.png
    // proves that a last played row takes its badges from its own entry and not from the full
    // list.
    const std::vector<Case> cases = {
        {{}, {"", ""}, {"hidden", "hidden", "hidden", "hidden"}, {false, false}},
        {{{2, "二区", {RECOMANDED, NEW}}}, {"二区", ""}, {"ZT_TuiJian.png", "ZT_XinFu.png", "hidden", "hidden"}, {true, false}},
        {{{3, "三区", {HOT}}, {4, "四区", {}}}, {"三区", "四区"}, {"ZT_BaoMan.png", "hidden", "hidden", "hidden"}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastZones.size());
        // A fatal failure inside a helper returns from that helper alone; the macro makes it end
        // the test too, before the list is opened on incomplete data.
        ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, c.lastZones));
        ZoneListLayer* zones = open();
        ASSERT_NE(nullptr, zones);
        std::vector<std::string> names;
        for (const char* name : {"m_Name0", "m_Name1"}) {
            auto* label = member<engine::Label>(zones, name);
            // A hidden label counts as "" whatever text it still holds, so leftover text in an
            // unused row does not matter.
            names.push_back(label->isVisible() ? label->getString() : "");
        }
        EXPECT_EQ(c.names, names);
        std::vector<std::string> badges;
        for (const char* name : {"m_Status00", "m_Status01", "m_Status10", "m_Status11"}) {
            badges.push_back(pictureOf(member<engine::Sprite>(zones, name)));
        }
        EXPECT_EQ(c.badges, badges);
        EXPECT_EQ(c.backgrounds, (std::vector<bool>{member<engine::Sprite>(zones, "m_BG0")->isVisible(),
                                                    member<engine::Sprite>(zones, "m_BG1")->isVisible()}));
        // The table lists every zone whatever was played.
        EXPECT_EQ(m_allZones.size(), zones->numberOfCellsInTableView(zones->getTableView()));
        // The list is taken down before the next case; otherwise topPopup could find this one
        // instead of the list built from the new zones.
        navigator()->removeSubLayer(zones);
        m_engine.stepFrame();
    }
}

TEST_F(ZoneListLayerTest, TableRowsShowTheListBadgesFiftyFivePointsApart)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {}));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    CUITableView* table = zones->getTableView();
    // The picture for NEW depends on its place: zone 2 has it second and shows ZT_XinKai.png, zone
    // 3 has it first and shows ZT_XinFu.png. The last played rows differ, since they show
    // ZT_XinFu.png for NEW in second place as well. HOT gives ZT_BaoMan.png in either place.
    const std::vector<std::vector<std::string>> expected = {
        {"一区", "ZT_BaoMan.png", "hidden"},
        {"二区", "ZT_TuiJian.png", "ZT_XinKai.png"},
        {"三区", "ZT_XinFu.png", "ZT_BaoMan.png"},
        {"四区", "hidden", "hidden"},
    };
    for (unsigned int idx = 0; idx < expected.size(); ++idx) {
        SCOPED_TRACE(idx);
        ZoneListItem* item = itemOf(table, idx);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(engine::Size(300, 50), item->getContentSize());
        EXPECT_EQ(expected[idx], (std::vector<std::string>{item->getNameLabel()->getString(),
                                                           pictureOf(item->getFirstBadge()),
                                                           pictureOf(item->getSecondBadge())}));
    }
    // The absolute difference leaves open whether the rows are laid out upwards or downwards. With
    // items 50 high, a step of 55 leaves a gap of 5 points.
    EXPECT_FLOAT_EQ(55.0f, std::abs(table->cellAtIndex(1)->getPosition().y - table->cellAtIndex(0)->getPosition().y));
    // The table takes the place and size of its frame.
    auto* frame = member<engine::Node>(zones, "m_BG");
    EXPECT_EQ(frame->getContentSize(), table->getViewSize());
    EXPECT_EQ(frame->getPosition(), table->getPosition());
}

TEST_F(ZoneListLayerTest, ATouchOutsideClosesTheListAndGoesNoFurther)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{1, "一区", {HOT}}}));
    // This layer goes into the scene before the list and counts the touches that reach it. A count
    // of 0 after the tap shows that the list kept the touch that closed it.
    testsupport::CatchingLayer* beneath = testsupport::CatchingLayer::create();
    scene()->addChild(beneath);
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    // Closing drops the parent's reference, so the test holds its own to be able to ask for the
    // parent afterwards. The checks from here on are EXPECTs, which do not return early, so the
    // release at the end is reached.
    zones->retain();
    TouchInjector::tap(engine::Point(240, 700));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, zones->getParent());
    EXPECT_EQ(0, beneath->touches());
    EXPECT_EQ(0u, server().requestCount());
    zones->release();
}

TEST_F(ZoneListLayerTest, TheReturnItemClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {}));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    // The table and the menu are served one priority ahead of the pop-up.
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    EXPECT_EQ(zones->getTouchPriority() - 1, dispatcher.getPriority(zones->getTableView()));
    EXPECT_EQ(zones->getTouchPriority() - 1, dispatcher.getPriority(member<engine::Menu>(zones, "m_Menu")));
    // Held across the closing tap for the later getParent() call, and given back at the end.
    zones->retain();
    tap(member<engine::MenuItemImage>(zones, "m_ReturnMenuItem"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, zones->getParent());
    EXPECT_EQ(0u, server().requestCount());
    zones->release();
}

TEST_F(ZoneListLayerTest, AnEmptyLastPlayedRowSendsNothing)
{
    // With one zone played, row 0 is filled and row 1 is empty; the tap below goes to the
    // background of that empty row.
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{3, "三区", {NEW}}}));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    tap(member<engine::Sprite>(zones, "m_BG1"));
    // Several frames pass so that a request sent by mistake would have reached the server before
    // the count is read.
    m_engine.stepFrames(3);
    EXPECT_FALSE(loading());
    EXPECT_EQ(0u, server().requestCount());
    EXPECT_EQ(zones, topPopup<ZoneListLayer>());
}

TEST_F(ZoneListLayerTest, WhereTheRowsOverlapOneTouchChoosesTheFirstOnly)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{3, "三区", {}}, {4, "四区", {}}}));
    // A refused login keeps the enter-game layer from opening, which leaves the number of requests
    // and the zone id as the sole outcome to check.
    replyWith(RequestEnum_Command_Login, loginReply(LoginEnum_LoginResulttType_FAIL));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    auto* second = member<engine::Sprite>(zones, "m_BG1");
    // The second background is moved onto the first, so a single tap at its middle hits both rows.
    // Zone 3 in row 0 must win over zone 4 in row 1.
    second->setPosition(member<engine::Sprite>(zones, "m_BG0")->getPosition());
    tap(second);
    ASSERT_TRUE(stepUntilAnswered());
    // Frames beyond the first answer let a second request, had the other row reacted too, show up
    // in the count.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, server().requestCount());
    EXPECT_EQ(3, lastRequest<LoginRequest>(RequestEnum_Command_Login).zoneid());
}

TEST_F(ZoneListLayerTest, ChoosingAZoneSendsItsIdAndTheConfirmedOneOpensAFreshEnterGameLayer)
{
    struct Case {
        const char* how;
        LoginEnum_LoginResulttType result;
        bool confirmed;
    };
    const std::vector<Case> cases = {
        {"row", LoginEnum_LoginResulttType_SUCCESS, true},
        {"table", LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true},
        {"row", LoginEnum_LoginResulttType_FAIL, false},
        {"table", LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.result));
        // The stored account is emptied in each pass; otherwise the values saved by a confirmed
        // case would still be there when a refused case expects five empty strings.
        UserData::saveAccountData("", "", "", "", "");
        ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{2, "二区", {RECOMANDED}}}));
        // The reply brings the chosen zone as the last played.
        replyWith(RequestEnum_Command_Login, loginReply(c.result, m_allZones, {{3, "三区", {NEW}}}));
        ZoneListLayer* zones = open();
        ASSERT_NE(nullptr, zones);
        // The returned list is dropped on purpose: host calls made up to here must not mix with
        // those checked after the reply.
        hostCalls();
        // A tap on the first last played row chooses zone 2, the one entry given to haveZones. The
        // table tap goes to row index 2, which holds zone 3.
        const int expectedZone = std::string(c.how) == "row" ? 2 : 3;
        if (std::string(c.how) == "row") {
            tap(member<engine::Sprite>(zones, "m_BG0"));
        } else {
            TouchInjector::tap(rowCentre(zones->getTableView(), 2));
        }
        EXPECT_TRUE(loading());
        ASSERT_TRUE(stepUntilAnswered());
        const LoginRequest request = lastRequest<LoginRequest>(RequestEnum_Command_Login);
        EXPECT_EQ(LoginEnum_LoginRequestType_SELECT_ZONE, request.requesttype());
        EXPECT_EQ(expectedZone, request.zoneid());
        EXPECT_EQ("10086", request.userid());
        EXPECT_EQ("token-1", request.token());
        EXPECT_FALSE(request.isiphone());
        m_engine.stepFrame();
        if (c.confirmed) {
            AutoLoginLayer* enter = shownOnLoginBackground<AutoLoginLayer>();
            ASSERT_NE(nullptr, enter);
            // Zone 3 is expected even when zone 2 was tapped: the name comes from the last played
            // zone in the reply, not from the row chosen.
            EXPECT_EQ("三区", member<engine::Label>(enter, "m_AreaName")->getString());
            EXPECT_EQ(enter, navigator()->getAutoLoginLayer());
            EXPECT_EQ((std::vector<std::string>{"player", "token-1", "10086", "oid-1", "sid-1"}), storedAccount());
            EXPECT_TRUE(hostCalls().empty());
            // Back to a plain scene for the next case.
            m_engine.runScene(engine::Scene::create());
        } else {
            EXPECT_EQ(nullptr, shownOnLoginBackground<AutoLoginLayer>());
            // A refused login makes exactly one host call, and the account emptied at the start of
            // the pass stays empty.
            EXPECT_EQ((std::vector<std::string>{"showLoginView"}), hostCalls());
            EXPECT_EQ((std::vector<std::string>{"", "", "", "", ""}), storedAccount());
            navigator()->removeSubLayer(zones);
            m_engine.stepFrame();
        }
    }
}

TEST_F(ZoneListLayerTest, AReplyOfAnotherServiceIsIgnoredAndAFailureIsShown)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{2, "二区", {}}}));
    // The login reply arrives under another command's header.
    replyWithBytes(RequestEnum_Command_Login,
                   testsupport::okReply(RequestEnum_Command_Hero,
                                        loginReply(LoginEnum_LoginResulttType_SUCCESS).SerializeAsString()));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    hostCalls();
    tap(member<engine::Sprite>(zones, "m_BG0"));
    ASSERT_TRUE(stepUntilAnswered());
    m_engine.stepFrame();
    EXPECT_EQ(zones, topPopup<ZoneListLayer>());
    EXPECT_EQ(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    EXPECT_TRUE(hostCalls().empty());

    testsupport::ScriptedReply broken;
    broken.status = 500;
    server().setReply(broken);
    // The same row is tapped again, which also shows that the ignored reply left the list able to
    // send.
    tap(member<engine::Sprite>(zones, "m_BG0"));
    ASSERT_TRUE(stepUntilAnswered());
    WindowsTips* box = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, box);
    // Just the status in brackets is looked for, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(std::string::npos, box->getMessageLabel()->getString().find("(500)"));
}

TEST_F(ZoneListLayerTest, ItsTipsBoxShowsTheTextOverTheList)
{
    ASSERT_NO_FATAL_FAILURE(haveZones(m_allZones, {{2, "二区", {}}}));
    ZoneListLayer* zones = open();
    ASSERT_NE(nullptr, zones);
    zones->showTips("服务器维护中");
    WindowsTips* box = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("服务器维护中", box->getMessageLabel()->getString());
}

} // namespace
