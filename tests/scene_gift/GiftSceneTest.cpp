/*
 * Plays the gift list from opening to return: rows and their looks, taking a gift, asking for its
 * details, refusals, errors, the code entry and the guide. Most tests decode a list straight into
 * the data manager, show the screen and wait for the rows to settle, so the gift requests counted
 * afterwards come from taps. An accepted take is a chain of two requests, the take and then a
 * fresh list, and the goods box appears after the second. Replies for the whole chain must
 * therefore be stored before the first tap.
 */
#include "GiftFixture.h"

#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Gift/GiftCdKeyScene.h"
#include "Scene/Gift/GiftListItem.h"
#include "Scene/Gift/GiftScene.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace giftscenetest {

constexpr auto kGet = GiftEnum_GiftRequestType_Get;
constexpr auto kTake = GiftEnum_GiftRequestType_Take;
constexpr auto kDetail = GiftEnum_GiftRequestType_DETAIL;
constexpr auto kCompleted = GiftEnum_GiftStatus_Completed;
constexpr auto kOngoing = GiftEnum_GiftStatus_Ongoing;

class GiftSceneTest : public GiftFixture {
protected:
    // The gift screen as the more menu opens it, over a decoded list.
    GiftScene* openGifts(const std::vector<Gift>& gifts)
    {
        // Fills the list without a server request, so the count of gift requests is still 0 when
        // the screen opens. Later checks on totals depend on that.
        EXPECT_TRUE(giftData().decodeGiftListProtoData(testsupport::contentOf(reply(kGet, gifts))));
        ScenesManager::shareManage()->showGiftScene();
        GiftScene* screen = waitForContent<GiftScene>();
        // The rows slide in first; the list takes touches once they are in.
        if (screen) {
            // A tap before the rows have settled would be lost, and the wait for its request would
            // then fail.
            EXPECT_TRUE(stepUntil([&] { return !screen->getGiftTable()->isShowInPending(); }));
        }
        return screen;
    }
    static GiftListItem* rowAt(GiftScene* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getGiftTable()->cellAtIndex(index);
        // Null when the table has no cell at the index or the cell's first child isn't a gift row;
        // tapInWorld reports such a null as a failure.
        return cell ? dynamic_cast<GiftListItem*>(cell->getFirstChild()) : nullptr;
    }
    // Taps a row and waits until the request it sends has been answered.
    void tapRow(GiftScene* screen, unsigned int index)
    {
        // Counted before the tap, so the wait works however many requests earlier taps have sent.
        const std::size_t before = requestsOf(kGift);
        tapInWorld(rowAt(screen, index));
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kGift) > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        // One more frame lets the screen act on the reply. After an accepted take this is where
        // the list request can go out, so callers wait separately for its answer.
        m_engine.stepFrame();
    }
    // Checks compare texture pointers, which relies on the cache giving the same texture for the
    // same path.
    static engine::Texture2D* texture(const char* path) { return engine::TextureCache::instance().addImage(path); }
    static CommonGetGoodsTips* goodsBox() { return newestOnRunningScene<CommonGetGoodsTips>(); }
    // The menu item the layout places at the point: the code button, the return.
    static engine::Node* menuItemAt(GiftScene* screen, const engine::Point& place)
    {
        for (engine::Node* child : screen->getChildren()) {
            auto* menu = dynamic_cast<engine::Menu*>(child);
            // The position is compared exactly, so a moved button makes this return null. Menus
            // without items are passed over.
            if (menu && menu->getFirstChild() && menu->getFirstChild()->getPosition() == place) return menu->getFirstChild();
        }
        return nullptr;
    }
};

