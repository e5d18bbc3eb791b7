/*
 * Drives the VIP screen from its opening to its rows, gifts and exits, with scripted replies for
 * the VIP, charge and shop commands. The screen asks for its list whenever it enters the stage, so
 * a test scripts the reply first, opens the screen and waits until the reply is handled before it
 * reads anything. Free functions build the list and gift replies, and the fixture's helpers reach
 * into rows, their buttons and their extensions. A handled gift or a new list can replace the
 * drawn rows, so a row is fetched again by its index after such a step.
 */
#include "scene_gamemall/MallFixture.h"

#include "support/ChargeReplies.h"
#include "support/ChildrenOf.h"
#include "support/TitledButton.h"
#include "support/TouchInjector.h"

#include "AppShell/DataInfoFile.h"
#include "Data/VipInfo.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/GameMall/VIPLayer.h"
#include "Scene/GameMall/VipListExtItem.h"
#include "Scene/GameMall/VipListItem.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/base/WeakRef.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "VipService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kVip = RequestEnum_Command_VipService;
constexpr int kCharge = RequestEnum_Command_ChargeService;
// The key under which the texture cache is asked for the picture of sprite id 27001.
constexpr const char* kLevelPicture = "Texture/Common/common_27001.png";

// One gift of a level as the replies carry it. An empty reason stands for none and leaves the
// field unset.
struct Gift {
    int spriteId;
    int count;
    VipEnum_IsCanDraw state;
    const char* reason;
};

// One level "vip-N" of the list, at VIP level N.
VipItem* addLevel(VipResponse& reply, int level, VipEnum_IsCanDraw state, const char* reason = "",
                  const std::vector<Gift>& gifts = {})
{
    VipItem* item = reply.add_vipitem();
    item->set_id("vip-" + std::to_string(level));
    item->set_title("VIP" + std::to_string(level));
    item->set_spriteid(27001);
    item->set_description("VIP" + std::to_string(level) + "每日可领取礼包");
    item->set_iscandraw(state);
    item->set_viplevel(level);
    // Left unset when empty, because a press on the row goes by whether there is a reason.
    if (*reason) item->set_cannotgetreason(reason);
    for (const Gift& gift : gifts) {
        VipGift* added = item->add_vipgift();
        added->set_spriteid(gift.spriteId);
        added->set_count(gift.count);
        added->set_iscandraw(gift.state);
        if (*gift.reason) added->set_cannotgetreason(gift.reason);
    }
    // The item belongs to the reply, so the pointer is good only as long as that reply lives.
    return item;
}

// The VIP list of a player at `level` with the experience given and `levels` levels 1.. that
// can be drawn.
VipResponse vipList(int level, std::int64_t exp, std::int64_t upgradeExp, int levels = 0,
                    VipEnum_VipResultTypeBuf result = VipEnum_VipResultTypeBuf_Success)
{
    VipResponse reply;
    reply.mutable_request()->set_requesttype(VipEnum_VipRequestType_INDEX);
    reply.set_resulttype(result);
    reply.set_level(level);
    reply.set_exp(exp);
    reply.set_upgradeexp(upgradeExp);
    reply.set_upgradedescription("下一级可每日多买体力");
    reply.set_currentvipspriteid(27001);
    reply.set_nextvipspriteid(27001);
    // Level i lands on row i - 1. With the default of 0 a caller adds its own levels, and the
    // first of them becomes row 0.
    for (int i = 1; i <= levels; ++i) addLevel(reply, i, VipEnum_IsCanDraw_CAN);
    return reply;
}

// The answer to a drawn gift: the echoed request type, the result and perhaps a reason, but no
// level or gift data. Whatever changes in the list after it has to come from what the client
// already holds.
VipResponse giftReply(VipEnum_VipRequestType type, VipEnum_VipResultTypeBuf result, const char* reason = "")
{
    VipResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    if (*reason) reply.set_reason(reason);
    return reply;
}

