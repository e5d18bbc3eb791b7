/*
 * Tests the lottery shown after a login: how prizes fall on the cards, how draws are counted, and
 * how the screen is entered and left. showLottery first decodes a gift reply into the gift data
 * and then has the navigator open the screen; the tests tap cards, step the clock and compare what
 * the cards show. Prizes are dealt from the front of the list to the cards in the order they are
 * tapped, and once the draws are used up the rest go to the other cards in card order. The last
 * two tests work against the server: one closes the lottery, the other enters it from the
 * enter-game layer.
 */
#include "LoginFixture.h"

#include "support/ChildrenOf.h"
#include "support/GameReplies.h"

#include "Data/GiftDataManager.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/LoginLottery/LoginLotteryScene.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "HeroService.pb.h"
#include "giftService.pb.h"
#include "requestheader.pb.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace {

class LoginLotterySceneTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        loggedIn();
        player()->verified = true;
        player()->careerType = 1;
    }

    // The login-luck reply: prizes "P0" to "P<n-1>", each one of a kind, and the draws granted.
    static GiftResponse luckReply(int prizes, int draws)
    {
        GiftResponse reply;
        reply.mutable_request()->set_requesttype(GiftEnum_GiftRequestType_Take);
        reply.set_result(GiftEnum_GiftResulttType_Success);
        // Names carry the list position, so a card's text tells which entry it was dealt; with a
        // count of 1, entry 0 reads "P0x1".
        for (int i = 0; i < prizes; ++i) {
            GiftBuf* item = reply.add_item();
            item->set_name("P" + std::to_string(i));
            item->set_count(1);
            item->set_spriteid(23001);
        }
        reply.set_continueloginday(4);
        reply.set_remaindrawcount(draws);
        return reply;
    }
    LoginLotteryScene* showLottery(int prizes, int draws)
    {
        // The list has to be decoded before the screen opens, as the cards are dealt from it. A
        // failed decode gives null, as does a screen that didn't open, so callers assert the
        // result before using it.
        if (!GameDataManager::shareManager()->getGiftDataManager()->decodeGiftListProtoData(
                luckReply(prizes, draws).SerializeAsString())) {
            return nullptr;
        }
        navigator()->showLoginLotteryLayer();
        m_engine.stepFrame();
        return shownOnLoginBackground<LoginLotteryScene>();
    }
    // What each card shows: its prize text, or "" while face down or blank.
    static std::vector<std::string> faces(LoginLotteryScene* lottery)
    {
        std::vector<std::string> shown;
        for (int card = 0; card < LoginLotteryScene::kCardCount; ++card) {
            const auto labels = testsupport::childrenOf<engine::Label>(lottery->getCard(card));
            // A card without a label gives "", so this can't tell a card still face down from one
            // that has no prize.
            shown.push_back(labels.empty() ? "" : labels.front()->getString());
        }
        return shown;
    }
    static std::string remaining(LoginLotteryScene* lottery)
    {
        return member<engine::Label>(lottery, "m_RemainCount")->getString();
    }
    static bool closeShown(LoginLotteryScene* lottery)
    {
        return member<engine::ControlButton>(lottery, "closeItem")->isVisible();
    }
    // Tests number the cards from 1, getCard counts from 0: card 7 is getCard(6).
    void tapCard(LoginLotteryScene* lottery, int number) { tap(lottery->getCard(number - 1)); }
};