TEST_F(GiftSceneTest, ARowShowsItsGiftAndTellsAGiftUnderWayFromOneReady)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}, {"等级礼包", kOngoing}});
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getGiftTable()));
    // The cell is 103 high while the background below is 101; the row sits 2 up, and 2 + 101 fills
    // the cell.
    EXPECT_EQ(engine::Size(436, 103), screen->cellSizeForTable(screen->getGiftTable()));
    struct Case {
        unsigned int index;
        const char* name;
        const char* badge;
        const char* background;
    };
    for (const Case& c : {Case{0, "新手礼包", GiftListItem::kCompletedBadge, GiftListItem::kCompletedBackground},
                          Case{1, "等级礼包", GiftListItem::kOngoingBadge, GiftListItem::kOngoingBackground}}) {
        SCOPED_TRACE(c.name);
        GiftListItem* row = rowAt(screen, c.index);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(c.name, labelText(row, "m_GiftContent"));
        EXPECT_EQ(std::string("condition of ") + c.name, labelText(row, "m_GiftCondition"));
        EXPECT_EQ(std::string("progress of ") + c.name, labelText(row, "m_GiftProgress"));
        // Badge and background both depend on the status: the gift at index 0 is completed, the
        // one at index 1 ongoing.
        EXPECT_EQ(texture(c.badge), member<engine::Sprite>(row, "m_GiftStatusIcon")->getTexture());
        auto* background = member<engine::NineSliceSprite>(row, "m_GiftBG");
        EXPECT_EQ(texture(c.background), background->getSpriteFrame()->getTexture());
        EXPECT_EQ(engine::Size(436, 101), background->getContentSize());
        EXPECT_EQ(engine::Point(0, 2), row->getPosition());
    }
    // The list keeps the table's own order: the first gift is the lowest row.
    EXPECT_LT(centreOf(screen->getGiftTable()->cellAtIndex(0)).y, centreOf(screen->getGiftTable()->cellAtIndex(1)).y);
}

TEST_F(GiftSceneTest, ATapTakesAReadyGiftOrAsksWhatOneUnderWayGivesWithoutTheGiftsId)
{
    // Different gift types on the two rows show that the request carries the type of the row
    // tapped, not a fixed one.
    GiftScene* screen = openGifts({{"新手礼包", kCompleted, GiftEnum_GiftType_BEGINNER}, {"等级礼包", kOngoing, GiftEnum_GiftType_LEVEL}});
    ASSERT_NE(nullptr, screen);
    // Refusals keep the list as it is. An accepted take would fetch a new one and the second row
    // might no longer be there.
    answerGift(kTake, refusal(kTake, "背包已满"));
    answerGift(kDetail, refusal(kDetail, "暂无详情"));
    struct Case {
        unsigned int index;
        GiftEnum_GiftRequestType type;
        GiftEnum_GiftType giftType;
        const char* reason;
    };
    for (const Case& c : {Case{0, kTake, GiftEnum_GiftType_BEGINNER, "背包已满"}, Case{1, kDetail, GiftEnum_GiftType_LEVEL, "暂无详情"}}) {
        SCOPED_TRACE(c.index);
        const GiftRequest sent = requestSentBy<GiftRequest>(kGift, [&] { tapInWorld(rowAt(screen, c.index)); });
        EXPECT_EQ(c.type, sent.requesttype());
        EXPECT_EQ(c.giftType, sent.gifttype());
        // The key is present but empty, which differs from leaving it out as happens with the
        // gift's id on the next lines.
        EXPECT_TRUE(sent.has_keyid());
        EXPECT_EQ("", sent.keyid());
        EXPECT_FALSE(sent.has_giftcfgid());
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        ASSERT_FALSE(sceneToasts().empty());
        // The toast of the first pass may still be showing in the second, so the newest is
        // compared instead of the whole list.
        EXPECT_EQ(c.reason, sceneToasts().back());
    }
}