// Adds the VIP screen to the mall's fixture. The opening and row helpers give null when something
// does not come up, and the tests assert on that before going on.
class VIPLayerTest : public MallFixture {
protected:
    // The VIP screen as the mall's button opens it, once its list reply has been handled.
    VIPLayer* openVip(const VipResponse& list)
    {
        replyWith(kVip, list);
        return openVip();
    }
    // Scripts no reply of its own, so it suits a test that has already set one, readable or not.
    VIPLayer* openVip()
    {
        // Counted before the screen is shown, so that a request from an earlier opening in the
        // same test does not end the wait too soon.
        const std::size_t before = requestsOf(kVip);
        ScenesManager::shareManage()->showVIPScene();
        if (!stepUntil([&] { return shownVip() && requestsOf(kVip) > before; })) return nullptr;
        // A request that was sent is not yet a list that was decoded; reading rows before this
        // would show the state ahead of the reply.
        if (!stepUntilRepliesHandled()) return nullptr;
        m_engine.stepFrame();
        return shownVip();
    }
    static VIPLayer* shownVip() { return newestOnRunningScene<VIPLayer>(); }
    // Leaving and entering the stage again asks for the list again.
    void reenter(VIPLayer* screen)
    {
        // Read before the removal, after which the screen has no parent to ask.
        engine::Node* parent = screen->getParent();
        // Holds the screen while it is out of the tree. Without it the removal could free the
        // screen before it is added back.
        engine::Retained<VIPLayer> kept;
        kept = screen;
        screen->removeFromParent();
        parent->addChild(screen);
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }

