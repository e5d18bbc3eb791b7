/*
 * Checks the mystery shop inside the tavern: its list, countdown, prices, purchases, both refresh
 * buttons and its handling of failed replies. A test decodes an INDEX reply to fill the shared
 * shop data, opens the screen, scripts further answers by request type and taps real controls. It
 * then compares the requests the server received with the rows, toasts and boxes on screen. Tests
 * that touch rows use openSettledShop, because rows take touches once they have slid in; the
 * others can use openShop, which does not let the clock run. Requests are read by position,
 * counted from the first one the shop sent.
 */
#include "scene_mysterymall/MysteryFixture.h"

#include "support/SoundEffects.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Control.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

using MysteryMallLayerTest = MysteryFixture;

// The table numbers its rows against the server's order: row 0 is the last offer. With these
// three, row 0 shows C, row 1 shows B and row 2 shows A, which is why the tests below expect an id
// that seems reversed.
const std::vector<Offer> kThree = {{"A", 10, 0}, {"B", 20, 0}, {"C", 30, 0}};

TEST_F(MysteryMallLayerTest, TheListLiesOnItsFrameWithRowsInTheServersOrderFromTheTop)
{
    // The unsettled shop is needed here: openSettledShop would wait until the slide-in is over,
    // and the pending check below would fail.
    MysteryMallLayer* screen = openShop(offers(kIndex, kThree));
    ASSERT_NE(nullptr, screen);
    CUITableView* list = screen->getSalesTable();
    engine::Node* frame = member<engine::Node>(screen, "m_BG");
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(frame->getPosition(), list->getPosition());
    EXPECT_EQ(frame->getContentSize(), list->getViewSize());
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(list));
    EXPECT_EQ(engine::Size(456, 100), screen->tableCellSizeForIndex(list, 2));
    EXPECT_EQ("C", rowAt(screen, 0)->getSalesItemId());
    EXPECT_EQ("A", rowAt(screen, 2)->getSalesItemId());
    // A larger y is higher on the screen, so the highest row index lies on top and the player
    // reads A, B, C downwards.
    EXPECT_GT(list->cellAtIndex(2)->getPosition().y, list->cellAtIndex(0)->getPosition().y)
        << "the reply's first offer is the top row";
    EXPECT_TRUE(list->isShowInPending()) << "the first load slides the rows in";

    EXPECT_EQ(99, screen->getZOrder());
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // The two refresh buttons differ: the one for all offers has a priority of its own, while the
    // one for a single offer keeps the control default.
    EXPECT_EQ(-130, dispatcher.getPriority(member<engine::ControlButton>(screen, "m_RefreshAll")));
    EXPECT_EQ(engine::Control::kDefaultTouchPriority, dispatcher.getPriority(member<engine::ControlButton>(screen, "m_RefreshOne")));
    EXPECT_EQ(0, shopRequestCount()) << "the shop asks nothing on entry";
}

// The countdown label after each of the first seconds on the shop.
struct Countdown {
    const char* name;
    // Goes into the INDEX reply as its countdown, in milliseconds.
    std::int64_t milliseconds;
    // Entry i is the label's text after i + 1 seconds, so the length of the list also sets how
    // long the test runs.
    std::vector<std::string> shown;
    // What getCountDown returns after the last of those seconds; it can be below zero when the
    // start is not a whole number of seconds.
    std::int64_t left;
};

// GoogleTest finds this overload through the argument's type and uses it to print the parameter by
// its name.
void PrintTo(const Countdown& c, std::ostream* out)
{
    *out << c.name;
}

class MysteryCountdownTest : public MysteryFixture, public ::testing::WithParamInterface<Countdown> {};

TEST_P(MysteryCountdownTest, TheLabelCountsDownEverySecondAndTheTickStopsAtZero)
{
    const Countdown& c = GetParam();
    MysteryMallLayer* screen = openShop(offers(kIndex, kThree, c.milliseconds));
    ASSERT_NE(nullptr, screen);
    // Opening the shop steps timeless frames, so no second has passed yet and the value must still
    // be the one the server sent.
    EXPECT_EQ(c.milliseconds, screen->getCountDown());
    for (std::size_t second = 0; second < c.shown.size(); ++second) {
        SCOPED_TRACE(second + 1);
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(c.shown[second], labelText(screen, "m_RemainTime"));
    }
    EXPECT_EQ(c.left, screen->getCountDown());
}