TEST_F(GiftSceneTest, ATakeAcceptedAsksForTheListOnceOnTheNextFrameAndThenShowsWhatItGave)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}, {"等级礼包", kOngoing}});
    ASSERT_NE(nullptr, screen);
    answerGift(kTake, detail(kTake, 2));
    // The new list lacks the gift just taken, so one remaining row proves the table was reloaded
    // from this reply.
    answerGift(kGet, reply(kGet, {{"等级礼包", kOngoing}}));
    tapRow(screen, 0);
    // tapRow returns once the take is answered; the box needs the list's reply as well.
    ASSERT_TRUE(stepUntil([&] { return goodsBox() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(2u, requestsOf(kGift)) << "one take and one list";
    // Requests are indexed from 0, so 1 is the second: the list asked for after the take.
    EXPECT_EQ(kGet, requestOf<GiftRequest>(kGift, 1).requesttype());
    EXPECT_EQ(GiftScene::kListAfterTake, screen->getPendingRequest());
    EXPECT_EQ(1u, screen->numberOfCellsInTableView(screen->getGiftTable()));
    EXPECT_EQ("等级礼包", labelText(rowAt(screen, 0), "m_GiftContent"));
    CommonGetGoodsTips* box = goodsBox();
    EXPECT_EQ("title", labelText(box, "m_Title"));
    EXPECT_EQ("result title", labelText(box, "m_Title2"));
    // After a take the third text is the next tips; for a detail the same label shows the
    // progress.
    EXPECT_EQ("next tips", labelText(box, "m_Title3"));
    ASSERT_NE(nullptr, box->getGoodsTable());
    EXPECT_EQ(2u, box->numberOfCellsInTableView(box->getGoodsTable()));
    // Two requests are already accounted for, so this catches a list that is asked for again and
    // again.
    EXPECT_TRUE(nothingSentSince(kGift, 2));
}

TEST_F(GiftSceneTest, AnAcceptedTakeKeepsTheOverlayUntilTheListComes)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}});
    ASSERT_NE(nullptr, screen);
    answerGift(kTake, detail(kTake, 1));
    answerGift(kGet, reply(kGet, {{"等级礼包", kOngoing}}));
    // Taps directly because tapRow would run on until the reply was handled and step a further
    // frame, past the moment being checked.
    tapInWorld(rowAt(screen, 0));
    // The pending state turns to the list request while its answer is still outstanding, which is
    // when the overlay must remain.
    ASSERT_TRUE(stepUntil([&] { return screen->getPendingRequest() == GiftScene::kListAfterTake; }));
    EXPECT_TRUE(loadingShown()) << "the take's reply leaves the overlay up";
    ASSERT_TRUE(stepUntil([&] { return goodsBox() != nullptr; }));
    EXPECT_FALSE(loadingShown());
}

TEST_F(GiftSceneTest, AListWithoutGiftsAfterATakeIsToldAndShowsNoBox)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}});
    ASSERT_NE(nullptr, screen);
    // Decoding a refusal returns false and leaves its reason in the data manager. The server's
    // later empty list has no reason of its own, so the toast expected below can come from nowhere
    // else.
    ASSERT_FALSE(giftData().decodeGiftListProtoData(testsupport::contentOf(refusal(kGet, "礼包已领完"))));
    answerGift(kTake, detail(kTake, 1));
    answerGift(kGet, reply(kGet));
    tapRow(screen, 0);
    // The take makes one request and the list the second; checking before both are in would pass
    // without testing anything.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kGift) == 2; }));
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, goodsBox());
    // Exactly one toast: the accepted take adds none of its own.
    EXPECT_EQ(std::vector<std::string>{"礼包已领完"}, sceneToasts());
    EXPECT_EQ("新手礼包", labelText(rowAt(screen, 0), "m_GiftContent")) << "the list is kept";
    EXPECT_FALSE(loadingShown());
}

TEST_F(GiftSceneTest, ADetailShowsWhatTheGiftGivesWithItsProgress)
{
    GiftScene* screen = openGifts({{"等级礼包", kOngoing}});
    ASSERT_NE(nullptr, screen);
    answerGift(kDetail, detail(kDetail, 3));
    tapRow(screen, 0);
    CommonGetGoodsTips* box = goodsBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("title", labelText(box, "m_Title"));
    EXPECT_EQ("result title", labelText(box, "m_Title2"));
    // "3/5" is the progress of the description, not its next tips, which is what sets a detail
    // apart from a take here.
    EXPECT_EQ("3/5", labelText(box, "m_Title3"));
    EXPECT_EQ(3u, box->numberOfCellsInTableView(box->getGoodsTable()));
    // A detail changes nothing in the list, so no second request follows.
    EXPECT_EQ(1u, requestsOf(kGift));
}