    static VipListItem* rowItem(VIPLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getList()->cellAtIndex(index);
        // Null both when the table has no cell at the index and when the cell's first child is of
        // another type.
        return cell ? dynamic_cast<VipListItem*>(cell->getFirstChild()) : nullptr;
    }
    static engine::ControlButton* rowButton(VipListItem* row) { return member<engine::ControlButton>(row, "mButton"); }
    static engine::ControlButton* giftButton(VipListItem* row)
    {
        // The level gift's button belongs to the row's extension, unlike the daily gift's button,
        // which is the row's own.
        return member<engine::ControlButton>(row->getExtension(), "m_OnGetGiftButton");
    }
    static std::string titleOf(engine::ControlButton* button)
    {
        auto* title = dynamic_cast<engine::Label*>(button->getTitleLabel());
        return title ? title->getString() : "(no title)";
    }
    static std::string text(const char* key)
    {
        // Looks the wording up by key in the game's own data, so the expectations follow a change
        // of the text.
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    static float offsetY(VIPLayer* screen) { return screen->getList()->getContentOffset().y; }
    // A finger on a row of the list, where no button lies.
    void tapRow(VIPLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getList()->cellAtIndex(index);
        ASSERT_NE(nullptr, cell);
        // The point is given in the cell's own coordinates and turned into world ones, so the tap
        // lands on the row wherever the list has been scrolled to.
        const engine::Point corner = cell->convertToWorldSpace(engine::Point(40.0f, 20.0f));
        testsupport::TouchInjector::tap(corner);
    }
};

// The tap itself must send nothing and show no overlay; the one INDEX request comes from the
// screen as it enters, and it too goes without an overlay.
TEST_F(VIPLayerTest, TheMallsVipButtonOpensTheScreenWhichAsksForItsListWithoutOverlay)
{
    GameMallLayer* mall = openMall();
    ASSERT_NE(nullptr, mall);
    replyWith(kVip, vipList(2, 1500, 3000, 3));
    // Taken after the mall opened, to show that leaving for the VIP screen asks the shop for
    // nothing more.
    const std::size_t shopRequests = requestsOf(kShop);
    tap(testsupport::buttonTitled(mall, "VIP"));
    EXPECT_FALSE(loadingShown()) << "the VIP button sends nothing itself";
    ASSERT_TRUE(stepUntil([&] { return shownVip() && requestsOf(kVip) == 1; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(shopRequests, requestsOf(kShop));
    const VipRequest sent = lastRequest<VipRequest>(kVip);
    EXPECT_EQ(VipEnum_VipRequestType_INDEX, sent.requesttype());
    EXPECT_EQ("", sent.vipitemid());
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    VIPLayer* screen = shownVip();
    // The mall has to be gone from the running scene, not merely covered.
    EXPECT_EQ(nullptr, shownMall());
    EXPECT_EQ(102, screen->getZOrder());
    EXPECT_EQ(10, member<engine::Menu>(screen, "m_OnReturnMenu")->getZOrder());
    EXPECT_EQ(0, engine::TouchDispatcher::instance().getPriority(screen));
    EXPECT_EQ(3, screen->getRowCount());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(screen->getList()));
    EXPECT_EQ(2, screen->getUserVipLevel());
    EXPECT_EQ(VIPLayer::kNoRow, screen->getExpandedRow());
    EXPECT_EQ(engine::Size(444, 140), screen->tableCellSizeForIndex(screen->getList(), 0));
    ASSERT_NE(nullptr, rowItem(screen, 0));
    EXPECT_EQ("VIP1", member<engine::Label>(rowItem(screen, 0), "mTitle")->getString());
    EXPECT_EQ("vip-1", rowItem(screen, 0)->getVipId());
    // Screen y grows upwards, so a higher value for row 0 means that it is drawn above row 1.
    EXPECT_GT(centreOf(rowItem(screen, 0)).y, centreOf(rowItem(screen, 1)).y) << "the list reads from the top";
}

TEST_F(VIPLayerTest, TheHeaderShowsTheExperienceAndItsBarWithoutEverDividingByZero)
{
    // 1500 of 3000 fills half the bar, while 5 of 1000 is only half a percent and hides it. 4000
    // of 3000 is held at 1. With nothing needed, 5 fills the bar and 0 hides it. The last row is
    // past 32 bits, so both numbers have to stay 64 bits wide from the reply to the label.
    const struct {
        std::int64_t exp;
        std::int64_t upgradeExp;
        const char* text;
        bool barShown;
        float scale;
    } cases[] = {
        {1500, 3000, "1500/3000", true, 0.5f},
        {5, 1000, "5/1000", false, 0.0f},
        {4000, 3000, "4000/3000", true, 1.0f},
        {5, 0, "5/0", true, 1.0f},
        {0, 0, "0/0", false, 0.0f},
        {6000000000LL, 9000000000LL, "6000000000/9000000000", true, 2.0f / 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VIPLayer* screen = openVip(vipList(1, c.exp, c.upgradeExp));
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.text, labelText(screen, "m_ExpNeed"));
        EXPECT_EQ(2, member<engine::Label>(screen, "m_ExpNeed")->getZOrder());
        EXPECT_EQ("下一级可每日多买体力", labelText(screen, "m_UpgradeDescription"));
        auto* bar = member<engine::NineSliceSprite>(screen, "m_ExpNeedImageTar");
        EXPECT_EQ(c.barShown, bar->isVisible());
        // A hidden bar's scale is not looked at; the 0 in those rows is only a filler.
        if (c.barShown) {
            EXPECT_FLOAT_EQ(c.scale, bar->getScaleX());
        }
    }
}

TEST_F(VIPLayerTest, TheLevelPicturesComeFromTheSpriteIdsAndTheTopLevelBlanksTheNextOne)
{
    // The id 0 stands for a player with no next level: the sprite stays but has no frame.
    for (const int next : {27001, 0}) {
        SCOPED_TRACE(next);
        VipResponse list = vipList(9, 10, 20);
        list.set_nextvipspriteid(next);
        VIPLayer* screen = openVip(list);
        ASSERT_NE(nullptr, screen);
        // Looked up after the screen has opened and asserted before use, as two missing textures
        // would otherwise compare as equal.
        engine::Texture2D* picture = engine::TextureCache::instance().textureForKey(kLevelPicture);
        ASSERT_NE(nullptr, picture);
        EXPECT_EQ(picture, member<engine::Sprite>(screen, "m_UserVipLevel")->getTexture());
        engine::Sprite* shownNext = member<engine::Sprite>(screen, "m_UserNextVipLevel");
        if (next != 0) {
            EXPECT_EQ(picture, shownNext->getTexture());
        } else {
            EXPECT_EQ(nullptr, shownNext->displayFrame());
        }
    }
}

TEST_F(VIPLayerTest, AnUnreadableListRedrawsTheHeaderFromWhatIsHeldAndARefusedListStillShowsItsRows)
{
    // The header is a good one and only the content cannot be decoded, so this goes past the
    // server error path and fails in the parsing.
    replyWithBytes(kVip, testsupport::okReply(kVip, "not a reply"));
    VIPLayer* screen = openVip();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("0/0", labelText(screen, "m_ExpNeed")) << "nothing held before a good reply";
    EXPECT_FALSE(member<engine::NineSliceSprite>(screen, "m_ExpNeedImageTar")->isVisible());
    EXPECT_EQ(0, screen->getRowCount());

    // The result says Fail, yet the rows and the experience come with it and are expected on the
    // screen.
    replyWith(kVip, vipList(2, 100, 400, 2, VipEnum_VipResultTypeBuf_Fail));
    reenter(screen);
    EXPECT_EQ(2, screen->getRowCount()) << "the result is not read";
    EXPECT_EQ("100/400", labelText(screen, "m_ExpNeed"));

    // An unreadable reply must not clear what the last good one left: still 2 rows and 100/400.
    replyWithBytes(kVip, testsupport::okReply(kVip, "not a reply"));
    reenter(screen);
    EXPECT_EQ(2, screen->getRowCount());
    EXPECT_EQ("100/400", labelText(screen, "m_ExpNeed"));

    // A list without rows leaves the rows as they were.
    replyWith(kVip, vipList(3, 300, 400, 0));
    reenter(screen);
    // The row count follows the new list at once while the old cells stay drawn, so here the two
    // disagree. The level also moves on to 3.
    EXPECT_EQ(0, screen->getRowCount());
    EXPECT_NE(nullptr, rowItem(screen, 0)) << "the drawn rows stay";
    EXPECT_EQ(3, screen->getUserVipLevel());
}

// Follows one list through expanding, collapsing, moving the expansion and meeting the limit. Each
// step starts from the offset the one before it left or set.
TEST_F(VIPLayerTest, ARowTapExpandsItToTheFramesTopAnotherTapCollapsesOrMovesTheExpansionWithinTheLimits)
{
    VIPLayer* screen = openVip(vipList(10, 1, 2, 10));
    ASSERT_NE(nullptr, screen);
    CUITableView* list = screen->getList();
    // Starts from a known offset, since each expected offset below depends on where the list stood
    // before the tap.
    list->setContentOffset(list->minContainerOffset(), false);
    tapRow(screen, 2);
    EXPECT_EQ(2, screen->getExpandedRow());
    // An open row is 140 + 400 = 540 high, the 400 being its extension.
    EXPECT_EQ(engine::Size(444, 540), screen->tableCellSizeForIndex(list, 2));
    // Ten rows with one open are 9 x 140 + 540 = 1800 high. Row 2 starts 280 below the top, at
    // 1520, and 1520 - 960 puts its top at 560 in the frame.
    EXPECT_FLOAT_EQ(-960.0f, offsetY(screen));
    ASSERT_NE(nullptr, rowItem(screen, 2));
    EXPECT_TRUE(rowItem(screen, 2)->getExtension()->isVisible());
    EXPECT_FLOAT_EQ(400.0f, rowItem(screen, 2)->getPosition().y) << "the row moves up over its extension";

    tapRow(screen, 2);
    EXPECT_EQ(VIPLayer::kNoRow, screen->getExpandedRow());
    EXPECT_EQ(engine::Size(444, 140), screen->tableCellSizeForIndex(list, 2));
    // Closed again, the list is 1400 high and row 2's top is at 1120; 1120 - 560 is again 560, so
    // the row keeps its place while the extension goes.
    EXPECT_FLOAT_EQ(-560.0f, offsetY(screen));

    tapRow(screen, 2);
    // Scrolls by hand so that row 5 can be tapped while row 2 is open.
    list->setContentOffset(engine::Point(0.0f, -560.0f), false);
    tapRow(screen, 5);
    EXPECT_EQ(5, screen->getExpandedRow());
    EXPECT_EQ(engine::Size(444, 140), screen->tableCellSizeForIndex(list, 2));
    // The move raises the offset by the extension's height: -560 + 400 = -160. Row 2 closes in the
    // same step, so only one row is ever open.
    EXPECT_FLOAT_EQ(-160.0f, offsetY(screen));

    // Near the end, the move is held at the container's limit.
    list->setContentOffset(engine::Point(0.0f, list->maxContainerOffset().y), false);
    tapRow(screen, 9);
    EXPECT_EQ(9, screen->getExpandedRow());
    // A further 400 from here would go past the container's maximum, so the offset has to stay at
    // it.
    EXPECT_FLOAT_EQ(list->maxContainerOffset().y, offsetY(screen));

    reenter(screen);
    EXPECT_EQ(VIPLayer::kNoRow, screen->getExpandedRow()) << "entering again collapses every row";
}

// The player is at level 3 throughout. A row above that leads to the recharge list whatever its
// state; at or below it, a reason is toasted, and without one the daily gift is asked for, even if
// the state says it was drawn.
TEST_F(VIPLayerTest, TheRowButtonLooksByStateAndLevelAndAPressGoesByLevelThenReason)
{
    enum Press { kRecharge, kToast, kDailyGift };
    const struct {
        const char* name;
        VipEnum_IsCanDraw state;
        int level;
        const char* reason;
        const char* titleKey;
        bool zoom;
        // What the tap is expected to lead to, which decides the branch of the switch below.
        Press press;
    } cases[] = {
        {"can, above", VipEnum_IsCanDraw_CAN, 5, "", "VipListItem_Button_One", true, kRecharge},
        {"cannot, above", VipEnum_IsCanDraw_CANNOT, 5, "", "VipListItem_Button_Two", true, kRecharge},
        {"drawn, with reason", VipEnum_IsCanDraw_HASDRAW, 2, "今日已领取", "VipListItem_Button_One", false, kToast},
        {"drawn, no reason", VipEnum_IsCanDraw_HASDRAW, 3, "", "VipListItem_Button_One", false, kDailyGift},
        {"cannot, below", VipEnum_IsCanDraw_CANNOT, 1, "等级已过", "VipListItem_Button_One", false, kToast},
        {"cannot, own level", VipEnum_IsCanDraw_CANNOT, 3, "", "VipListItem_Button_One", false, kDailyGift},
        {"can, own level", VipEnum_IsCanDraw_CAN, 3, "", "VipListItem_Button_One", true, kDailyGift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This list brings no levels of its own, so the one added next is row 0.
        VipResponse list = vipList(3, 1, 2);
        addLevel(list, c.level, c.state, c.reason);
        VIPLayer* screen = openVip(list);
        ASSERT_NE(nullptr, screen);
        VipListItem* row = rowItem(screen, 0);
        ASSERT_NE(nullptr, row);
        engine::ControlButton* button = rowButton(row);
        EXPECT_EQ(text(c.titleKey), titleOf(button));
        // A missing zoom marks a row with nothing to draw. The button stays enabled all the same,
        // as its press still has to show the reason or ask the server.
        EXPECT_EQ(c.zoom, button->getZoomOnTouchDown());
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(engine::Size(100, 51), button->getPreferredSize());
        EXPECT_EQ(-129, engine::TouchDispatcher::instance().getPriority(button));
        auto* title = dynamic_cast<engine::Label*>(button->getTitleLabel());
        ASSERT_NE(nullptr, title);
        EXPECT_FLOAT_EQ(20.0f, title->getFontSize());
        EXPECT_EQ(engine::Color3B(255, 215, 53), title->getColor());

        // Both replies are scripted whatever the case, so that a press going the wrong way is
        // still answered and shows up in the counts.
        replyWith(kCharge, testsupport::chargeListReply(1));
        replyWith(kVip, giftReply(VipEnum_VipRequestType_GET_VIP_DAILY_GIFT, VipEnum_VipResultTypeBuf_Success));
        // Opening the screen has already sent a VIP request, so the checks compare with these
        // counts and not with zero.
        const std::size_t vipBefore = requestsOf(kVip);
        const std::size_t chargeBefore = requestsOf(kCharge);
        switch (c.press) {
        case kRecharge: {
            const ChargeRequest sent = requestSentBy<ChargeRequest>(kCharge, [&] {
                tap(button);
                // Checked inside the press, while the request is still open; once the reply is
                // handled the overlay is gone.
                EXPECT_TRUE(loadingShown());
                EXPECT_TRUE(row->isRechargeAsked());
            });
            EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, sent.requesttype());
            ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));
            EXPECT_EQ(vipBefore, requestsOf(kVip));
            break;
        }
        case kToast:
            tap(button);
            EXPECT_EQ(std::vector<std::string>{c.reason}, toasts(screen));
            EXPECT_TRUE(nothingSentSince(kVip, vipBefore));
            // A reason ends the press on the client: neither command goes out.
            EXPECT_EQ(chargeBefore, requestsOf(kCharge));
            break;
        case kDailyGift: {
            const VipRequest sent = requestSentBy<VipRequest>(kVip, [&] { tap(button); });
            EXPECT_EQ(VipEnum_VipRequestType_GET_VIP_DAILY_GIFT, sent.requesttype());
            // The gift is asked for by the level's id from the list, not by its row number.
            EXPECT_EQ("vip-" + std::to_string(c.level), sent.vipitemid());
            ASSERT_TRUE(stepUntilRepliesHandled());
            EXPECT_EQ(chargeBefore, requestsOf(kCharge));
            break;
        }
        }
    }
}

TEST_F(VIPLayerTest, ADrawnDailyGiftMarksTheLevelAndRedrawsTheListWhereItStandsARefusalIsToasted)
{
    const struct {
        VipEnum_VipResultTypeBuf result;
        const char* reason;
    } cases[] = {{VipEnum_VipResultTypeBuf_Success, ""}, {VipEnum_VipResultTypeBuf_HAD_GET, "今日已领取"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        VipResponse list = vipList(4, 1, 2);
        // Six levels put level 4, the player's own, on row 3. It has no reason, so a press on it
        // asks for the daily gift.
        for (int level = 1; level <= 6; ++level) addLevel(list, level, VipEnum_IsCanDraw_CAN);
        VIPLayer* screen = openVip(list);
        ASSERT_NE(nullptr, screen);
        // An offset away from the resting places, so that a redraw which jumps back to either end
        // is noticed.
        screen->getList()->setContentOffset(engine::Point(0.0f, -200.0f), false);
        VipListItem* row = rowItem(screen, 3);
        ASSERT_NE(nullptr, row);
        replyWith(kVip, giftReply(VipEnum_VipRequestType_GET_VIP_DAILY_GIFT, c.result, c.reason));
        pressAndAwaitReply([&] { tap(rowButton(row)); });
        // Success turns the held state to HASDRAW and toasts the common message; HAD_GET leaves it
        // at CAN and toasts the server's reason.
        const bool drawn = c.result == VipEnum_VipResultTypeBuf_Success;
        EXPECT_EQ(drawn ? VipEnum_IsCanDraw_HASDRAW : VipEnum_IsCanDraw_CAN, screen->getRowAt(3)->isCanDraw);
        EXPECT_EQ(std::vector<std::string>{drawn ? text("Common_Success_Message") : c.reason}, toasts(screen));
        EXPECT_FLOAT_EQ(-200.0f, offsetY(screen));
        // Fetched again because the redraw may have put a new item in the cell; the row pointer
        // from before the press must not be used here.
        ASSERT_NE(nullptr, rowItem(screen, 3));
        EXPECT_EQ(!drawn, rowButton(rowItem(screen, 3))->getZoomOnTouchDown());
    }
}

// The screen redraws its list while handling an answer that one of its own rows asked for, so the
// code behind that button must not count on its row still being there.
TEST_F(VIPLayerTest, TheLevelGiftOfTheExpandedRowIsDrawnOnceAndItsButtonGoesWhileTheRowThatAskedIsFreed)
{
    VipResponse list = vipList(2, 1, 2);
    // The level's daily gift is already drawn while its level gift can be had: the two states are
    // kept apart.
    addLevel(list, 2, VipEnum_IsCanDraw_HASDRAW, "", {{23001, 5, VipEnum_IsCanDraw_CAN, ""}});
    VIPLayer* screen = openVip(list);
    ASSERT_NE(nullptr, screen);
    tapRow(screen, 0);
    VipListItem* row = rowItem(screen, 0);
    ASSERT_NE(nullptr, row);
    engine::ControlButton* gift = giftButton(row);
    EXPECT_TRUE(gift->isVisible());
    EXPECT_EQ(-129, engine::TouchDispatcher::instance().getPriority(gift));
    EXPECT_TRUE(member<engine::ControlButton>(row, "m_BoxImage")->isVisible());

    // Watches the row without keeping it alive, so it reads null once the row is freed. From the
    // redraw on, neither row nor gift may be touched.
    engine::WeakRef<VipListItem> asked(row);
    replyWith(kVip, giftReply(VipEnum_VipRequestType_GET_VIP_LEVEL_GIFT, VipEnum_VipResultTypeBuf_Success));
    const VipRequest sent = requestSentBy<VipRequest>(kVip, [&] { tap(gift); });
    EXPECT_EQ(VipEnum_VipRequestType_GET_VIP_LEVEL_GIFT, sent.requesttype());
    EXPECT_EQ("vip-2", sent.vipitemid());
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, asked.get()) << "the redraw made the row anew";
    const VipExitInfo* first = screen->getRowAt(0)->getGiftAt(0);
    EXPECT_EQ(VipEnum_IsCanDraw_HASDRAW, first->isCanDraw);
    // The reply brought no gift data, so this text and the state were written on the client. With
    // a reason in place, the same gift is not asked for again.
    EXPECT_EQ("已经领取", first->canNotGetReason);
    EXPECT_EQ(std::vector<std::string>{text("Common_Success_Message")}, toasts(screen));
    VipListItem* redrawn = rowItem(screen, 0);
    ASSERT_NE(nullptr, redrawn);
    EXPECT_TRUE(redrawn->getExtension()->isVisible()) << "the row stays expanded";
    EXPECT_FALSE(giftButton(redrawn)->isVisible());
    EXPECT_FALSE(member<engine::ControlButton>(redrawn, "m_BoxImage")->isVisible());

    // A refused level gift is toasted; a gift with a reason is not asked for.
    VipResponse refusedList = vipList(2, 1, 2);
    // This time the gift is refused, so its state has to stay at CAN and leave it open to another
    // try.
    addLevel(refusedList, 2, VipEnum_IsCanDraw_CAN, "", {{23001, 5, VipEnum_IsCanDraw_CAN, ""}});
    screen = openVip(refusedList);
    ASSERT_NE(nullptr, screen);
    tapRow(screen, 0);
    replyWith(kVip, giftReply(VipEnum_VipRequestType_GET_VIP_LEVEL_GIFT, VipEnum_VipResultTypeBuf_Fail, "礼包已领完"));
    pressAndAwaitReply([&] { tap(giftButton(rowItem(screen, 0))); });
    EXPECT_EQ(std::vector<std::string>{"礼包已领完"}, toasts(screen));
    EXPECT_EQ(VipEnum_IsCanDraw_CAN, screen->getRowAt(0)->getGiftAt(0)->isCanDraw);
}

// The rows here are built straight from the loader and never join the list, which lets each case
// choose its gifts and have the extension open from the start.
TEST_F(VIPLayerTest, TheExtensionShowsUpToThreeGiftsAndTheDescription)
{
    VIPLayer* screen = openVip(vipList(1, 1, 2));
    ASSERT_NE(nullptr, screen);
    // The first gift has a reason and the others can be drawn. Only the first one's state counts
    // for the gift button, so it stays hidden in each case.
    const std::vector<Gift> four = {{23001, 5, VipEnum_IsCanDraw_CANNOT, "需要VIP3"},
                                    {25001, 2, VipEnum_IsCanDraw_CAN, ""},
                                    {20001, 1, VipEnum_IsCanDraw_CAN, ""},
                                    {27001, 9, VipEnum_IsCanDraw_CAN, ""}};
    const struct {
        int gifts;
        int shownSlots;
        bool giftButton;
    } cases[] = {{0, 0, false}, {2, 2, false}, {4, 3, false}};
    // With no gifts all slots are hidden, two gifts fill two slots, and of four only the first
    // three are shown.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gifts);
        VipResponse source;
        VipItem* level = addLevel(source, 3, VipEnum_IsCanDraw_CANNOT, "",
                                  std::vector<Gift>(four.begin(), four.begin() + c.gifts));
        VipInfo* info = VipInfo::create(*level);
        ASSERT_NE(nullptr, info);
        VipListItem* row = VipListItemNodeLoader::load();
        ASSERT_NE(nullptr, row);
        // The row needs its screen: the reason's toast below is looked for over that screen.
        row->setVipSceneLayer(screen);
        row->updateItemInfo(info, 0, true);
        VipListExtItem* extension = row->getExtension();
        ASSERT_TRUE(extension->isVisible());
        for (int slot = 1; slot <= 3; ++slot) {
            SCOPED_TRACE(slot);
            const bool shown = slot <= c.shownSlots;
            const std::string index = std::to_string(slot);
            EXPECT_EQ(shown, member<engine::Sprite>(extension, ("m_GetGoods" + index).c_str())->isVisible());
            EXPECT_EQ(shown, member<engine::Sprite>(extension, ("m_GetGoodsBG" + index).c_str())->isVisible());
            engine::Label* count = member<engine::Label>(extension, ("m_GetGoodsCount" + index).c_str());
            EXPECT_EQ(shown, count->isVisible());
            if (shown) {
                // Slots are numbered from 1 and the gifts from 0, so slot 1 shows the count 5 of
                // four[0].
                EXPECT_EQ(std::to_string(four[slot - 1].count), count->getString());
            }
        }
        EXPECT_EQ(c.giftButton, giftButton(row)->isVisible());
        EXPECT_FALSE(member<engine::ControlButton>(row, "m_BoxImage")->isVisible());
        EXPECT_FALSE(member<engine::ControlButton>(row, "m_BoxImage")->isEnabled());
        ASSERT_NE(nullptr, extension->getDescriptionLabel());
        EXPECT_EQ("VIP3每日可领取礼包", extension->getDescriptionLabel()->getString());
        ASSERT_NE(nullptr, extension->getDescriptionList());
        // The description's cell is as large as its label, so the scrolled area grows with the
        // text.
        EXPECT_EQ(extension->getDescriptionLabel()->getContentSize(),
                  extension->cellSizeForTable(extension->getDescriptionList()));

        // The first gift's reason is shown instead of asking for it.
        const std::size_t before = requestsOf(kVip);
        // Called directly because the gift button is hidden and the box disabled, so no tap would
        // reach the handler.
        row->onButtonPressed2(nullptr, engine::kControlEventTouchDown);
        if (c.gifts > 0) {
            EXPECT_EQ(std::vector<std::string>{"需要VIP3"}, toasts(screen));
            EXPECT_TRUE(nothingSentSince(kVip, before));
        } else {
            ASSERT_TRUE(stepUntilRepliesHandled());
        }
        // The same screen serves each case, and a toast left here would be counted in the next
        // one's list.
        for (PopTipsView* toast : testsupport::childrenOf<PopTipsView>(screen)) toast->removeFromParent();
    }
}