// Each tick takes off 1000. From 2500 the value goes 1500, 500, -500 and then stays, as the tick
// has stopped; the label shows whole seconds, so 1500 reads 01 and 500 reads 00. From 1000 the
// first tick lands on 0 and leaves the layout's dashes in place. From 90000000 one tick leaves
// 89999 seconds, which is 24 hours and 3599 seconds, shown as 24 : 59 : 59.
const Countdown kCountdowns[] = {
    {"TwoAndAHalfSeconds", 2500, {"00 : 00 : 01", "00 : 00 : 00", "00 : 00 : 00", "00 : 00 : 00"}, -500},
    {"OneSecondKeepsTheLayoutText", 1000, {"-- : -- : --", "-- : -- : --"}, 0},
    // Hours run on past a day.
    {"TwentyFiveHours", 90000000, {"24 : 59 : 59", "24 : 59 : 58"}, 89998000},
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Countdowns, MysteryCountdownTest, ::testing::ValuesIn(kCountdowns),
                         [](const ::testing::TestParamInfo<Countdown>& info) { return info.param.name; });

// An offer's price in its row (coupons first) and in its details pop-up (shenbi first).
struct Price {
    const char* name;
    Offer offer;
    // The row and the pop-up have separate expectations because they rank the two currencies
    // differently when an offer has both.
    std::string rowPrice;
    std::string rowIcon;
    std::string detailsPrice;
    std::string detailsIcon;
};

void PrintTo(const Price& c, std::ostream* out)
{
    *out << c.name;
}

class MysteryPriceTest : public MysteryFixture, public ::testing::WithParamInterface<Price> {};

TEST_P(MysteryPriceTest, TheRowAndThePopUpShowTheirCurrencyFirst)
{
    const Price& c = GetParam();
    MysteryMallLayer* screen = openSettledShop({c.offer});
    ASSERT_NE(nullptr, screen);
    MysteryGoodsItem* row = rowAt(screen, 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("name " + c.offer.id, labelText(row, "m_Name"));
    EXPECT_EQ("about " + c.offer.id, labelText(row, "m_Des"));
    EXPECT_EQ("3", labelText(row, "m_Count"));
    EXPECT_TRUE(member<engine::Sprite>(row, "m_IsNew")->isVisible());
    EXPECT_EQ(c.rowPrice, labelText(row, "m_Price"));
    engine::Sprite* rowIcon = member<engine::Sprite>(row, "m_CouponSprite1");
    EXPECT_EQ(c.rowIcon, pictureOf(rowIcon));
    // The price label must start exactly where the icon ends, so an icon of another width has to
    // move the two together.
    EXPECT_FLOAT_EQ(rowIcon->getPosition().x + rowIcon->getContentSize().width,
                    member<engine::Label>(row, "m_Price")->getPosition().x);

    // The picture is tapped because the row's buy button would purchase at once instead of opening
    // the details.
    tap(member<engine::Sprite>(row, "m_Sprite"));
    MysteryGoodsDetails* details = detailsOver(screen);
    ASSERT_NE(nullptr, details) << "a touch beside the buy button opens the details";
    EXPECT_EQ(screen, details->getParent()) << "a plain child of the shop, not a listed pop-up";
    EXPECT_EQ("name " + c.offer.id, labelText(details, "m_Name"));
    EXPECT_EQ("about " + c.offer.id, labelText(details, "m_Des"));
    EXPECT_EQ(engine::Size(250, 0), member<engine::Label>(details, "m_Des")->getDimensions());
    EXPECT_EQ(c.detailsPrice, labelText(details, "m_NeedCoupon"));
    engine::Sprite* detailsIcon = member<engine::Sprite>(details, "m_CouponSprite1");
    EXPECT_EQ(c.detailsIcon, pictureOf(detailsIcon));
    EXPECT_FLOAT_EQ(detailsIcon->getPosition().x + detailsIcon->getContentSize().width,
                    member<engine::Label>(details, "m_NeedCoupon")->getPosition().x);
    EXPECT_EQ(0, shopRequestCount());
}

// With 30 coupons and 50 shenbi the row shows 30 and the pop-up 50. With shenbi alone both show 50
// with the same icon. With neither, the row's price is empty and the pop-up's is "--", and the two
// keep different icons.
const Price kPrices[] = {
    {"CouponAndShenbi", {"both", 30, 50}, "30", "Texture/Common/common_27036.png", "50", "Texture/Common/common_27040.png"},
    {"ShenbiOnly", {"shenbi", 0, 50}, "50", "Texture/Common/common_27040.png", "50", "Texture/Common/common_27040.png"},
    {"Neither", {"free", 0, 0}, "", "Texture/NEW/icon_TongQian.png", "--", "Texture/NEW/icon_YuanBao.png"},
};

INSTANTIATE_TEST_SUITE_P(Prices, MysteryPriceTest, ::testing::ValuesIn(kPrices),
                         [](const ::testing::TestParamInfo<Price>& info) { return info.param.name; });

TEST_F(MysteryMallLayerTest, TheRowsBuyButtonBuysAtOnceWithoutAPopUpOrASound)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    // A refusal ends the purchase there; a success would go on to ask for the offers again.
    answer(kBuy, refusal(kBuy, "not now"));
    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { tap(rowAt(screen, 1)->getBuyButton()); });
    EXPECT_EQ(0u, sounds);
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(MysteryMallLayer::REQ_BUY, screen->getPendingRequest());
    const MysteriousShopRequest sent = requestOf<MysteriousShopRequest>(kMystery, 0);
    EXPECT_EQ(kBuy, sent.requesttype());
    EXPECT_EQ("B", sent.salesitemid());
    EXPECT_EQ(nullptr, detailsOver(screen));
}

