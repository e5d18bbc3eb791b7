/*
 * Decodes shop replies through the shared GameDataManager and checks what MysteryMallData holds
 * afterwards. The parameterized test decodes the same first reply each time and then a second one
 * from kCases, so each row shows which values the second replaces and which survive from the
 * first. A separate test follows single offers field by field, including the defaults for fields
 * an offer leaves out. The holder lives on between tests, so each test starts with a decode that
 * refills the list.
 */
#include "Data/GameDataManager.h"
#include "Data/MysteryMallData.h"

#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "MysteriousShopService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {
namespace mysterymalldatatest {

MysteryMallData& shop()
{
    return *GameDataManager::shareManager()->getMysteryMallData();
}

// A reply echoing INDEX with the offers given by id, each priced 10 coupons.
MysteriousShopResponse reply(std::vector<std::string> offers, std::optional<MysteriousShopEnum_MysteriousShopResultTypeBuf> result,
                             std::optional<std::string> reason, std::optional<std::int64_t> countdown)
{
    MysteriousShopResponse message;
    message.mutable_request()->set_requesttype(MysteriousShopEnum_MysteriousShopRequestType_INDEX);
    // An empty optional leaves the field unset, which differs from a set zero: an absent countdown
    // keeps the stored 5000, a countdown of 0 replaces it.
    if (result) message.set_result(*result);
    if (reason) message.set_reason(*reason);
    if (countdown) message.set_countdown(*countdown);
    for (const std::string& id : offers) {
        MysteriousSalesItem* offer = message.add_salesitem();
        offer->set_id(id);
        offer->set_name("name " + id);
        offer->set_count(2);
        offer->set_icon(23001);
        offer->set_desc("about " + id);
        // Set explicitly, because an offer without this mark is stored as new.
        offer->set_isnewest(false);
        offer->mutable_price()->set_coupon(10);
    }
    return message;
}

bool decode(const MysteriousShopResponse& message)
{
    return GameDataManager::shareManager()->decodeMysteryMallProtoData(testsupport::contentOf(message));
}

std::vector<std::string> storedIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < shop().getSalesItemsCount(); ++i) ids.push_back(shop().getSalesItemAtIndex(i)->id);
    return ids;
}

constexpr auto kSuccess = MysteriousShopEnum_MysteriousShopResultTypeBuf_SUCCESS;
constexpr auto kFail = MysteriousShopEnum_MysteriousShopResultTypeBuf_FAIL;
// 2^40 + 5: a countdown that needs more than 32 bits.
constexpr std::int64_t kLongCountdown = (std::int64_t{1} << 40) + 5;

// A second reply over the holder filled by the first: what it returns and what the holder keeps.
struct Case {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    MysteriousShopResponse second;
    bool decoded;
    std::vector<std::string> ids;
    std::string reason;
    std::int32_t result;
    // Has to be 64 bits wide: kLongCountdown cut to 32 bits would come out as 5.
    std::int64_t countdown;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a row instead of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

// Each row starts from the offers E, D, the reason "first" and the countdown 5000. The refusal
// takes over only its reason and result; its offer X and countdown 99 are dropped. The row without
// a result still decodes and replaces the offers.
const Case kCases[] = {
    {"OffersAreStoredInReverseOrder", reply({"A", "B", "C"}, kSuccess, "three", kLongCountdown), true,
     {"C", "B", "A"}, "three", kSuccess, kLongCountdown},
    {"ARefusalKeepsOffersAndCountdown", reply({"X"}, kFail, "sold out", 99), false, {"E", "D"}, "sold out", kFail, 5000},
    {"NoReasonNoCountdownKeepsBoth", reply({"F"}, std::nullopt, std::nullopt, std::nullopt), true, {"F"}, "first",
     kSuccess, 5000},
    {"NoOffersEmptiesTheList", reply({}, kSuccess, std::nullopt, 0), true, {}, "first", kSuccess, 0},
};

class MysteryMallDataTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_P(MysteryMallDataTest, ASecondReplyOverTheFirst)
{
    const Case& c = GetParam();
    ASSERT_TRUE(decode(reply({"D", "E"}, kSuccess, "first", 5000)));
    EXPECT_EQ(c.decoded, decode(c.second));
    EXPECT_EQ(c.ids, storedIds());
    EXPECT_EQ(c.reason, shop().reason);
    EXPECT_EQ(c.result, shop().result);
    EXPECT_EQ(c.countdown, shop().countdown);
}

INSTANTIATE_TEST_SUITE_P(Replies, MysteryMallDataTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(MysteryMallDataFieldsTest, EveryFieldIsCopiedAndAMissingPriceOrMarkKeepsTheDefaults)
{
    MysteriousShopResponse message = reply({"full"}, kSuccess, std::nullopt, std::nullopt);
    // reply() already put 10 coupons in this price, so adding shenbi to the same message gives an
    // offer with both.
    message.mutable_salesitem(0)->mutable_price()->set_shenbi(50);
    MysteriousSalesItem* bare = message.add_salesitem();
    bare->set_id("bare");
    bare->set_name("bare name");
    bare->set_count(1);
    bare->set_icon(0);
    ASSERT_TRUE(decode(message));
    ASSERT_EQ(2, shop().getSalesItemsCount());

    // Index 0 is the offer added last, because the list is stored in reverse.
    const MysterySalesItem* plain = shop().getSalesItemAtIndex(0);
    EXPECT_EQ("bare", plain->id);
    EXPECT_EQ(0, plain->coupon);
    EXPECT_EQ(0, plain->shenbi);
    EXPECT_TRUE(plain->isNewest) << "an offer without the mark is new";
    EXPECT_EQ("", plain->desc);

    const MysterySalesItem* full = shop().getSalesItemAtIndex(1);
    EXPECT_EQ("full", full->id);
    EXPECT_EQ("name full", full->name);
    EXPECT_EQ("about full", full->desc);
    EXPECT_EQ(2, full->count);
    EXPECT_EQ(23001, full->icon);
    EXPECT_FALSE(full->isNewest);
    EXPECT_EQ(10, full->coupon);
    EXPECT_EQ(50, full->shenbi);

    EXPECT_EQ(nullptr, shop().getSalesItemAtIndex(-1));
    // One past the end: with two offers the valid indexes are 0 and 1.
    EXPECT_EQ(nullptr, shop().getSalesItemAtIndex(shop().getSalesItemsCount()));
    // This test has no fixture, so it drains the pool itself, after the last use of the offer
    // pointers.
    engine::AutoreleasePool::current().drain();
}

} // namespace mysterymalldatatest
} // namespace
