/*
 * Checks how HttpHandleEvent queues the tips of a reply header and plays them at three triggers:
 * message received, battle result and battle return. preExcuteHttpHeadEvent puts the tips into the
 * shared HeaderData list, and a trigger then takes out those allowed to play and shows them
 * through three view interfaces. One recorder implements all three and notes every display as a
 * string, which the tests compare. Tips play one at a time, later ones through actions on the
 * player, so the tests step the engine to see them.
 */
#include "NetFixture.h"

#include "Net/HttpHandleEvent.h"
#include "Net/TipViews.h"

#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Type = ResponseHeader_AOPTips_TipsType;

// Notes each display by the tip's name (or the kind of float).
class RecordingTipViews : public TipViews, public ShortageTipViews, public TaskTipViews {
public:
    void showTaskCompleteTips(GameAOPTips* tip) override { shown.push_back("task complete " + tip->name); }
    void showCommonTipsSubLayer(GameAOPTips* tip) override { shown.push_back("shortage " + tip->name); }
    void showUpgradeEffect() override { shown.push_back("level up"); }
    void showVipUpgradeSubLayer(GameAOPTips* tip) override { shown.push_back("vip " + tip->name); }
    // The two overloads write different texts, such as "power 5" and "power 100 to 130", so a test
    // can tell which form was chosen.
    void showPowerChange(std::int64_t change) override { shown.push_back("power " + std::to_string(change)); }
    void showPowerChange(int before, int after) override
    {
        shown.push_back("power " + std::to_string(before) + " to " + std::to_string(after));
    }
    void showFunctionOpenTips(GameAOPTips* tip) override { shown.push_back("function open " + tip->name); }
    void showAnimationByTaskScene() override { shown.push_back("task obtained"); }

    // One list for all three interfaces keeps the order of displays across them.
    std::vector<std::string> shown;
};

struct TipCase {
    Type type;
    const char* name;
    bool delay = false;
};

// The returned tip belongs to the header; callers use it to fill in nested data and must not
// delete it or use it after the header is gone.
ResponseHeader_AOPTips* addTip(ResponseHeader& header, const TipCase& tip)
{
    ResponseHeader_AOPTips* added = header.add_aoptips();
    added->set_type(tip.type);
    added->set_name(tip.name);
    if (tip.delay) added->set_delay(true);
    return added;
}

HeaderData* headerData()
{
    return GameDataManager::shareManager()->getHeaderData();
}

class HttpHandleEventTest : public nettest::NetFixture {
protected:
    HttpHandleEventTest()
    {
        HttpHandleEvent::setTipViews(&m_tips);
        HttpHandleEvent::setShortageTipViews(&m_tips);
        HttpHandleEvent::setTaskTipViews(&m_tips);
    }
    ~HttpHandleEventTest() override
    {
        // The views are registered by address and the player is shared beyond this test, so the
        // pointers are cleared before m_tips is destroyed.
        HttpHandleEvent::setTipViews(nullptr);
        HttpHandleEvent::setShortageTipViews(nullptr);
        HttpHandleEvent::setTaskTipViews(nullptr);
    }

    // Queues the tips as a reply header does.
    void queue(const std::vector<TipCase>& tips)
    {
        ResponseHeader header = testsupport::replyHeader(22);
        for (const TipCase& tip : tips) addTip(header, tip);
        // The header ends with this function, so tips played later cannot depend on it.
        HttpHandleEvent::shareManage()->preExcuteHttpHeadEvent(header);
    }
    std::size_t queued() const { return headerData()->tipsList->count(); }
    // Steps until nothing more is pending on the tip player.
    void playOut()
    {
        // The limit of 300 frames keeps an action that never finishes from hanging the test.
        for (int frame = 0; frame < 300 && HttpHandleEvent::shareManage()->getNumberOfRunningActions() > 0; ++frame) {
            m_engine.stepFrame();
        }
    }

    RecordingTipViews m_tips;
    // Fetched once the NetFixture base has set up the engine and a running scene, as members are
    // initialized after bases.
    HttpHandleEvent* m_player = HttpHandleEvent::shareManage();
};

TEST_F(HttpHandleEventTest, AfterAReplyUndelayedTipsPlayInOrderAndDelayedOnesWait)
{
    queue({{ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, "a"},
           {ResponseHeader_AOPTips_TipsType_TASK_COMPLETED, "later", true},
           {ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN, "b"},
           {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON, "c"}});
    m_player->handleTipsEventOnMessageReceived();
    // The first tip is shown inside the trigger call itself; the others need frames to pass.
    EXPECT_EQ(std::vector<std::string>{"shortage a"}, m_tips.shown);
    playOut();
    EXPECT_EQ((std::vector<std::string>{"shortage a", "function open b", "shortage c"}), m_tips.shown);
    // The tip left over is the delayed "later", which was passed over without blocking those
    // behind it.
    EXPECT_EQ(1u, queued());
    EXPECT_EQ(engine::Director::instance().getRunningScene(), m_player->getParent());
}