TEST_F(MysteryMallLayerTest, APurchaseShowsTheServersTextAndAsksForTheOffersOnTheNextFrame)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    // The purchase reply lists two offers and the INDEX reply four, so the four rows checked at
    // the end can only come from the second request. The purchase reply also carries no countdown.
    answer(kBuy, offers(kBuy, {{"A", 10, 0}, {"B", 20, 0}}, std::nullopt, "购买成功"));
    answer(kIndex, offers(kIndex, {{"P", 5, 0}, {"Q", 6, 0}, {"R", 7, 0}, {"S", 8, 0}}));
    tap(rowAt(screen, 0)->getBuyButton());
    // pressAndAwaitReply waits for one new request, which is too few here: the purchase is
    // followed by an INDEX request, and the overlay must be gone after both.
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return shopRequestCount() == 2 && !loadingShown(); }));
    m_engine.stepFrame();

    const std::vector<MysteriousShopRequest> sent = shopRequests();
    EXPECT_EQ(kBuy, sent[0].requesttype());
    EXPECT_EQ("C", sent[0].salesitemid());
    EXPECT_EQ(kIndex, sent[1].requesttype());
    EXPECT_EQ("", sent[1].salesitemid());
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("购买成功", labelText(box, "m_GiftResult"));
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getSalesTable()));
    EXPECT_EQ("S", rowAt(screen, 0)->getSalesItemId());
    EXPECT_FALSE(screen->getSalesTable()->isShowInPending()) << "reloads after entry do not slide in";
}

TEST_F(MysteryMallLayerTest, ARefusedPurchaseToastsTheReasonAndAsksNothingMore)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    answer(kBuy, refusal(kBuy, "元宝不足"));
    pressAndAwaitReply([&] { tap(rowAt(screen, 0)->getBuyButton()); });
    EXPECT_EQ(std::vector<std::string>{"元宝不足"}, toastsOver(screen));
    // The 1 stands for the purchase itself, which the server has already received; an INDEX
    // request after the refusal would break this.
    EXPECT_TRUE(nothingSentSince(kMystery, 1));
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(screen->getSalesTable())) << "the offers stay";
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>());
}

