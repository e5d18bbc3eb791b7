/*
 * Checks the recharge list from its layout to the ways out of it: the payment screen, the login,
 * the mall and the hub, as well as the reopening after a payment or a channel login. openList
 * shows a list built from a prepared reply, and an offer's buy button first asks the server
 * whether the session is valid before the host application is called. Replies are set before the
 * press that needs them, and frames are stepped until the loading layer is gone. Player data, the
 * stored charge list and the count of live lists are shared, so tests that loop over cases restore
 * or reopen what they depend on.
 */
#include "RechargeFixture.h"

#include "AppShell/FileUtil.h"
#include "Data/SessionData.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/GameMallLayer.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/base/WeakRef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "LoginService.pb.h"
#include "SessionService.pb.h"
#include "ShopService.pb.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kSession = RequestEnum_Command_SessionService;

// Builds a session reply that echoes the request type. The reason must not be null, because its
// first character is read; when it's empty the field stays unset.
SessionResponse sessionReply(SessionEnum_SessionRequestType type, SessionEnum_SessionResulttType result,
                             const char* reason = "")
{
    SessionResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    if (*reason) reply.set_resultreason(reason);
    return reply;
}

// Adds readers for the parts of one offer and a press that runs the whole session check.
class ChargeLayerTest : public RechargeFixture {
protected:
    static engine::Label* label(ChargeListItem* offer, const char* name) { return member<engine::Label>(offer, name); }
    // Gives null for an offer that never needed a strike line, while a line that was made and
    // later hidden is still found.
    static engine::Node* strikeLine(ChargeListItem* offer) { return offer->getChildByTag(ChargeListItem::kStrikeLineTag); }
    // Counts the children by tag, because a lookup by tag returns a single node and would miss a
    // second line left by refilling the cell.
    static int strikeLines(ChargeListItem* offer)
    {
        int lines = 0;
        for (engine::Node* child : offer->getChildren()) lines += child->getTag() == ChargeListItem::kStrikeLineTag ? 1 : 0;
        return lines;
    }
    // Presses the offer's buy button and waits until its session check was answered.
    void pressOffer(ChargeListItem* offer)
    {
        // The wait needs both conditions: a higher count shows that the request went out, and the
        // missing loading layer shows that its reply was handled. One extra frame follows before
        // callers look at toasts and host calls.
        const std::size_t before = requestsOf(kSession);
        tap(member<engine::ControlButton>(offer, "mChargeButton"));
        EXPECT_TRUE(loading());
        EXPECT_EQ(ChargeListItem::kSessionCheck, offer->getPendingRequest());
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kSession) > before && !loading(); }));
        m_engine.stepFrame();
    }
};

