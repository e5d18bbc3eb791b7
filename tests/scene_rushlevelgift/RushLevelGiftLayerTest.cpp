/*
 * Checks the level-rush gift screen and its items: the row layout, the take button in each gift
 * state, touches on pictures, swipes, and the ways to the neighbouring screens. Two tests fill
 * loose items straight from a decoded index; the others open the screen with showGifts and then
 * inject touches or call its methods. Replies are queued before the action that asks for them.
 * Items and screen share the data manager, whose selectedIndex records the gift last touched.
 */
#include "RushLevelGiftFixture.h"

#include "support/SoundEffects.h"
#include "support/SpritePicture.h"

#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsg.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {
namespace rushlevelgiftlayertest {

using testsupport::TouchInjector;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;
// The states are plain ints because Gift::status is one, so they fit the brace lists of the cases.
constexpr int kNotStart = GeneralActivityEnum_GeneralActivityStatusBuf_NOT_START;
constexpr int kOngoing = GeneralActivityEnum_GeneralActivityStatusBuf_ONGOING;
constexpr int kFinish = GeneralActivityEnum_GeneralActivityStatusBuf_FINISH;

class RushLevelGiftLayerTest : public RushLevelGiftFixture {
protected:
    // The middle of the picture in world coordinates, the point a test taps. Half the content size
    // is a point in the icon's own space, so it has to be converted before use.
    static engine::Point pictureOf(RushLevelGiftItem* gift)
    {
        engine::Sprite* icon = member<engine::Sprite>(gift, "m_Icon");
        const engine::Size& size = icon->getContentSize();
        return icon->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
};

// Five gifts at two to a row need three rows, and row r holds gifts 2r and 2r + 1. Row 1 therefore
// shows gift 2 on the left and gift 3 on the right.
TEST_F(RushLevelGiftLayerTest, FiveGiftsFillThreeRowsTwoToARow)
{
    RushLevelGiftLayer* screen = showGifts(ongoing(5));
    ASSERT_NE(nullptr, screen);
    CUITableView* table = screen->getGiftTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(member<engine::Layer>(screen, "mListBg")->getContentSize(), table->getViewSize());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(430, 220), screen->cellSizeForTable(table));
    for (unsigned int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // A cell filled as the table fills it, wherever the table stands.
        CUITableViewCell* cell = screen->tableCellAtIndex(table, row);
        auto* left = dynamic_cast<RushLevelGiftItem*>(cell->getChildByTag(RushLevelGiftLayer::kLeftGiftTag));
        ASSERT_NE(nullptr, left);
        EXPECT_EQ(engine::Point(25, 2), left->getPosition());
        EXPECT_EQ(static_cast<int>(2 * row), left->getGiftIndex());
        auto* right = dynamic_cast<RushLevelGiftItem*>(cell->getChildByTag(RushLevelGiftLayer::kRightGiftTag));
        // The right place of row 2 would be gift 5, but the list ends at gift 4, so the place must
        // stay empty.
        if (row == 2) {
            EXPECT_EQ(nullptr, right) << "the last row holds one gift";
            continue;
        }
        ASSERT_NE(nullptr, right);
        EXPECT_EQ(engine::Point(230, 2), right->getPosition());
        EXPECT_EQ(labelText(right, "m_Title"), "Gift " + std::to_string(2 * row + 1));
        EXPECT_EQ(labelText(right, "m_TimeDesc"), "deadline " + std::to_string(2 * row + 1));
        // The count sent is the gift's index plus one, so the right gift of row 1, gift 3, shows
        // "4".
        EXPECT_EQ(labelText(right, "m_Count"), std::to_string(2 * row + 2));
    }
    EXPECT_EQ(screen, screen->getTopMenu()->getParent());
    EXPECT_EQ(engine::Point(0, 580), screen->getTopMenu()->getPosition());
    EXPECT_EQ(99, screen->getZOrder());
}

// Completion decides before the status does: a completed gift under way can already be pressed,
// and a taken one reads as taken. The status picks the title only for gifts not completed, and the
// time and limit marks are hidden only before the start.
TEST_F(RushLevelGiftLayerTest, TheTakeButtonFollowsTheGiftsState)
{
    struct Case {
        const char* label;
        Gift gift;
        bool enabled;
        bool highlighted;
        // The control state whose title is compared, matching the state the button is left in:
        // disabled for a locked button, normal for one that can be pressed.
        unsigned int titledState;
        const char* title;
        bool timeShown;
    };
    const unsigned int kDisabled = engine::kControlStateDisabled;
    const unsigned int kNormal = engine::kControlStateNormal;
    const Case cases[] = {
        {"completed and taken", {true, true, kFinish}, false, false, kDisabled, "已领取", true},
        {"completed, not taken", {true, false, kOngoing}, true, true, kNormal, "领取", true},
        {"not started", {false, false, kNotStart}, false, false, kDisabled, "未开始", false},
        {"under way", {false, false, kOngoing}, false, false, kDisabled, "进行中", true},
        {"finished, not reached", {false, false, kFinish}, false, false, kDisabled, "未达成", true},
    };
    std::vector<Gift> gifts;
    // The gifts are sent in the order of the cases, so item i of the index belongs to case i.
    for (const Case& c : cases) gifts.push_back(c.gift);
    showGameFrame();
    ASSERT_TRUE(rushLevel().decodeRushLevelGiftIndex(testsupport::contentOf(indexReply(gifts))));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        RushLevelGiftItem* gift = RushLevelGiftItemNodeLoader::load();
        ASSERT_NE(nullptr, gift);
        gift->updateItemInfo(static_cast<int>(i));
        engine::ControlButton* button = takeButton(gift);
        EXPECT_EQ(c.enabled, button->isEnabled());
        EXPECT_EQ(c.highlighted, button->isHighlighted());
        EXPECT_EQ(c.title, button->getTitleForState(c.titledState));
        EXPECT_EQ(c.timeShown, member<engine::Label>(gift, "m_TimeDesc")->isVisible());
        EXPECT_EQ(c.timeShown, member<engine::Sprite>(gift, "m_Limit")->isVisible());
        const bool ongoingLook = c.gift.status == kOngoing && !c.gift.completed;
        engine::NineSliceSprite* disabledLook = button->getBackgroundSpriteForState(kDisabled);
        // No disabled sprite, or the same one as the normal state, counts as no look of its own.
        // Only a gift under way and not completed must have a separate disabled look.
        EXPECT_EQ(ongoingLook, disabledLook && disabledLook != button->getBackgroundSpriteForState(kNormal));
    }
}