TEST_F(MysteryMallLayerTest, AnEmptyOrMissingOfferIdBuysNothing)
{
    MysteryMallLayer* screen = openShop(offers(kIndex, kThree));
    ASSERT_NE(nullptr, screen);
    // Called directly, as rows made from real offers have an id. The empty string and the null
    // pointer must both return before the overlay is shown or a request goes out.
    screen->sendBuySalesItemRequest("");
    screen->sendBuySalesItemRequest(nullptr);
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kMystery, 0));
}

TEST_F(MysteryMallLayerTest, ThePopUpsBuyButtonBuysItsOfferAndCloses)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    answer(kBuy, refusal(kBuy, "not now"));
    // Row 2 is the first offer in the server's order, so the purchase below must name A.
    MysteryGoodsDetails* details = openDetails(screen, 2);
    ASSERT_NE(nullptr, details);
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    EXPECT_EQ(details->getTouchPriority() - 1, dispatcher.getPriority(member<engine::ControlButton>(details, "m_BuyButton")));
    EXPECT_EQ(details->getTouchPriority() - 1, dispatcher.getPriority(member<engine::Menu>(details, "m_ReturnMenu")));

    const unsigned int sounds = testsupport::effectsPlayedWhile([&] { tap(member<engine::ControlButton>(details, "m_BuyButton")); });
    EXPECT_EQ(1u, sounds);
    // The pop-up is gone straight after the tap, with no wait for the server's answer, so it
    // closes even though this purchase is refused.
    EXPECT_EQ(nullptr, detailsOver(screen));
    const MysteriousShopRequest sent = requestOf<MysteriousShopRequest>(kMystery, 0);
    EXPECT_EQ(kBuy, sent.requesttype());
    EXPECT_EQ("A", sent.salesitemid());
}

TEST_F(MysteryMallLayerTest, ThePopUpsReturnClosesItAndAPopUpWithoutAnOfferBuysNothing)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    MysteryGoodsDetails* details = openDetails(screen, 0);
    ASSERT_NE(nullptr, details);
    tap(member<engine::MenuItemImage>(details, "m_ReturnMenuItem"));
    EXPECT_EQ(nullptr, detailsOver(screen));

    MysteryGoodsDetails* empty = MysteryGoodsDetailsLoader::load();
    ASSERT_NE(nullptr, empty);
    // The pop-up gets its shop but no offer, so the missing offer is what has to stop the
    // purchase, not a missing shop.
    empty->setMysteryMallLayer(screen);
    screen->addChild(empty);
    // Two frames, as in openDetails, let the new pop-up start taking touches before its button is
    // tapped.
    m_engine.stepFrames(2);
    EXPECT_EQ("--", labelText(empty, "m_NeedCoupon"));
    EXPECT_EQ("", labelText(empty, "m_Name"));
    tap(member<engine::ControlButton>(empty, "m_BuyButton"));
    EXPECT_EQ(nullptr, detailsOver(screen));
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentSince(kMystery, 0));
}

// A refresh button, the question it asks and the replacement the confirm box's code runs.
struct Refresh {
    const char* name;
    const char* button;
    // Sent when the button is pressed. Its reply brings the question's text and also a new set of
    // offers, which replaces the list before the player confirms.
    MysteryFixture::RequestType question;
    // The confirm box carries this code and uses it to choose which replacement to run, so each
    // button needs its own.
    YesNoBox::YesNoBoxEnum code;
    MysteryFixture::RequestType replacement;
    // The request kind the shop still reports after the replacement's reply has been handled.
    MysteryMallLayer::REQ_TYPE pending;
};

void PrintTo(const Refresh& c, std::ostream* out)
{
    *out << c.name;
}

class MysteryRefreshTest : public MysteryFixture, public ::testing::WithParamInterface<Refresh> {
protected:
    // Presses the button and waits for the confirm box with the server's question.
    YesNoBox* ask(MysteryMallLayer* screen, const Refresh& c)
    {
        // The question's offers differ in ids and number from kThree, so a test can tell whether
        // the rows were replaced.
        answer(c.question, offers(c.question, {{"K1", 1, 0}, {"K2", 2, 0}}, std::nullopt, "花费20元宝刷新?"));
        const unsigned int sounds =
            testsupport::effectsPlayedWhile([&] { tap(member<engine::ControlButton>(screen, c.button)); });
        EXPECT_EQ(1u, sounds);
        EXPECT_TRUE(loadingShown());
        YesNoBox* box = nullptr;
        // The condition assigns box on each frame and also waits for the overlay to go. EXPECT is
        // used because ASSERT cannot return from a function with a result; the callers check for
        // null instead.
        EXPECT_TRUE(m_engine.stepTimelessFramesUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) && !loadingShown(); }));
        m_engine.stepFrames(2);
        return box;
    }
};

