/*
 * Feeds hand-built money charm replies to the shared GameDataManager and reads the outcome back
 * from the one MoneyCharmData it hands out. Accepted replies have to overwrite the stored fields
 * they carry, while refused or unreadable ones may change only the result and the text. The tests
 * work on the same object, so the fixture resets its moneyCharm record before each test and drains
 * the autorelease pool afterwards.
 */
#include "Data/GameDataManager.h"
#include "Data/MoneyCharmData.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"
#include "support/MoneyCharmReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "MoneyCharmService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {
namespace moneycharmdatatest {

using testsupport::contentOf;
using testsupport::moneyCharmReply;
constexpr auto kIndex = MoneyCharmEnum_MoneyCharmRequestType_MONEYCHARMINDEX;
constexpr auto kDraw = MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY;
constexpr auto kSuccess = MoneyCharmEnum_MoneyCharmResulttType_SUCCESS;

MoneyCharmData& tree()
{
    return *GameDataManager::shareManager()->getMoneyCharmData();
}

class MoneyCharmDataTest : public ::testing::Test {
protected:
    // Only the moneyCharm record is reset. The result and resultContent keep what an earlier test
    // left, so a test that checks them has to set or decode them first.
    MoneyCharmDataTest() { tree().moneyCharm = MoneyCharm(); }
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(MoneyCharmDataTest, TheHubDecodesAcceptedRepliesFieldByField)
{
    GameDataManager* hub = GameDataManager::shareManager();
    ASSERT_NE(nullptr, hub->getMoneyCharmData());
    engine::AutoreleasePool::current().drain();
    // The tree has to survive the drain just above, so the hub must hold it by more than an
    // autoreleased reference.
    EXPECT_EQ(&tree(), hub->getMoneyCharmData());
    ASSERT_TRUE(hub->decodeMoneyCharmData(contentOf(moneyCharmReply(kIndex, kSuccess, 1, 10, 5000, 20, "可以摇"))));
    EXPECT_EQ(1, tree().moneyCharm.times);
    EXPECT_EQ(10, tree().moneyCharm.maxCount);
    EXPECT_EQ(5000, tree().moneyCharm.coupon);
    EXPECT_EQ(20, tree().moneyCharm.needPurse);
    EXPECT_EQ("可以摇", tree().resultContent);
    ASSERT_TRUE(hub->decodeMoneyCharmData(contentOf(moneyCharmReply(kDraw, kSuccess, 2, 10, std::nullopt, 40))));
    EXPECT_EQ(2, tree().moneyCharm.times);
    EXPECT_EQ(5000, tree().moneyCharm.coupon) << "an absent coupon keeps its value";
    EXPECT_EQ(40, tree().moneyCharm.needPurse);
    // Unlike the absent coupon, an absent text clears the stored one.
    EXPECT_EQ("", tree().resultContent);
}

TEST_F(MoneyCharmDataTest, RefusedAndUnreadableRepliesKeepTheTree)
{
    struct Case {
        const char* label;
        std::string content;
        int result;
        const char* text;
    };
    const Case cases[] = {
        {"the shakes used up", contentOf(moneyCharmReply(kDraw, MoneyCharmEnum_MoneyCharmResulttType_MAXTIMES, 9, 9, 1, 1,
                                                    "今日次数已用完")),
         2, "今日次数已用完"},
        {"not enough money", contentOf(moneyCharmReply(kDraw, MoneyCharmEnum_MoneyCharmResulttType_NOMENEY, 9, 9, 1, 1, "元宝不足")),
         3, "元宝不足"},
        {"empty content", "", 0, ""},
        {"unreadable content", "\xff\x01", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameDataManager* hub = GameDataManager::shareManager();
        ASSERT_TRUE(hub->decodeMoneyCharmData(contentOf(moneyCharmReply(kIndex, kSuccess, 1, 10, 5000, 20, "older"))));
        // Set by hand so that the two unreadable rows, which expect 0, show the result left alone,
        // while the refusals must turn it into 2 or 3.
        tree().result = 0;
        EXPECT_FALSE(hub->decodeMoneyCharmData(c.content));
        EXPECT_EQ(c.result, tree().result);
        // The text "older" has to go in each row, even where the content is empty and brings no
        // text of its own.
        EXPECT_EQ(c.text, tree().resultContent);
        EXPECT_EQ(1, tree().moneyCharm.times);
        EXPECT_EQ(10, tree().moneyCharm.maxCount);
        EXPECT_EQ(5000, tree().moneyCharm.coupon);
        EXPECT_EQ(20, tree().moneyCharm.needPurse);
    }
}

TEST_F(MoneyCharmDataTest, ThePlayersCoinsComeFromTheRecordWithCouponsWhole)
{
    UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    player.shenbi = 321;
    // 2^32 + 100 is 4294967396; a getter that passed through 32 bits would return 100.
    player.coupon = (std::int64_t{1} << 32) + 100;
    EXPECT_EQ(321, tree().getPlayerShenBi());
    EXPECT_EQ((std::int64_t{1} << 32) + 100, tree().getPlayerCoupon());
}

} // namespace moneycharmdatatest
} // namespace