TEST_F(RushLevelGiftLayerTest, AGiftWithoutPictureKeepsTheLayoutsAndAnIndexWithoutGiftChangesNothing)
{
    showGameFrame();
    ASSERT_TRUE(rushLevel().decodeRushLevelGiftIndex(testsupport::contentOf(indexReply(ongoing(1)))));
    RushLevelGiftItem* gift = RushLevelGiftItemNodeLoader::load();
    ASSERT_NE(nullptr, gift);
    // Read before the item is filled, as the picture from the layout is what the update has to
    // leave in place. The index reply sets no picture for the gift.
    const std::string laidOut = testsupport::packagePictureOf(member<engine::Sprite>(gift, "m_Icon"));
    gift->updateItemInfo(0);
    EXPECT_EQ(laidOut, testsupport::packagePictureOf(member<engine::Sprite>(gift, "m_Icon")));
    // The list holds only gift 0, so index 1 is just past its end. The item must keep both its
    // index and its texts.
    gift->updateItemInfo(1);
    EXPECT_EQ(0, gift->getGiftIndex());
    EXPECT_EQ("Gift 0", labelText(gift, "m_Title"));
}

TEST_F(RushLevelGiftLayerTest, ATouchOnAPictureAsksForThatGiftsContentsAndNothingElseDoes)
{
    RushLevelGiftLayer* screen = showGifts(ongoing(5));
    ASSERT_NE(nullptr, screen);
    // The last row moves into view.
    screen->getGiftTable()->setContentOffset(engine::Point(0, 0), false);
    RushLevelGiftItem* last = leftGift(screen, 2);
    ASSERT_NE(nullptr, last);
    const engine::Point lastPicture = pictureOf(last);
    const std::size_t before = server().requestCount();
    // 205 is the distance from the left place at x 25 to the right one at x 230, so this tap falls
    // where a right gift's picture would be. The next one stays in the row but misses the picture.
    TouchInjector::tap(engine::Point(lastPicture.x + 205, lastPicture.y));
    TouchInjector::tap(engine::Point(lastPicture.x + 60, lastPicture.y + 40));
    // The frames run before the counts are compared, so that a request started by either tap has a
    // chance to show.
    m_engine.stepFrames(2);
    EXPECT_EQ(before, server().requestCount()) << "the empty right place and the row beside the picture";
    replyWith(kGift, contentsReply(GiftEnum_GiftResulttType_Success, 2));
    GiftRequest sent;
    const unsigned int sounds = testsupport::effectsPlayedWhile(
        [&] { sent = requestSentBy<GiftRequest>(kGift, [&] { TouchInjector::tap(lastPicture); }); });
    EXPECT_EQ(0u, sounds) << "the contents query plays no sound";
    EXPECT_EQ(GiftEnum_GiftRequestType_DETAIL, sent.requesttype());
    EXPECT_EQ(GiftEnum_GiftType_RUSH, sent.gifttype());
    // The left gift of row 2 has index 2 * 2 = 4. The query carries its gift id, "gift-4", and not
    // the activity's "cfg-4", although the field is named giftcfgid.
    EXPECT_EQ("gift-4", sent.giftcfgid());
    EXPECT_EQ(4, rushLevel().selectedIndex);
}