TEST_P(MysteryRefreshTest, ConfirmingTheQuestionReplacesTheOffersWithTheServersText)
{
    const Refresh& c = GetParam();
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    YesNoBox* box = ask(screen, c);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("花费20元宝刷新?", labelText(box, "m_Question"));
    EXPECT_EQ(c.code, box->getRequestCmd());

    answer(c.replacement, offers(c.replacement, {{"N1", 1, 0}, {"N2", 2, 0}, {"N3", 3, 0}}, std::nullopt, "刷新成功"));
    // Confirming sends the second request, so its answer had to be scripted above, before this
    // tap.
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    const std::vector<MysteriousShopRequest> sent = shopRequests();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(c.question, sent[0].requesttype());
    EXPECT_EQ(c.replacement, sent[1].requesttype());
    EXPECT_EQ("", sent[1].salesitemid());
    EXPECT_EQ(c.pending, screen->getPendingRequest());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());
    EXPECT_EQ(std::vector<std::string>{"刷新成功"}, toastsOver(screen));
    EXPECT_EQ(3u, screen->numberOfCellsInTableView(screen->getSalesTable()));
    // Three new offers in place of the question's K1 and K2; the last of them, N3, is row 0.
    EXPECT_EQ("N3", rowAt(screen, 0)->getSalesItemId());
}

TEST_P(MysteryRefreshTest, CancellingAsksNothingAndARowBuysTheOfferItShows)
{
    const Refresh& c = GetParam();
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    YesNoBox* box = ask(screen, c);
    ASSERT_NE(nullptr, box);
    tap(member<engine::ControlButton>(box, "m_Cancel"));
    EXPECT_TRUE(nothingSentSince(kMystery, 1));
    // The question's reply replaced the offers; the rows show the new ones.
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getSalesTable()));
    // Checked before the purchase: the question has already changed the data, so a row still
    // showing C while buying K2 would charge for something the player did not see.
    ASSERT_EQ("K2", rowAt(screen, 0)->getSalesItemId());

    answer(kBuy, refusal(kBuy, "not now"));
    pressAndAwaitReply([&] { tap(rowAt(screen, 0)->getBuyButton()); });
    // Request 0 is the question and request 1 the purchase, as cancelling sent nothing.
    EXPECT_EQ("K2", requestOf<MysteriousShopRequest>(kMystery, 1).salesitemid());
}