TEST_F(ChargeLayerTest, TheOffersStandThreeToARowInATableWiderThanItsFrame)
{
    // Seven offers fill two rows of three and leave one over, which gives 3, 3, 1. No offers must
    // give no rows at all, not one empty row.
    const struct {
        int offers;
        std::vector<int> perRow;
    } cases[] = {{0, {}}, {1, {1}}, {3, {3}}, {7, {3, 3, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offers);
        ChargeLayer* list = openList(chargeList(c.offers));
        ASSERT_NE(nullptr, list);
        CUITableView* table = list->getOfferTable();
        ASSERT_NE(nullptr, table);
        engine::Layer* frame = member<engine::Layer>(list, "mListBg");
        // The table begins 50 to the left of its frame and is 80 wider, so it reaches 30 past the
        // frame's right edge.
        EXPECT_EQ(engine::Size(frame->getContentSize().width + 80, frame->getContentSize().height), table->getViewSize());
        EXPECT_FLOAT_EQ(frame->getPosition().x - 50, table->getPosition().x);
        EXPECT_EQ(engine::Size(375, 220), list->cellSizeForTable(table));
        ASSERT_EQ(c.perRow.size(), list->numberOfCellsInTableView(table));
        for (std::size_t row = 0; row < c.perRow.size(); ++row) {
            SCOPED_TRACE(row);
            const std::vector<ChargeListItem*> offers =
                testsupport::childrenOf<ChargeListItem>(table->cellAtIndex(static_cast<unsigned int>(row)));
            ASSERT_EQ(static_cast<std::size_t>(c.perRow[row]), offers.size());
            for (std::size_t i = 0; i < offers.size(); ++i) {
                // Offers are numbered across the rows: row 2, column 0 is offer 6, with id
                // charge-6 and a price label of 7元.
                const int index = static_cast<int>(row * 3 + i);
                EXPECT_EQ(index, offers[i]->getChargeIndex());
                EXPECT_EQ("charge-" + std::to_string(index), offers[i]->getChargeId());
                // Columns are 120 apart from 20, so the three stand at 20, 140 and 260.
                EXPECT_EQ(engine::Point(20.0f + 120.0f * static_cast<float>(i), 2.0f), offers[i]->getPosition());
                // The third column too stands inside the table's clip.
                EXPECT_LE(offers[i]->getPosition().x + offers[i]->getContentSize().width, table->getViewSize().width);
                EXPECT_EQ(std::to_string(index + 1) + "元", label(offers[i], "m_HowMoney")->getString());
            }
        }
        // Offer 3 is the first of the second row and exists only with more than three offers.
        if (c.offers > 3) {
            EXPECT_GT(centreOf(offerAt(list, 0)).y, centreOf(offerAt(list, 3)).y) << "the rows read from the top";
        }
    }
}

TEST_F(ChargeLayerTest, APromotionalOfferStrikesItsOldTitleUnderItsNewOneAndAnOrdinaryOneShowsOnlyItsTitle)
{
    ChargeResponse offers = chargeList(3, 1);
    // Offer 2 loses its old value, which is what an ordinary offer takes its title from. The one
    // list thus holds an ordinary, a promotional and an untitled offer.
    offers.mutable_item(2)->clear_oldvalue();
    ChargeLayer* list = openList(offers);
    ASSERT_NE(nullptr, list);

    ChargeListItem* promotional = offerAt(list, 1);
    ASSERT_NE(nullptr, promotional);
    EXPECT_TRUE(member<engine::Sprite>(promotional, "m_TipsImage")->isVisible());
    EXPECT_EQ("300元宝", label(promotional, "mTitle")->getString());
    // The two titles stand 8 below and 8 above the height of a single title: 57.6 - 8 = 49.6 for
    // the new one and 57.6 + 8 = 65.6 for the old.
    EXPECT_EQ(engine::Point(39.0f, 49.6f), label(promotional, "mTitle")->getPosition());
    engine::Label* oldTitle = label(promotional, "mTitle2");
    EXPECT_TRUE(oldTitle->isVisible());
    EXPECT_EQ("200元宝", oldTitle->getString());
    EXPECT_EQ(engine::Point(39.0f, 65.6f), oldTitle->getPosition());
    auto* line = dynamic_cast<engine::ColorLayer*>(strikeLine(promotional));
    ASSERT_NE(nullptr, line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(engine::Color3B(255, 0, 0), line->getColor());
    EXPECT_EQ(255, line->getOpacity());
    // The line's length follows the measured width of the old title, so the check takes the
    // label's own size and no fixed number.
    EXPECT_EQ(engine::Size(oldTitle->getContentSize().width + 3, 3), line->getContentSize());
    EXPECT_EQ(39.0f, line->getPosition().x);
    EXPECT_FLOAT_EQ(oldTitle->getBoundingBox().getMidY(), line->getPosition().y + line->getContentSize().height / 2)
        << "the line crosses the struck title's middle";

    ChargeListItem* ordinary = offerAt(list, 0);
    ASSERT_NE(nullptr, ordinary);
    EXPECT_FALSE(member<engine::Sprite>(ordinary, "m_TipsImage")->isVisible());
    EXPECT_EQ("100元宝", label(ordinary, "mTitle")->getString());
    EXPECT_EQ(engine::Point(39.0f, 57.6f), label(ordinary, "mTitle")->getPosition());
    EXPECT_FALSE(label(ordinary, "mTitle2")->isVisible());
    // An offer that was never promotional has no line at all, in contrast to the hidden one a
    // refilled cell keeps.
    EXPECT_EQ(nullptr, strikeLine(ordinary));

    // An ordinary offer without a title leaves the title lines as they are.
    ChargeListItem* untitled = offerAt(list, 2);
    ASSERT_NE(nullptr, untitled);
    // A freshly loaded item that was never filled supplies the expected text and position, so the
    // check doesn't depend on the layout's actual values.
    ChargeListItem* laidOut = ChargeListItemNodeLoader::load();
    EXPECT_EQ(label(laidOut, "mTitle")->getString(), label(untitled, "mTitle")->getString());
    EXPECT_EQ(label(laidOut, "mTitle")->getPosition(), label(untitled, "mTitle")->getPosition());

    // The same cell filled again keeps one line: hidden for an ordinary offer, shown again after.
    promotional->updateItemInfo(0);
    EXPECT_FALSE(strikeLine(promotional)->isVisible());
    EXPECT_FALSE(label(promotional, "mTitle2")->isVisible());
    promotional->updateItemInfo(1);
    EXPECT_TRUE(strikeLine(promotional)->isVisible());
    EXPECT_EQ(1, strikeLines(promotional));
}

TEST_F(ChargeLayerTest, TheFirstRechargeBannerShowsWhileTheChargeListSaysSo)
{
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        // The banner is looked for as a child of the list, and the second pass proves that a new
        // list without the flag doesn't take it over.
        ChargeLayer* list = openList(chargeList(2, -1, first));
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(first ? 1u : 0u, testsupport::childrenOf<ChargeLayerPart>(list).size());
    }
}

TEST_F(ChargeLayerTest, TheTitleFrameIsDrawnBehindTheWholeTitle)
{
    ChargeLayer* list = openList(chargeList(1));
    ASSERT_NE(nullptr, list);
    const auto& children = list->getChildren();
    // Title and frame are found by text and by size. Changing the caption or the 300 by 50 size in
    // the layout therefore fails the search before the order is tested.
    const auto isTitle = [](engine::Node* child) {
        auto* label = dynamic_cast<engine::Label*>(child);
        return label && label->getString() == "充值";
    };
    const auto isFrame = [](engine::Node* child) {
        return dynamic_cast<engine::Sprite*>(child) && child->getContentSize() == engine::Size(300, 50);
    };
    const auto title = std::find_if(children.begin(), children.end(), isTitle);
    const auto frame = std::find_if(children.begin(), children.end(), isFrame);
    ASSERT_NE(children.end(), title);
    ASSERT_NE(children.end(), frame);
    // Both iterators come from the same child list, so their distances from its start give the
    // drawing order of the two.
    EXPECT_LT(frame - children.begin(), title - children.begin()) << "the frame is drawn first";
    const engine::Rect box = (*title)->getBoundingBox();
    const engine::Rect around = (*frame)->getBoundingBox();
    // Two opposite corners are enough to show that one upright rectangle lies inside another.
    EXPECT_TRUE(around.containsPoint(box.origin) && around.containsPoint(engine::Point(box.getMaxX(), box.getMaxY())))
        << "the frame lies around the title";
}

TEST_F(ChargeLayerTest, TheSessionCheckHandsTheOfferToThePaymentScreenOrTheLoginOrToastsWhy)
{
    // Each case pairs a reply with the exact host calls and toasts it may cause. The last two
    // expect neither: a success wrapped in another command must not open the payment, and bytes
    // that can't be parsed must stay without effect.
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> hostCalls;
        std::vector<std::string> toasts;
    } cases[] = {
        {"success", testsupport::okReply(kSession, testsupport::contentOf(sessionReply(
                                                       SessionEnum_SessionRequestType_CHECK_SESSION, SessionEnum_SessionResulttType_SUCCESS))),
         {"showPayView|20417|20"}, {}},
        {"expired", testsupport::okReply(kSession, testsupport::contentOf(sessionReply(
                                                       SessionEnum_SessionRequestType_CHECK_SESSION, SessionEnum_SessionResulttType_SESSION_EXPIRED))),
         {"showLoginView"}, {}},
        {"refused", testsupport::okReply(kSession, testsupport::contentOf(sessionReply(
                                                       SessionEnum_SessionRequestType_CHECK_SESSION, SessionEnum_SessionResulttType_FAIL, "渠道维护中"))),
         {}, {"渠道维护中"}},
        {"another command", otherCommand(sessionReply(SessionEnum_SessionRequestType_CHECK_SESSION, SessionEnum_SessionResulttType_SUCCESS)),
         {}, {}},
        {"unreadable", testsupport::okReply(kSession, "not a reply"), {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChargeLayer* list = openList(chargeList(3));
        ASSERT_NE(nullptr, list);
        replyWithBytes(kSession, c.reply);
        // The result is dropped on purpose: reading the host calls also clears them, so the
        // comparison below sees just those made by this press.
        hostCalls();
        ChargeListItem* offer = offerAt(list, 1);
        pressOffer(offer);
        EXPECT_EQ(c.hostCalls, hostCalls());
        EXPECT_EQ(c.toasts, testsupport::toastsOver(offer));
    }
    // The request is the same in every case, so checking the last one sent is enough.
    const SessionRequest sent = lastRequest<SessionRequest>(kSession);
    std::string packageId;
    FileUtil::getPubChannel(packageId);
    EXPECT_EQ(SessionEnum_SessionRequestType_CHECK_SESSION, sent.requesttype());
    EXPECT_EQ(packageId, sent.pub());
    EXPECT_EQ("oid-1", sent.session_oid());
    EXPECT_EQ("sid-1", sent.session_sid());
}

// Covers two ways for a purchase to stop: the session check fails in transport, or it succeeds
// after the offer has vanished from the stored list.
TEST_F(ChargeLayerTest, ATransportErrorToastsItsTextAndAnOfferGoneMeanwhileIsNotPaidFor)
{
    ChargeLayer* list = openList(chargeList(3));
    ASSERT_NE(nullptr, list);
    replyWithBytes(kSession, serverError(kSession));
    ChargeListItem* offer = offerAt(list, 2);
    pressOffer(offer);
    EXPECT_EQ(1u, testsupport::toastsOver(offer).size());
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>()) << "a toast, not a box";

    replyWith(kSession, sessionReply(SessionEnum_SessionRequestType_CHECK_SESSION, SessionEnum_SessionResulttType_SUCCESS));
    hostCalls();
    // The press is written out because pressOffer would wait for the reply, and the stored list
    // has to change between press and reply.
    const std::size_t before = requestsOf(kSession);
    tap(member<engine::ControlButton>(offer, "mChargeButton"));
    // A fresh charge list of two offers lands before the reply.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeChargeListData(testsupport::contentOf(chargeList(2))));
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSession) > before && !loading(); }));
    m_engine.stepFrame();
    EXPECT_EQ(std::vector<std::string>{}, hostCalls());
}