TEST_F(LoginLotterySceneTest, OneDrawTurnsTheTappedCardAndThenTheRestInCardOrder)
{
    LoginLotteryScene* lottery = showLottery(9, 1);
    ASSERT_NE(nullptr, lottery);
    EXPECT_EQ("1", remaining(lottery));
    EXPECT_EQ("4", member<engine::Label>(lottery, "m_LoginDay")->getString());
    EXPECT_EQ(engine::Color3B(255, 0, 255), member<engine::Label>(lottery, "m_RemainCount")->getColor());
    EXPECT_EQ(engine::Color3B(0, 255, 255), member<engine::Label>(lottery, "m_LoginDay")->getColor());
    EXPECT_FALSE(closeShown(lottery));

    tapCard(lottery, 7);
    EXPECT_EQ("0", remaining(lottery));
    // The close button appears with the tap that spends the last draw, before any card has turned.
    EXPECT_TRUE(closeShown(lottery));
    // With no draws left the other cards are disabled at once, while the tapped one, index 6,
    // stays enabled.
    for (int card = 0; card < LoginLotteryScene::kCardCount; ++card) {
        EXPECT_EQ(card == 6, lottery->getCard(card)->isEnabled()) << card;
    }
    // The steps close in on two moments. The tapped card is still face down at 0.25 s and open at
    // 0.35 s; the rest are still down at 1.05 s and open at 1.15 s.
    m_engine.stepSeconds(0.25);
    EXPECT_EQ(std::vector<std::string>(9, ""), faces(lottery));
    m_engine.stepSeconds(0.1);
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "", "", "P0x1", "", ""}), faces(lottery));
    m_engine.stepSeconds(0.7);
    EXPECT_EQ((std::vector<std::string>{"", "", "", "", "", "", "P0x1", "", ""}), faces(lottery));
    m_engine.stepSeconds(0.1);
    // P0 went to the tapped card 7. P1 to P6 then fill cards 1 to 6, and P7 and P8 fill cards 8
    // and 9.
    EXPECT_EQ((std::vector<std::string>{"P1x1", "P2x1", "P3x1", "P4x1", "P5x1", "P6x1", "P0x1", "P7x1", "P8x1"}),
              faces(lottery));
    const engine::Label* prize = testsupport::childrenOf<engine::Label>(lottery->getCard(6)).front();
    EXPECT_EQ(engine::Color3B(254, 251, 0), prize->getColor());
    EXPECT_EQ(1, prize->getZOrder());
}

TEST_F(LoginLotterySceneTest, ThreeDrawsGoInTapOrderAndASecondTapChangesNothing)
{
    LoginLotteryScene* lottery = showLottery(9, 3);
    ASSERT_NE(nullptr, lottery);
    tapCard(lottery, 7);
    m_engine.stepSeconds(0.1);
    tapCard(lottery, 2); // within the first card's turn
    m_engine.stepSeconds(0.7);
    // Card 2 already has its prize, so this tap must not cost a draw: two of three are used and
    // one remains.
    tapCard(lottery, 2);
    EXPECT_EQ(2, lottery->getUsedDraws());
    EXPECT_EQ("1", remaining(lottery));
    EXPECT_TRUE(lottery->getCard(1)->isSelected());
    // This third draw spends the last one, which brings up the close button and lets the rest
    // turn.
    tapCard(lottery, 5);
    EXPECT_TRUE(closeShown(lottery));
    m_engine.stepSeconds(1.5);
    // The taps gave P0 to card 7, P1 to card 2 and P2 to card 5. P3 to P8 follow on the untapped
    // cards 1, 3, 4, 6, 8 and 9.
    EXPECT_EQ((std::vector<std::string>{"P3x1", "P1x1", "P4x1", "P5x1", "P2x1", "P6x1", "P0x1", "P7x1", "P8x1"}),
              faces(lottery));
}

TEST_F(LoginLotterySceneTest, CardsPastTheListStayBlankAndDrawsCountWithinTheNineCards)
{
    LoginLotteryScene* few = showLottery(3, 1);
    ASSERT_NE(nullptr, few);
    tapCard(few, 9);
    m_engine.stepSeconds(1.5);
    // Three prizes cover the tapped card 9 and then cards 1 and 2; the list ends there and the
    // other six stay blank.
    EXPECT_EQ((std::vector<std::string>{"P1x1", "P2x1", "", "", "", "", "", "", "P0x1"}), faces(few));

    struct Case {
        int granted;
        int counted;
        bool closeAtOnce;
    };
    // No draws means the lottery can be closed from the start. Twelve are cut to nine, one for
    // each card; otherwise the count could never reach zero and the close button would not appear.
    for (const Case& row : {Case{0, 0, true}, Case{12, 9, false}}) {
        SCOPED_TRACE(row.granted);
        LoginLotteryScene* lottery = showLottery(9, row.granted);
        ASSERT_NE(nullptr, lottery);
        EXPECT_EQ(row.counted, lottery->getRemainingDraws());
        EXPECT_EQ(row.closeAtOnce, closeShown(lottery));
        // Taps every card whatever was granted: with 0 draws none may count, with 12 all nine do.
        for (int card = 1; card <= LoginLotteryScene::kCardCount; ++card) tapCard(lottery, card);
        EXPECT_TRUE(closeShown(lottery));
        EXPECT_EQ(row.counted, lottery->getUsedDraws());
    }
}