TEST_P(MysteryRefreshTest, APopUpOpenOverTheRefreshBuysTheOfferItShows)
{
    const Refresh& c = GetParam();
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    // The pop-up shows A, the offer in row 2, and stays open through both replies below.
    MysteryGoodsDetails* details = openDetails(screen, 2);
    ASSERT_NE(nullptr, details);

    // Both replies replace every offer, the one the pop-up shows too.
    answer(c.question, offers(c.question, {{"K1", 1, 0}}, std::nullopt, "花费20元宝刷新?"));
    // The handlers are called directly because the pop-up lies over the shop; they are given no
    // sender and a zero event.
    if (c.question == kBeforeAll) {
        screen->onRefreshAllPressed(nullptr, 0);
    } else {
        screen->onRefreshOnePressed(nullptr, 0);
    }
    YesNoBox* box = nullptr;
    ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return (box = newestOnRunningScene<YesNoBox>()) && !loadingShown(); }));
    m_engine.stepFrames(2);
    answer(c.replacement, offers(c.replacement, {{"N1", 1, 0}, {"N2", 2, 0}}, std::nullopt, "刷新成功"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
    // The shop now holds N1 and N2, so A is no longer in its data and row 2 does not exist. The
    // pop-up must therefore keep its own copy of the name and id: looking them up again by row or
    // in the list would give the wrong offer or none.
    ASSERT_EQ(2, shop().getSalesItemsCount());
    ASSERT_EQ(details, detailsOver(screen));
    EXPECT_EQ("name A", labelText(details, "m_Name"));

    answer(kBuy, refusal(kBuy, "not now"));
    tap(member<engine::ControlButton>(details, "m_BuyButton"));
    EXPECT_EQ(nullptr, detailsOver(screen));
    // Requests 0 and 1 are the question and the replacement, which makes the purchase number 2.
    const MysteriousShopRequest sent = requestOf<MysteriousShopRequest>(kMystery, 2);
    EXPECT_EQ(kBuy, sent.requesttype());
    EXPECT_EQ("A", sent.salesitemid()) << "the pop-up's own offer";
}

const Refresh kRefreshes[] = {
    {"One", "m_RefreshOne", MysteryFixture::kBeforeOne, YesNoBox::kMysteryMallRefreshOne, MysteryFixture::kRefreshOne,
     MysteryMallLayer::REQ_REFRESH_ONE},
    {"All", "m_RefreshAll", MysteryFixture::kBeforeAll, YesNoBox::kMysteryMallRefreshAll, MysteryFixture::kRefreshAll,
     MysteryMallLayer::REQ_REFRESH_ALL},
};

INSTANTIATE_TEST_SUITE_P(Refreshes, MysteryRefreshTest, ::testing::ValuesIn(kRefreshes),
                         [](const ::testing::TestParamInfo<Refresh>& info) { return info.param.name; });

TEST_F(MysteryMallLayerTest, AReplyForAnotherCommandOnlyTakesTheOverlayAway)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    // The content is a successful question with a text and no offers. If the shop took it despite
    // the foreign command, a confirm box would open and the count would fall from 3 to 0.
    answerBytes(kBeforeAll, otherCommand(offers(kBeforeAll, {}, std::nullopt, "其他")));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(screen, "m_RefreshAll")); });
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());
    EXPECT_TRUE(toastsOver(screen).empty());
    EXPECT_EQ(3, shop().getSalesItemsCount());
}

TEST_F(MysteryMallLayerTest, ARefusedQuestionToastsTheReasonAndOpensNoBox)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    // A refusal carries no offers either, so the count of 3 below shows that it did not clear the
    // shop's data.
    answer(kBeforeOne, refusal(kBeforeOne, "今日刷新次数已用完"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(screen, "m_RefreshOne")); });
    EXPECT_EQ(std::vector<std::string>{"今日刷新次数已用完"}, toastsOver(screen));
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>());
    EXPECT_EQ(3, shop().getSalesItemsCount());
}

TEST_F(MysteryMallLayerTest, AnErrorToastsItsTextOrTheTimeOutText)
{
    MysteryMallLayer* screen = openSettledShop(kThree);
    ASSERT_NE(nullptr, screen);
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->updateResProperty(DataInfoFile::kFullLevelResKey, false);
    ResponseHeader noText = testsupport::replyHeader(kMystery);
    noText.set_needsourcepack(true);
    const std::string timeOut = tables->copyChineseNameAtKey("NetWork_TimeOut");
    // The expected text comes from the game's own table; an empty one would let the second case
    // pass without a readable message.
    ASSERT_FALSE(timeOut.empty());
    struct Case {
        const char* what;
        std::string reply;
        std::string text;
    };
    const Case cases[] = {
        {"busy server", serverError(), "网络繁忙，请稍后重试"},
        {"no text", testsupport::replyBytes(noText, nullptr), timeOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerBytes(kBeforeAll, c.reply);
        tap(member<engine::ControlButton>(screen, "m_RefreshAll"));
        // Toasts are not cleared between the cases, so the wait looks at the newest one and
        // compares its text. Waiting for just any toast could end on the busy server's while the
        // second reply is still on its way.
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] {
            const std::vector<std::string> shown = toastsOver(screen);
            return !shown.empty() && shown.back() == c.text;
        }));
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(3u, screen->numberOfCellsInTableView(screen->getSalesTable()));
    }
}

} // namespace