// Both ways out first ask the server and change the scene only on a good reply; until then the
// screen remembers which list it is waiting for.
TEST_F(VIPLayerTest, RechargeAndReturnLeadToTheRechargeListAndTheMallAndFailuresShowAMessageBox)
{
    VIPLayer* screen = openVip(vipList(1, 1, 2, 1));
    ASSERT_NE(nullptr, screen);
    replyWith(kCharge, testsupport::chargeListReply(1));
    pressAndAwaitReply([&] {
        tap(testsupport::buttonTitled(screen, "充值"));
        // Read inside the press, before the reply can be handled.
        EXPECT_EQ(VIPLayer::kChargeList, screen->getPendingRequest());
    });
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<ChargeLayer>() != nullptr; }));

    // The charge list has taken the stage, so the old pointer is dropped and the screen is opened
    // anew with the VIP reply scripted earlier.
    screen = openVip();
    ASSERT_NE(nullptr, screen);
    replyWith(kShop, page(0, 1, 2));
    tap(member<engine::MenuItemImage>(screen, "m_OnReturnPressed"));
    EXPECT_EQ(VIPLayer::kShopList, screen->getPendingRequest());
    ASSERT_TRUE(stepUntil([] { return shownMall() != nullptr; }));
    const ShopRequest sent = lastRequest<ShopRequest>(kShop);
    // The mall is asked for from its start: category 0, page 1.
    EXPECT_EQ(0, sent.shopitemtype());
    EXPECT_EQ(1, sent.pageno());

    // A refused charge list, another command and a server error keep the screen.
    screen = openVip();
    ASSERT_NE(nullptr, screen);
    ChargeResponse refused = testsupport::chargeListReply(1);
    // The content is still a full, readable charge list; only the result refuses it, so here,
    // unlike for the VIP list, the result has to be read.
    refused.set_chargeresulttype(ChargeEnum_ChargeResultTypeBuf_FAIL);
    for (const std::string& reply : {testsupport::okReply(kCharge, testsupport::contentOf(refused)),
                                     otherCommand(testsupport::chargeListReply(1)), serverError(kCharge)}) {
        replyWithBytes(kCharge, reply);
        pressAndAwaitReply([&] { tap(testsupport::buttonTitled(screen, "充值")); });
        // The same pointer as before means that the screen was kept, not closed and built again.
        EXPECT_EQ(screen, shownVip());
    }
    // The server error comes last in the loop, so the box it raises is looked for once the loop is
    // over.
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
}

} // namespace