TEST_F(LoginLotterySceneTest, CloseSendsOnceUntilAnsweredAndAFailureLetsItRetry)
{
    // With no draws granted the close button is there without a tap on any card.
    LoginLotteryScene* lottery = showLottery(9, 0);
    ASSERT_NE(nullptr, lottery);
    HeroResponse partners;
    partners.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
    partners.set_result(HeroEnum_HeroResulttType_SUCCESS);
    // The first request fails; the next gets the partners.
    auto answered = std::make_shared<std::atomic<int>>(0);
    server().setResponder([answered, body = testsupport::okReply(RequestEnum_Command_Hero,
                                                                 testsupport::contentOf(partners))](
                              const testsupport::GameRequest&) {
        testsupport::ScriptedReply reply;
        if ((*answered)++ == 0) {
            reply.status = 503;
        } else {
            reply.body = body;
        }
        return reply;
    });
    auto* close = member<engine::ControlButton>(lottery, "closeItem");
    tap(close);
    // The second tap comes while the first request is unanswered and must send nothing; the count
    // of 1 below checks that.
    tap(close);
    EXPECT_FALSE(loading());
    ASSERT_TRUE(stepUntil([] { return failureShown(); }));
    EXPECT_EQ(1u, server().requestCount());
    navigator()->removeSubLayer(topPopup<WindowsTips>());
    m_engine.stepFrame();

    tap(close);
    // The retry gets the partner list, which opens the main scene. Two requests in all: the failed
    // one and this one.
    ASSERT_TRUE(stepUntil([] { return navigator()->getGameMainScene() != nullptr; }));
    EXPECT_EQ(2u, server().requestCount());
}

TEST_F(LoginLotterySceneTest, EnterAfterALotteryLoginAsksForTheListAndOpensTheLotteryOrTheGame)
{
    // This flag makes the enter button ask for the prize list before it enters the game.
    loginInfo()->isLuckDraw = true;
    struct Case {
        int prizes;
        bool lottery;
    };
    for (const Case& row : {Case{9, true}, Case{0, false}}) {
        SCOPED_TRACE(row.prizes);
        replyWith(RequestEnum_Command_Gift, luckReply(row.prizes, 1));
        navigator()->showAutoLoginLayer();
        m_engine.stepFrame();
        AutoLoginLayer* layer = shownOnLoginBackground<AutoLoginLayer>();
        ASSERT_NE(nullptr, layer);
        // Counted per case, since the first case's request is still in the server's list during
        // the second.
        const std::size_t before = server().requestCount();
        tap(member<engine::ControlButton>(layer, "m_Enter"));
        EXPECT_TRUE(loading());
        // What the layer waits for is set by the tap itself, before any reply has come.
        EXPECT_EQ(AutoLoginLayer::kPendingLottery, layer->getPending());
        ASSERT_TRUE(stepUntilAnswered());
        const GiftRequest request = lastRequest<GiftRequest>(RequestEnum_Command_Gift);
        EXPECT_EQ(GiftEnum_GiftRequestType_Take, request.requesttype());
        EXPECT_EQ(GiftEnum_GiftType_LoginLuckDraw, request.gifttype());
        m_engine.stepFrames(2);
        if (row.lottery) {
            EXPECT_NE(nullptr, shownOnLoginBackground<LoginLotteryScene>());
            // With prizes to show, the lottery opens and the partner list is not asked for yet.
            EXPECT_EQ(before + 1, server().requestCount());
        } else {
            // An empty prize list skips the lottery: the same layer goes on to enter the game and
            // sends the partner request by itself, the second after the tap.
            EXPECT_EQ(AutoLoginLayer::kPendingEnterGame, layer->getPending());
            ASSERT_TRUE(stepUntil([&] { return server().requestCount() == before + 2; }));
            EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero,
                      lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
        }
    }
}

} // namespace