TEST_F(HttpHandleEventTest, AVipTipNeverPlaysAfterAReplyButAtTheReturnFromBattle)
{
    ResponseHeader header = testsupport::replyHeader(22);
    addTip(header, {ResponseHeader_AOPTips_TipsType_VIP_UPGRADE, "v"})->mutable_tipsvipupgrage()->set_after(3);
    m_player->preExcuteHttpHeadEvent(header);
    m_player->handleTipsEventOnMessageReceived();
    playOut();
    // The tip is not marked as delayed, so it is its type alone that holds it back after a reply.
    EXPECT_TRUE(m_tips.shown.empty());
    m_player->handleTipsEventOnBattleReturn();
    EXPECT_EQ(std::vector<std::string>{"vip v"}, m_tips.shown);
}

TEST_F(HttpHandleEventTest, ABattleResultHoldsTaskAndFunctionTipsUntilTheReturn)
{
    queue({{ResponseHeader_AOPTips_TipsType_TASK_COMPLETED, "t"},
           {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_SHENBI, "s", true},
           {ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN, "f"},
           {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, "p"}});
    m_player->handleTipsEventOnBattleResult();
    playOut();
    // Here the type decides and the delay flag does not: "s" plays although it is delayed, while
    // the undelayed "t" and "f" stay queued.
    EXPECT_EQ((std::vector<std::string>{"shortage s", "shortage p"}), m_tips.shown);
    EXPECT_EQ(2u, queued());
    m_player->handleTipsEventOnBattleReturn();
    playOut();
    EXPECT_EQ((std::vector<std::string>{"shortage s", "shortage p", "task complete t", "function open f"}), m_tips.shown);
    EXPECT_EQ(0u, queued());
}

TEST_F(HttpHandleEventTest, SomeTipsPauseTheNextOneForTheirTime)
{
    struct Case {
        Type type;
        const char* shown;
        double pause;
    };
    // Each row gives a type, its display and the seconds before the next tip. The enhance tip
    // shows nothing of its own, hence the null, yet it still holds up the next one for a second.
    const Case cases[] = {
        {ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE, "level up", 1.7},
        {ResponseHeader_AOPTips_TipsType_COMBATPOWER_CHANGE, "power 5", 0.5},
        {ResponseHeader_AOPTips_TipsType_TASK_OBTAIN, "task obtained", 3.2},
        {ResponseHeader_AOPTips_TipsType_EQUIPMENT_ENHANCE, nullptr, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause);
        m_tips.shown.clear();
        ResponseHeader header = testsupport::replyHeader(22);
        ResponseHeader_AOPTips* first = addTip(header, {c.type, "first"});
        // Filled in for every row, but only the combat power row displays it, as 15 - 10 = 5.
        first->mutable_tipscombatpower()->set_before(10);
        first->mutable_tipscombatpower()->set_after(15);
        addTip(header, {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, "next"});
        m_player->preExcuteHttpHeadEvent(header);
        m_player->handleTipsEventOnBattleReturn();
        const std::vector<std::string> firstOnly = c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{};
        EXPECT_EQ(firstOnly, m_tips.shown);
        // Looks 0.1 seconds before and after the end of the pause: for 1.7 seconds the next tip
        // must be absent at 1.6 and shown by 1.8.
        m_engine.stepSeconds(c.pause - 0.1);
        EXPECT_EQ(firstOnly, m_tips.shown);
        m_engine.stepSeconds(0.2);
        ASSERT_FALSE(m_tips.shown.empty());
        EXPECT_EQ("shortage next", m_tips.shown.back());
    }
}

TEST_F(HttpHandleEventTest, TheEnhanceMarkerGoesFirstAndDelaysTheQueuedTip)
{
    queue({{ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON, "c"}});
    // The marker is added after the coupon tip but goes to the front of the queue, so its pause of
    // one second comes before that tip.
    m_player->insertTips(ResponseHeader_AOPTips_TipsType_EQUIPMENT_ENHANCE, false);
    ASSERT_EQ(2u, queued());
    m_player->handleTipsEventOnMessageReceived();
    EXPECT_TRUE(m_tips.shown.empty());
    EXPECT_FLOAT_EQ(1.0f, m_player->getInterval());
    m_engine.stepSeconds(1.1);
    EXPECT_EQ(std::vector<std::string>{"shortage c"}, m_tips.shown);
}