TEST_F(ChargeLayerTest, TheMallButtonOpensTheMallsFirstCategoryAndReturnGoesToTheHub)
{
    ChargeLayer* list = openList(chargeList(2));
    ASSERT_NE(nullptr, list);
    // The reply repeats the request type and page number.
    ShopResponse page;
    page.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_INDEX);
    page.mutable_request()->set_pageno(1);
    page.set_result(ShopEnum_ShopResultTypeBuf_SUCCESS);
    replyWith(RequestEnum_Command_ShopService, page);
    tap(testsupport::buttonTitled(list, "商城"));
    // The pending request is read right after the tap, before any frame is stepped and the reply
    // can change it.
    EXPECT_EQ(ChargeLayer::kShopList, list->getPendingRequest());
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<GameMallLayer>() != nullptr; }));
    const ShopRequest shop = lastRequest<ShopRequest>(RequestEnum_Command_ShopService);
    EXPECT_EQ(ShopEnum_ShopRequestType_INDEX, shop.requesttype());
    EXPECT_EQ(0, shop.shopitemtype());
    EXPECT_EQ(1, shop.pageno());

    // The mall has taken over the screen, so a new list is needed for the way back to the hub. The
    // old pointer must not be used any more.
    list = openList(chargeList(2));
    ASSERT_NE(nullptr, list);
    HeroResponse role;
    role.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    role.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, role);
    tap(member<engine::MenuItemImage>(list, "m_Return"));
    EXPECT_EQ(ChargeLayer::kRoleInfo, list->getPendingRequest());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_GetRoleInfo, sent.requesttype());
    EXPECT_EQ("20417", sent.heroid());

    // A failed return keeps the list under a message box.
    list = openList(chargeList(2));
    ASSERT_NE(nullptr, list);
    replyWithBytes(RequestEnum_Command_Hero, serverError(RequestEnum_Command_Hero));
    tap(member<engine::MenuItemImage>(list, "m_Return"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    // Comparing the pointers shows that the very same list is still there and wasn't rebuilt.
    EXPECT_EQ(list, shownList());
}

// The mark depends on how many lists live, not on the last one that was destroyed. When one list
// replaces another, the old one goes after the new one has come, and its going must not set the
// mark.
TEST_F(ChargeLayerTest, TheOutsideRechargeMarkIsClearWhileAnyListLivesEvenAfterAListReplacedAList)
{
    EXPECT_TRUE(player()->outsideChargeScreen);
    ChargeLayer* first = openList(chargeList(1));
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(player()->outsideChargeScreen);
    // A weak reference watches the first list without keeping it alive; an owning one would make
    // the wait for its end run out.
    engine::WeakRef<ChargeLayer> replaced(first);
    navigator()->showChargeScene();
    ChargeLayer* second = awaitList(first);
    ASSERT_NE(nullptr, second);
    // The mark is checked only after the old list is really gone, since that is the moment at
    // which it could be set wrongly.
    ASSERT_TRUE(stepUntil([&] { return replaced.get() == nullptr; }));
    EXPECT_EQ(1, ChargeLayer::liveListCount());
    EXPECT_FALSE(player()->outsideChargeScreen) << "the replaced list went after the new one came";

    // An empty scene replaces the list, so none is left and the mark must return.
    navigator()->runOrReplaceScene(engine::Scene::create());
    ASSERT_TRUE(stepUntil([] { return ChargeLayer::liveListCount() == 0; }));
    EXPECT_TRUE(player()->outsideChargeScreen);
}

TEST_F(ChargeLayerTest, AFinishedPaymentAsksForTheChargeListASecondLaterAndOpensAFreshListUnlessRefused)
{
    ChargeLayer* shown = openList(chargeList(1));
    ASSERT_NE(nullptr, shown);
    replyWith(kCharge, chargeList(4, 2));
    navigator()->payEndEvent("20417", 60);
    // The two steps close in on the delay: nothing may be sent after 0.9 seconds, and the request
    // must be there after 1.1.
    m_engine.stepSeconds(0.9);
    EXPECT_EQ(0u, requestsOf(kCharge));
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, requestOf<ChargeRequest>(kCharge, 0).requesttype());
    ChargeLayer* fresh = awaitList(shown);
    ASSERT_NE(nullptr, fresh);
    // Four offers make two rows, three and one. The list shown before had a single row, so this
    // can't be the old content.
    EXPECT_EQ(2u, fresh->numberOfCellsInTableView(fresh->getOfferTable()));

    replyWith(kCharge, refusedList());
    navigator()->payEndEvent("20417", 60);
    m_engine.stepSeconds(1.1);
    // The count is 2 because the first payment already sent one request. It must stay there, so a
    // refusal isn't asked again.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kCharge) == 2 && !loading(); }));
    EXPECT_TRUE(nothingSentSince(kCharge, 2));
    EXPECT_EQ(fresh, shownList()) << "a refused list keeps the one shown";
    // A refusal must also leave the stored list alone, with the four offers of the earlier reply.
    EXPECT_EQ(4, mall()->getChargeInfoListSize());
}