TEST_F(RushLevelGiftLayerTest, SwipesAreMeasuredAndOpenNothing)
{
    RushLevelGiftLayer* screen = showGifts(ongoing(2));
    ASSERT_NE(nullptr, screen);
    TouchInjector::pressMoveRelease(engine::Point(300, 180), engine::Point(200, 180));
    EXPECT_EQ(RushLevelGiftLayer::Swipe::Left, screen->getLastSwipe());
    TouchInjector::pressMoveRelease(engine::Point(100, 180), engine::Point(200, 180));
    EXPECT_EQ(RushLevelGiftLayer::Swipe::Right, screen->getLastSwipe());
    // The same 100 points to the right as before, but at height 570, count as no swipe. The last
    // result was Right, so None has to come from this gesture.
    TouchInjector::pressMoveRelease(engine::Point(100, 570), engine::Point(200, 570));
    EXPECT_EQ(RushLevelGiftLayer::Swipe::None, screen->getLastSwipe());
    m_engine.stepFrames(2);
    EXPECT_EQ(screen, mainSceneContent<RushLevelGiftLayer>());
}

// The worship screen opens only after its index reply succeeds; a refusal toasts its reason and
// leaves the gift screen in place. The world boss card opens with no reply queued for it here.
TEST_F(RushLevelGiftLayerTest, TheNeighboursOpenTheWorldBossCardAndTheWorshipOnItsGivenIndex)
{
    RushLevelGiftLayer* screen = showGifts(ongoing(2));
    ASSERT_NE(nullptr, screen);
    GeneralActivityResponse refused = giftReply(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, kFail, {},
                                                0, "参拜未开启");
    replyWith(kGeneral, refused);
    const GeneralActivityRequest sent =
        requestSentBy<GeneralActivityRequest>(kGeneral, [&] { screen->requestWorshipNeighbour(); });
    EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, sent.requesttype());
    ASSERT_TRUE(stepUntil([] { return !sceneToasts().empty(); }));
    EXPECT_EQ(std::vector<std::string>{"参拜未开启"}, sceneToasts());
    EXPECT_EQ(screen, mainSceneContent<RushLevelGiftLayer>());

    replyWith(kGeneral, giftReply(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, kSuccess, {}, 1));
    pressAndAwaitReply([&] { screen->requestWorshipNeighbour(); });
    EXPECT_NE(nullptr, waitForContent<WorshipScene>());

    // The worship screen has taken the place of the gift screen, so a new one is opened and the
    // old pointer is not used again. It shows the gifts decoded at the start of the test.
    ScenesManager::shareManage()->showRushLevelGiftScene();
    RushLevelGiftLayer* again = waitForContent<RushLevelGiftLayer>();
    ASSERT_NE(nullptr, again);
    again->showBossNeighbour();
    EXPECT_NE(nullptr, waitForContent<BossIndexScene>());
}

} // namespace rushlevelgiftlayertest
} // namespace