TEST_F(HttpHandleEventTest, TheCompleteCombatPowerFormShowsBothValuesAndUnknownTipsGoUnshown)
{
    ResponseHeader header = testsupport::replyHeader(22);
    // A tip with no type set comes first, to show that it displays nothing and does not block the
    // tip behind it.
    header.add_aoptips()->set_name("typeless");
    ResponseHeader_AOPTips* complete = addTip(header, {ResponseHeader_AOPTips_TipsType_COMBATPOWER_CHANGE, "cp"});
    // The complete form passes both values to the two-argument display; the simple form would show
    // the difference, 30.
    complete->mutable_tipscombatpower()->set_type(ResponseHeader_AOPTips_TipsCombatPower_TipsCombatPowerType_COMPLETE);
    complete->mutable_tipscombatpower()->set_before(100);
    complete->mutable_tipscombatpower()->set_after(130);
    m_player->preExcuteHttpHeadEvent(header);
    m_player->handleTipsEventOnBattleReturn();
    EXPECT_TRUE(m_tips.shown.empty());
    // The typeless tip used up the trigger call, so the next tip plays from a pending call that
    // needs frames to run.
    m_engine.stepFrame();
    m_engine.stepFrame();
    EXPECT_EQ(std::vector<std::string>{"power 100 to 130"}, m_tips.shown);
}

TEST_F(HttpHandleEventTest, TheSimpleCombatPowerChangeHoldsTheWidestValues)
{
    // The widest change is 2147483647 + 2147483648 = 4294967295, which overflows 32 bits, so the
    // difference must be taken in 64 bits. The lowest value is written as a subtraction because
    // 2147483648 itself does not fit an int.
    const struct {
        std::int32_t before;
        std::int32_t after;
        const char* shown;
    } cases[] = {{-2147483647 - 1, 2147483647, "power 4294967295"}, {2147483647, -2147483647 - 1, "power -4294967295"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        m_tips.shown.clear();
        ResponseHeader header = testsupport::replyHeader(22);
        ResponseHeader_AOPTips* tip = addTip(header, {ResponseHeader_AOPTips_TipsType_COMBATPOWER_CHANGE, "cp"});
        tip->mutable_tipscombatpower()->set_before(c.before);
        tip->mutable_tipscombatpower()->set_after(c.after);
        m_player->preExcuteHttpHeadEvent(header);
        m_player->handleTipsEventOnBattleReturn();
        EXPECT_EQ(std::vector<std::string>{c.shown}, m_tips.shown);
    }
}

TEST_F(HttpHandleEventTest, ATriggerDuringAPauseLeavesTheNextTipToThePendingCall)
{
    queue({{ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE, "u"},
           {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, "p"},
           {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_COUPON, "c"}});
    m_player->handleTipsEventOnMessageReceived();
    m_engine.stepSeconds(0.5);
    // Comes 0.5 seconds into the 1.7 second pause of the level-up tip and must neither play "p" at
    // once nor cut the pause short.
    m_player->handleTipsEventOnMessageReceived();
    EXPECT_EQ(std::vector<std::string>{"level up"}, m_tips.shown);
    // Now 1.6 seconds in all, still just inside the pause.
    m_engine.stepSeconds(1.1);
    EXPECT_EQ(std::vector<std::string>{"level up"}, m_tips.shown);
    playOut();
    EXPECT_EQ((std::vector<std::string>{"level up", "shortage p", "shortage c"}), m_tips.shown);
}

TEST_F(HttpHandleEventTest, AfterTheSceneIsReplacedTheNextTriggerPlaysOnTheNewScene)
{
    queue({{ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE, "u"}, {ResponseHeader_AOPTips_TipsType_NOT_ENOUGH_POWER, "p"}});
    m_player->handleTipsEventOnMessageReceived();
    engine::Scene* next = m_engine.runScene(engine::Scene::create());
    // Two seconds would outlast the pause of 1.7, but the pending call does not run once the
    // player's scene is replaced. "p" stays queued until the next trigger moves the player to the
    // new scene.
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(std::vector<std::string>{"level up"}, m_tips.shown);
    m_player->handleTipsEventOnBattleReturn();
    EXPECT_EQ(next, m_player->getParent());
    EXPECT_EQ((std::vector<std::string>{"level up", "shortage p"}), m_tips.shown);
}

TEST_F(HttpHandleEventTest, AReplysTipsPlayRightAfterItIsDelivered)
{
    ResponseHeader header = testsupport::replyHeader(22);
    addTip(header, {ResponseHeader_AOPTips_TipsType_ROLE_UPGRADE, "u"});
    const std::string body = "x";
    // Takes the whole path from server to screen, so no trigger is called by hand here.
    replyWith(testsupport::replyBytes(header, &body));
    send(22, "ask");
    ASSERT_TRUE(waitFor([this] { return !m_screen.events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"level up"}, m_tips.shown);
}

} // namespace