TEST_F(GiftSceneTest, AReplyOfAnotherServiceOnlyTakesTheOverlayAway)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}, {"等级礼包", kOngoing}});
    ASSERT_NE(nullptr, screen);
    for (unsigned int index : {0u, 1u}) {
        SCOPED_TRACE(index);
        // The content is a full successful reply with goods and just the header's command is
        // wrong, so a screen that skipped the command check would open the box.
        answerGift(index == 0 ? kTake : kDetail, testsupport::okReply(kHero, testsupport::contentOf(detail(kTake, 1))));
        tapRow(screen, index);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(nullptr, goodsBox());
        EXPECT_TRUE(sceneToasts().empty());
    }
    // One request per tap makes two; a take treated as accepted would have added a list request.
    EXPECT_TRUE(nothingSentSince(kGift, 2));
}

TEST_F(GiftSceneTest, AnErrorIsToasted)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}});
    ASSERT_NE(nullptr, screen);
    answerGift(kTake, serverError(kGift));
    tapRow(screen, 0);
    // The text matches the one the code entry shows for a server error, and no goods box or list
    // is involved.
    EXPECT_EQ(std::vector<std::string>{"网络繁忙，请稍后重试"}, sceneToasts());
    EXPECT_FALSE(loadingShown());
}

TEST_F(GiftSceneTest, ReturnAsksForThePartnersAndShowsTheMoreMenu)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}});
    ASSERT_NE(nullptr, screen);
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    // Stored before the tap, because the more menu is waited for after the partners' request has
    // been answered.
    answerService(kHero, partners);
    const HeroRequest sent =
        requestSentBy<HeroRequest>(kHero, [&] { tap(menuItemAt(screen, engine::Point(430, 685))); });
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, sent.requesttype());
    EXPECT_NE(nullptr, waitForContent<MainMoreLayer>());
    EXPECT_EQ(0u, giftData().getGiftListSize()) << "the list decoded once goes with the screen";
}

TEST_F(GiftSceneTest, TheCodeButtonOpensTheCodeEntryOverTheScreen)
{
    GiftScene* screen = openGifts({{"新手礼包", kCompleted}});
    ASSERT_NE(nullptr, screen);
    tap(menuItemAt(screen, engine::Point(90, 610)));
    m_engine.stepFrame();
    GiftCdKeyScene* entry = newestOnRunningScene<GiftCdKeyScene>();
    ASSERT_NE(nullptr, entry);
    // The anchor at the origin goes with an entry laid over the whole screen.
    EXPECT_EQ(engine::Point(0, 0), entry->getAnchorPoint());
}

TEST_F(GiftSceneTest, TheGuideLeadsFromTheMoreMenusGiftButtonToTheFirstGift)
{
    // Type 0 moves on and shows the guide's tip, type 1 leaves the step alone and shows none.
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        player().guideType = type;
        // Set again on each pass, since the first one ends at 39.
        player().guideStep = 38;
        ScenesManager::shareManage()->showMainMoreLayer();
        MainMoreLayer* menu = waitForContent<MainMoreLayer>();
        ASSERT_NE(nullptr, menu);
        // Here the list comes from the server, unlike in openGifts, because the menu's button asks
        // for it.
        answerGift(kGet, reply(kGet, {{"新手礼包", kCompleted}}));
        // Gives the menu time to settle before its button is tapped.
        m_engine.stepSeconds(0.5);
        // Taken on each pass: the second starts with the first pass's request already counted.
        const std::size_t before = requestsOf(kGift);
        tap(member<engine::ControlButton>(menu, "m_Gift"));
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kGift) > before; }));
        GiftScene* screen = waitForContent<GiftScene>();
        ASSERT_NE(nullptr, screen);
        m_engine.stepFrame();
        EXPECT_TRUE(screen->isTouchEnabled());
        // With type 0 the step goes from 38 to 39 on the way to the gift screen; with type 1 it
        // stays 38.
        EXPECT_EQ(type == 0 ? 39 : 38, player().guideStep);
        EXPECT_EQ(type == 0, newestOnRunningScene<TipsGuide>() != nullptr);
    }
}

} // namespace giftscenetest
} // namespace