TEST_F(ChargeLayerTest, AChannelLoginForTheSameAccountWhileAListShowsRefreshesTheSessionAndReopensTheList)
{
    const struct {
        SessionEnum_SessionResulttType result;
        bool refreshed;
    } cases[] = {{SessionEnum_SessionResulttType_SUCCESS, true},
                 {SessionEnum_SessionResulttType_FAIL, false},
                 {SessionEnum_SessionResulttType_SESSION_EXPIRED, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // The successful case changes the session id to sid-2, so each pass starts again from
        // sid-1.
        player()->sid = "sid-1";
        ChargeLayer* shown = openList(chargeList(2));
        ASSERT_NE(nullptr, shown);
        // The reason is sent with the success as well, which shows that the toast depends on the
        // result and not on a text being present.
        replyWith(kSession, sessionReply(SessionEnum_SessionRequestType_REFRESH_SESSION, c.result, "会话已过期"));
        const std::size_t before = requestsOf(kSession);
        navigator()->loginEndEvent("玩家01", "oid-1", "sid-2");
        EXPECT_EQ(SessionEnum_SessionRequestType_REFRESH_SESSION, requestOf<SessionRequest>(kSession, before).requesttype());
        // A new list is awaited for every result, so a refused refresh reopens the list too. What
        // differs is the player's data and the toast.
        ChargeLayer* reopened = awaitList(shown);
        ASSERT_NE(nullptr, reopened);
        if (c.refreshed) {
            EXPECT_EQ("sid-2", player()->sid);
            EXPECT_EQ(std::vector<std::string>{}, testsupport::toastsOver(reopened));
        } else {
            // On a refusal the old session id stays, while the stored channel identity is cleared.
            EXPECT_EQ("sid-1", player()->sid);
            EXPECT_EQ("", player()->channelOid);
            EXPECT_EQ("", player()->channelSid);
            EXPECT_EQ("", player()->channelAccount);
            EXPECT_EQ(std::vector<std::string>{"会话已过期"}, testsupport::toastsOver(reopened)) << "over the new list";
        }
    }
    // With no list alive, the same channel login logs in afresh.
    navigator()->runOrReplaceScene(engine::Scene::create());
    ASSERT_TRUE(stepUntil([] { return ChargeLayer::liveListCount() == 0; }));
    const std::size_t sessions = requestsOf(kSession);
    navigator()->loginEndEvent("玩家01", "oid-1", "sid-3");
    // Index 0 is the first login request of this test: the refreshes above went to the session
    // service and sent no login.
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, requestOf<LoginRequest>(RequestEnum_Command_Login, 0).requesttype());
    EXPECT_EQ(sessions, requestsOf(kSession));
    // Lets the login reply be handled before the test ends, so nothing is still under way when the
    // fixture is taken down.
    ASSERT_TRUE(stepUntilRepliesHandled());
}

} // namespace
