/*
 * Checks which requests the hub's activity and level-rush buttons send and which scene the replies
 * open. The activity button first asks for the level-rush index; the header of that reply lists
 * the activity menu, and its first entry decides what is asked next. The level-rush button asks
 * for the same index but goes straight to its gifts. The menu's chosen type and scroll offset are
 * globals that outlive a scene, so tests that depend on their change set them beforehand. Replies
 * are registered with the responder before the tap that needs them.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/GeneralActivityResponder.h"
#include "support/MoneyCharmReplies.h"
#include "support/Toasts.h"

#include "Data/ActivityData.h"
#include "Data/ActivityGiftData.h"
#include "Data/MoneyCharmData.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Scene/Activity/ActivityScene.h"
#include "Scene/Activity/SevenDayGiftLayer.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/MoneyCharm/MoneyCharmScene.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"

#include "engine/ui/ControlButton.h"

#include "ActivityService.pb.h"
#include "GeneralActivityService.pb.h"
#include "MoneyCharmService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kGeneral = RequestEnum_Command_GeneralActivityService;
constexpr int kActivity = RequestEnum_Command_ActivityService;
constexpr auto kRushIndex = GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX;
constexpr auto kSevenIndex = GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;

// The records are added whatever the result, so a refusal can carry gifts that the client must not
// take over. An empty reason leaves the field unset.
GeneralActivityResponse generalReply(GeneralActivityEnum_GeneralActivityRequestType type,
                                     GeneralActivityEnum_GeneralActivityResultType result, int records,
                                     const std::string& reason = "")
{
    GeneralActivityResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    if (!reason.empty()) reply.set_reason(reason);
    for (int i = 0; i < records; ++i) reply.add_generalactivitybuf()->set_giftid("gift-" + std::to_string(i));
    return reply;
}

class MainLayerActivityTest : public HubFixture {
protected:
    // The base fixture is complete by now, so the player record can be reached, and the guide type
    // is set before any test body shows a hub.
    MainLayerActivityTest() { player().guideType = -1; }

    // The hub after its first frame (whose online-gift index is sent then), with the level-rush
    // index answered under a header listing the activity menu.
    MainLayer* showHubAnswering(const std::vector<int>& menu,
                                GeneralActivityEnum_GeneralActivityResultType rushResult = kSuccess)
    {
        // The reply has two gift records and a reason even when it succeeds; the reason should be
        // seen only after a refusal.
        m_responder.answerBytes(kRushIndex, testsupport::replyWithActivityMenu(
                                                kGeneral, generalReply(kRushIndex, rushResult, 2, "冲级已结束"), menu));
        MainLayer* layer = showHub();
        m_engine.stepFrame();
        return layer;
    }
    // The hub whose online-gift index says the level rush still runs, so its button shows.
    MainLayer* showHubWithLevelRush(GeneralActivityEnum_GeneralActivityResultType rushResult)
    {
        GeneralActivityResponse online;
        online.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
        online.set_islevelrushover(false);
        m_responder.answer(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, online);
        // The menu leaves out type 5 on purpose of the checks on the level-rush button: a type of
        // 5 can then come from the button alone, not from this list.
        MainLayer* layer = showHubAnswering({0, 8}, rushResult);
        // The button's visibility depends on the online-gift reply, which arrives some frames
        // after the hub, so a tap has to wait for it.
        EXPECT_TRUE(stepUntil([&] { return button(layer, "m_RushLevel")->isVisible(); }));
        return layer;
    }
    static engine::ControlButton* button(MainLayer* layer, const char* name)
    {
        return member<engine::ControlButton>(layer, name);
    }
    // The general activity requests of the type sent so far.
    std::size_t generalRequestsOf(GeneralActivityEnum_GeneralActivityRequestType type)
    {
        std::size_t count = 0;
        // Several request types share this one command, among them the hub's own online-gift
        // index, so the command's total would count too much.
        for (std::size_t i = 0; i < requestsOf(kGeneral); ++i) {
            if (requestOf<GeneralActivityRequest>(kGeneral, i).requesttype() == type) ++count;
        }
        return count;
    }
    // Null while the content layer is of another kind, which lets a wait poll for the scene
    // change.
    template <class T>
    T* content()
    {
        GameMainScene* shown = frame();
        return shown ? dynamic_cast<T*>(shown->getContentLayer()) : nullptr;
    }

    // Answers by request type, since one scripted reply for the whole command could not tell the
    // indexes apart. It is initialised from the base fixture's server, which exists before this
    // member.
    testsupport::GeneralActivityResponder m_responder{server()};
};

// The first menu entry becomes the chosen type: 0 leads to the meals, 8 to the seven-day gifts,
// and both 5 and 3 to the level-rush gifts. With {3, 5} the type stays 3 although the level-rush
// layer opens.
TEST_F(MainLayerActivityTest, TheActivityButtonAsksTheLevelRushIndexThenTheBarsFirstActivity)
{
    struct Case {
        const char* label;
        std::vector<int> menu;
        int chosen;
    };
    const Case cases[] = {
        {"the meal first", {0, 8, 5}, 0},
        {"the seven-day gifts first", {8, 0}, 8},
        {"the level rush first", {5, 0}, 5},
        {"the recharge activity first leads to the level rush", {3, 5}, 3},
    };
    ActivityResponse meals;
    meals.mutable_request()->set_requesttype(ActivityEnum_ActivityRequestType_RECOVERYPOWER);
    meals.set_result(ActivityEnum_ActivityResultType_SUCCESS);
    m_responder.answerCommand(kActivity, testsupport::okReply(kActivity, testsupport::contentOf(meals)));
    m_responder.answer(kSevenIndex, generalReply(kSevenIndex, kSuccess, 7));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both globals start from values that no case expects, so the checks below prove that the
        // tap set the type and reset the offset to 0.
        topMenuType = -1;
        topMenuContentOffsetX = -300.0f;
        MainLayer* layer = showHubAnswering(c.menu);
        ASSERT_NE(nullptr, layer);
        // Counted after the hub is up, so the difference is owed to the tap alone.
        const std::size_t rushIndexes = generalRequestsOf(kRushIndex);
        tap(button(layer, "m_Activity"));
        EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
        bool opened = false;
        ASSERT_TRUE(stepUntil([&] {
            switch (c.chosen) {
            case 0: opened = content<ActivityScene>() != nullptr; break;
            case 8: opened = content<SevenDayGiftLayer>() != nullptr; break;
            // Types 3 and 5 share the level-rush layer.
            default: opened = content<RushLevelGiftLayer>() != nullptr; break;
            }
            return opened;
        }));
        EXPECT_EQ(c.chosen, topMenuType);
        EXPECT_FLOAT_EQ(0.0f, topMenuContentOffsetX);
        // The tap itself costs one index. When the choice leads to the level rush, the same index
        // is asked again as the second step, which makes two; the meals and the seven-day gifts
        // use other requests.
        const std::size_t expectedIndexes = c.chosen == 0 || c.chosen == 8 ? 1 : 2;
        EXPECT_EQ(rushIndexes + expectedIndexes, generalRequestsOf(kRushIndex));
        if (c.chosen == 0) {
            EXPECT_EQ(ActivityEnum_ActivityRequestType_RECOVERYPOWER, lastRequest<ActivityRequest>(kActivity).requesttype());
        }
        if (c.chosen == 8) {
            // The seven records of the scripted reply have been decoded into the gift data.
            EXPECT_EQ(7, GameDataManager::shareManager()->getActivityGiftData()->getSevenDayGiftListSize());
        }
    }
}

// An empty menu has no first entry to choose, so the chain ends with the first reply and the hub
// stays.
TEST_F(MainLayerActivityTest, WithoutActivitiesTheFirstReplySendsNothingMore)
{
    MainLayer* layer = showHubAnswering({});
    ASSERT_NE(nullptr, layer);
    tap(button(layer, "m_Activity"));
    ASSERT_TRUE(stepUntil([&] { return generalRequestsOf(kRushIndex) == 1 && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }));
    // The absence of a request can be judged only once the reply has been handled and a few frames
    // have given a follow-up time to go out.
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, generalRequestsOf(kRushIndex));
    EXPECT_EQ(0u, requestsOf(kActivity));
    EXPECT_EQ(layer, hub());
}

// Only the outgoing side is checked here: type 1 leads to the money tree's own service, with the
// player's values requested in the header.
TEST_F(MainLayerActivityTest, TheMoneyTreeFirstAsksTheMoneyTreeWithThePlayersValues)
{
    MainLayer* layer = showHubAnswering({1, 0});
    ASSERT_NE(nullptr, layer);
    const MoneyCharmRequest sent = requestSentBy<MoneyCharmRequest>(RequestEnum_Command_MoneyCharmService, [&] {
        tap(button(layer, "m_Activity"));
    });
    EXPECT_EQ(MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX, sent.requesttype());
    EXPECT_TRUE(lastHeader(RequestEnum_Command_MoneyCharmService).needuerinfo());
    EXPECT_EQ(1, topMenuType);
}

// The refusal brings the same numbers as the success plus a reason, yet neither the tree nor a
// toast may appear. The third case puts good content under another command's header, which must
// not open the tree either.
TEST_F(MainLayerActivityTest, TheMoneyTreesIndexOpensTheTreeAndARefusalStaysSilent)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool opens;
    };
    constexpr auto kTreeIndex = MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX;
    const MoneyCharmResponse tree =
        testsupport::moneyCharmReply(kTreeIndex, MoneyCharmEnum_MoneyCharmResulttType_SUCCESS, 3, 10, 5000, 20);
    const MoneyCharmResponse refused =
        testsupport::moneyCharmReply(kTreeIndex, MoneyCharmEnum_MoneyCharmResulttType_LEVENEED, 3, 10, 5000, 20, "等级不足");
    constexpr int kMoneyCharm = RequestEnum_Command_MoneyCharmService;
    const Case cases[] = {
        {"given", testsupport::okReply(kMoneyCharm, testsupport::contentOf(tree)), true},
        {"refused", testsupport::okReply(kMoneyCharm, testsupport::contentOf(refused)), false},
        {"another command", testsupport::okReply(kActivity, testsupport::contentOf(tree)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MainLayer* layer = showHubAnswering({1, 0});
        ASSERT_NE(nullptr, layer);
        m_responder.answerCommand(kMoneyCharm, c.bytes);
        const std::size_t before = requestsOf(kMoneyCharm);
        tap(button(layer, "m_Activity"));
        ASSERT_TRUE(stepUntil([&] {
            return requestsOf(kMoneyCharm) > before && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag);
        }));
        // The loading layer being gone does not show that a scene change or toast would have
        // appeared by now, so the replies are worked off and two frames stepped before either is
        // ruled out.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrames(2);
        EXPECT_EQ(c.opens, content<MoneyCharmScene>() != nullptr);
        if (c.opens) {
            // The 3 passed to the scripted reply arrives as the number of times, so the content
            // was decoded and not just the scene opened.
            EXPECT_EQ(3, GameDataManager::shareManager()->getMoneyCharmData()->moneyCharm.times);
        } else {
            EXPECT_EQ(layer, hub());
            EXPECT_TRUE(testsupport::toastsOver(layer).empty());
        }
        m_engine.stepSeconds(3.0);
    }
}

// The order of the cases matters: the unreadable reply follows the refusal, so an empty toast list
// shows that the earlier reason is not repeated. The refusal carries three records, and the gift
// list must still be empty.
TEST_F(MainLayerActivityTest, ARefusedSevenDayIndexToastsItsReasonAndAnUnreadableOneNothing)
{
    struct Case {
        const char* label;
        std::string reply;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"refused", testsupport::okReply(kGeneral, testsupport::contentOf(generalReply(kSevenIndex, kFail, 3, "活动未开启"))),
         {"活动未开启"}},
        {"unreadable after the refusal", testsupport::okReply(kGeneral, "\xff\xff\xff"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        topMenuType = -1;
        m_responder.answerBytes(kSevenIndex, c.reply);
        MainLayer* layer = showHubAnswering({8, 0});
        ASSERT_NE(nullptr, layer);
        // Counts this request type alone, because the level-rush index goes out first under the
        // same command.
        const std::size_t before = generalRequestsOf(kSevenIndex);
        tap(button(layer, "m_Activity"));
        ASSERT_TRUE(stepUntil([&] {
            return generalRequestsOf(kSevenIndex) > before && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag);
        }));
        // One more frame lets the toast come up after the loading layer has gone.
        m_engine.stepFrame();
        EXPECT_EQ(c.toasts, testsupport::toastsOver(layer));
        EXPECT_EQ(layer, hub());
        EXPECT_EQ(0, GameDataManager::shareManager()->getActivityGiftData()->getSevenDayGiftListSize())
            << "a refusal's records are no gifts";
    }
}

// The type is 5 right after the tap, before any reply, and must survive a reply whose menu holds
// just 0 and 8. A single index is enough here, against two when the activity button leads to the
// same layer, and its two records become the gift list.
TEST_F(MainLayerActivityTest, TheLevelRushButtonOpensTheLevelRushGiftsAndKeepsItsType)
{
    MainLayer* layer = showHubWithLevelRush(kSuccess);
    ASSERT_NE(nullptr, layer);
    tap(button(layer, "m_RushLevel"));
    EXPECT_EQ(5, topMenuType);
    ASSERT_TRUE(stepUntil([&] { return content<RushLevelGiftLayer>() != nullptr; }));
    EXPECT_EQ(5, topMenuType);
    EXPECT_EQ(1u, generalRequestsOf(kRushIndex));
    EXPECT_EQ(2, GameDataManager::shareManager()->getRushLevelGiftDataManager()->getGiftListSize());
}

// The index is refused although the button was visible. Comparing the whole list makes sure the
// reason is toasted exactly once, and the hub layer must be the same one as before the tap.
TEST_F(MainLayerActivityTest, ARefusedLevelRushIndexToastsItsReasonOverTheHub)
{
    MainLayer* layer = showHubWithLevelRush(kFail);
    ASSERT_NE(nullptr, layer);
    tap(button(layer, "m_RushLevel"));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(layer).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"冲级已结束"}, testsupport::toastsOver(layer));
    EXPECT_EQ(layer, hub());
}

} // namespace
