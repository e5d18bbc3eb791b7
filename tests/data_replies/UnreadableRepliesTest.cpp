/*
 * Puts a table of reply decoders through the same three refusals: empty content, bytes that do not
 * parse, and a message lacking a required field. Each decoder must return false, write its
 * expected log line and leave the data it guards unchanged. A row of kDecoders supplies the call,
 * the two log lines, the incomplete content and access to one stored text; gtest then runs the
 * single test body once per row. The body marks that text and adds a partner to the main screen
 * before decoding, then checks both after each content. The data belongs to the shared hub, so the
 * marks are written into live game data.
 */
#include "Data/ActivityData.h"
#include "Data/ActivityGiftData.h"
#include "Data/AnnounceInfo.h"
#include "Data/ArenaData.h"
#include "Data/CareerSelect.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/LoginInfo.h"
#include "Data/MainData.h"
#include "Data/MallData.h"
#include "Data/MatchData.h"
#include "Data/MysteryMallData.h"
#include "Data/PlatformData.h"
#include "Data/PreLoginData.h"
#include "Data/SessionData.h"

#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "ActivityService.pb.h"
#include "AnnouncementService.pb.h"
#include "ArenaService.pb.h"
#include "ChargeService.pb.h"
#include "GeneralActivityService.pb.h"
#include "HeroService.pb.h"
#include "LoginService.pb.h"
#include "MatchService.pb.h"
#include "MysteriousShopService.pb.h"
#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "SelectCareerService.pb.h"
#include "SessionService.pb.h"
#include "ShopService.pb.h"
#include "VipService.pb.h"
#include "giftService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using testsupport::contentOf;
using testsupport::hub;


// Each decoder of the login side, with the text it must keep when its content is refused.
struct Decoder {
    // Also used as the last part of the gtest name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    // Gives decoders of different shapes one call. Rows whose decoder takes further arguments,
    // such as a result to fill or a flag, bind them inside the lambda.
    std::function<bool(const std::string&)> decode;
    // Expected for empty content, which the decoders report apart from content that fails to
    // parse. The text has to match what is logged, odd spelling and double spaces included.
    const char* emptyLine;
    // Expected both for bytes that are no message and for the incomplete reply, since a missing
    // required field makes the parse fail as well.
    const char* unreadableLine;
    // A reply whose schema would refuse it: a required field is missing.
    std::string incomplete;
    // A function and not a stored reference, so the hub is first asked when the test runs and not
    // while the table is being set up. The lambdas return std::ref because their deduced return
    // type would otherwise be a std::string copy, which cannot serve as the reference needed to
    // write the mark.
    std::function<std::string&()> keptText;
};

// The out-arguments of the decoders that answer their caller: a refused reply leaves them.
LoginEnum_LoginResulttType g_bindingResult = LoginEnum_LoginResulttType_SUCCESS;
ShopEnum_ShopResultTypeBuf g_shopResult = ShopEnum_ShopResultTypeBuf_SUCCESS;
ChargeEnum_ChargeResultTypeBuf g_chargeResult = ChargeEnum_ChargeResultTypeBuf_SUCCESS;
// Shared by the rows ShopBuy, VipGetAward and Charge. This works because the test writes its mark
// here at the start of each run, so nothing left by an earlier row matters.
std::string g_reason;

// A reply with nothing but its reason: the echoed request, which every reply requires, is missing.
template <class Reply>
std::string reasonOnly(void (Reply::*setReason)(const std::string&))
{
    // Callers name Reply explicitly, and the parameter type then picks the const std::string&
    // overload among the generated setters. The bytes that result are well formed; it is the
    // absent request that makes a decoder refuse them. The text "partial" differs from the mark
    // the test plants, so a decoder that stored it would be noticed.
    Reply reply;
    (reply.*setReason)("partial");
    return contentOf(reply);
}

// The content for the two rows that read a HeroResponse. It carries a successful result, so the
// refusal must come from the missing request and not from a result that reports failure.
std::string heroWithoutRequest()
{
    HeroResponse reply;
    reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
    return contentOf(reply);
}

// The arena's six rows share their log lines and keep the arena's reason.
Decoder arenaRow(const char* name, bool (GameDataManager::*decode)(std::string))
{
    // The lambda captures the member pointer by value, because the row outlives this call and its
    // parameters. The six decoders can share one function since they have the same signature and
    // differ in nothing else the table needs.
    return {name, [decode](const std::string& c) { return (hub().*decode)(c); },
            "[GameDataManager] decodeArenaData List date = NULL", "[GameDataManager] decode Arena Data list fail!",
            reasonOnly<ArenaResponse>(&ArenaResponse::set_failreason),
            [] { return std::ref(hub().getArenaData()->failReason); }};
}

// The lambdas delay every use of the hub until a test calls them, while the incomplete contents
// are serialized as the table is initialized. Some rows share log lines: Login and InviteCode fail
// with the same text, and GiftTake expects the empty line that GiftDesc uses, so a line alone does
// not tell which decoder wrote it. The two announcement rows call one decoder with a different
// flag, which goes with a different message: PreLoginResponse for true, AnnouncementResponse for
// false. A new row must guard a text that its decoder leaves alone on refusal.
const Decoder kDecoders[] = {
    {"Login", [](const std::string& c) { return hub().decodeLoginProtoData(c); },
     "[GameDataManager] decodeLoginProtoData date = NULL", "[GameDataManager] decode LoginResponse  fail!",
     reasonOnly<LoginResponse>(&LoginResponse::set_resultreason), [] { return std::ref(hub().loginInfo->reason); }},
    {"InviteCode", [](const std::string& c) { return hub().decodeInviteCodeProtoData(c); },
     "[GameDataManager] decodeInviteCodeProtoData = NULL", "[GameDataManager] decode LoginResponse  fail!",
     reasonOnly<LoginResponse>(&LoginResponse::set_resultreason), [] { return std::ref(hub().loginInfo->reason); }},
    {"SelectCareer", [](const std::string& c) { return hub().decodeSelectCareerProtoData(c); },
     "[GameDataManager] decodeSelectCareerProtoData date = NULL", "[GameDataManager] decode Login PlayerModel fail!",
     reasonOnly<SelectCareerResponse>(&SelectCareerResponse::set_resultreason),
     [] { return std::ref(hub().careerSelect->reason); }},
    {"Binding", [](const std::string& c) { return hub().decodeBindingData(c, g_bindingResult); },
     "[GameDataManager] decodeLoginProtoData date = NULL", "[GameDataManager] decode LoginResponse  fail!",
     reasonOnly<LoginResponse>(&LoginResponse::set_reason), [] { return std::ref(hub().loginInfo->reason); }},
    {"PreLogin", [](const std::string& c) { return hub().decodePreLoginProtoData(c); },
     "[GameDataManager] decodePreLoginProtoData = NULL", "[GameDataManager] decode PreLoginResponse  fail!",
     reasonOnly<PreLoginResponse>(&PreLoginResponse::set_reason), [] { return std::ref(hub().getPreLoginData()->reason); }},
    {"Platform", [](const std::string& c) { return hub().getPlatformData()->decodePlatformProtoData(c); },
     "[GameDataManager] decodePlatformProtoData = NULL", "[GameDataManager] decode PlatformResponse  fail!",
     reasonOnly<PlatformResponse>(&PlatformResponse::set_resultreason),
     [] { return std::ref(hub().getPlatformData()->resultReason); }},
    {"Session", [](const std::string& c) { return hub().getSessionData()->decodeSessionProtoData(c); },
     "[SessionData] decodeSessionProtoData = NULL", "[SessionData] decode SessionmResponse  fail!",
     reasonOnly<SessionResponse>(&SessionResponse::set_resultreason),
     [] { return std::ref(hub().getSessionData()->resultReason); }},
    {"LoginAnnouncements", [](const std::string& c) { return hub().decodeAnnoucementProtoData(c, true); },
     "[GameDataManager] decodeAnnoucementProtoData date = NULL", "[GameDataManager] decode Annoucement list fail!",
     reasonOnly<PreLoginResponse>(&PreLoginResponse::set_reason), [] { return std::ref(hub().getAnnounceInfo()->reason); }},
    {"GameAnnouncements", [](const std::string& c) { return hub().decodeAnnoucementProtoData(c, false); },
     "[GameDataManager] decodeAnnoucementProtoData date = NULL", "[GameDataManager] decode Annoucement list fail!",
     reasonOnly<AnnouncementResponse>(&AnnouncementResponse::set_reason),
     [] { return std::ref(hub().getAnnounceInfo()->reason); }},
    {"MainScenePartners", [](const std::string& c) { return hub().decodeMainScenePartnerData(c); },
     "[GameDataManager] decodeGetHeroPartnerList date = NULL",
     "[GameDataManager] decodeHeroPartnerDropOut Parse HeroResponse fail", heroWithoutRequest(),
     [] { return std::ref(hub().getMainData()->roleDetails->nick); }},
    {"MainDetails", [](const std::string& c) { return hub().decodeMainDetailsData(c); },
     "[GameDataManager] decodeGetHeroPartnerList date = NULL",
     "[GameDataManager] decodeHeroPartnerDropOut Parse HeroResponse fail", heroWithoutRequest(),
     [] { return std::ref(hub().getMainData()->roleDetails->nick); }},
    {"Activity", [](const std::string& c) { return hub().decodeActivityProtoData(c); },
     "[GameDataManager] decodeActivityProtoData = NULL",
     "[GameDataManager] decodeActivityProtoData Parse ActivityResponse fail", reasonOnly<ActivityResponse>(&ActivityResponse::set_reason),
     [] { return std::ref(hub().getActivityData()->reason); }},
    {"ShopList", [](const std::string& c) { return hub().decodeShopListData(c); },
     "[GameDataManager] decodeShopListData = NULL", "[GameDataManager] decodeShopListData Parse ShopResponse fail",
     reasonOnly<ShopResponse>(&ShopResponse::set_reason), [] { return std::ref(hub().getMallData()->buyPowerReason); }},
    {"MysteryMall", [](const std::string& c) { return hub().decodeMysteryMallProtoData(c); },
     "[GameDataManager] decodeMysteryMallProtoData List date = NULL", "[GameDataManager] decode Mystery ProtoData list fail!",
     reasonOnly<MysteriousShopResponse>(&MysteriousShopResponse::set_reason),
     [] { return std::ref(hub().getMysteryMallData()->reason); }},
    {"ShopBuy", [](const std::string& c) { return hub().decodeShopBuyData(c, g_shopResult, g_reason); },
     "[GameDataManager] decodeShopBuyData = NULL", "[GameDataManager] decodeShopBuyData Parse ShopResponse fail",
     reasonOnly<ShopResponse>(&ShopResponse::set_reason), [] { return std::ref(g_reason); }},
    {"ShopBuyIndex", [](const std::string& c) { return hub().decodeShopBuyIndexData(c); },
     "[GameDataManager] decodeShopBuyIndexData = NULL", "[GameDataManager] decodeShopBuyData Parse ShopResponse fail",
     reasonOnly<ShopResponse>(&ShopResponse::set_reason), [] { return std::ref(hub().getMallData()->buyPowerReason); }},
    {"ShopGetPower", [](const std::string& c) { return hub().decodeShopGetPowerData(c); },
     "[GameDataManager] decodeShopGetPowerData = NULL", "[GameDataManager] decodeShopGetPowerData ShopResponse fail",
     reasonOnly<ShopResponse>(&ShopResponse::set_reason), [] { return std::ref(hub().getMallData()->buyPowerReason); }},
    {"VipGetAward", [](const std::string& c) { return hub().decodeVipGetAwardData(c, &g_reason); },
     "[GameDataManager] decodeVipGetAwardData = NULL", "[GameDataManager] decodeVipGetAwardData Parse VipResponse fail",
     reasonOnly<VipResponse>(&VipResponse::set_reason), [] { return std::ref(g_reason); }},
    {"ChargeList", [](const std::string& c) { return hub().decodeChargeListData(c); },
     "[GameDataManager] decodeChargeListData = NULL", "[GameDataManager] decodeChargeListData Parse ChargeResponse fail",
     reasonOnly<ChargeResponse>(&ChargeResponse::set_reason),
     [] { return std::ref(hub().getMallData()->buyPowerReason); }},
    {"Charge", [](const std::string& c) { return hub().decodeChargeData(c, g_chargeResult, g_reason); },
     "[GameDataManager] decodeChargeData = NULL", "[GameDataManager] decodeChargeData Parse ChargeResponse fail",
     reasonOnly<ChargeResponse>(&ChargeResponse::set_reason), [] { return std::ref(g_reason); }},
    {"GiftList", [](const std::string& c) { return hub().getGiftDataManager()->decodeGiftListProtoData(c); },
     "[GiftDataManager] decodeGiftListProtoData = NULL", "[GiftDataManager] Parse GiftResponse fail",
     reasonOnly<GiftResponse>(&GiftResponse::set_failreason), [] { return std::ref(hub().getGiftDataManager()->getGiftDescData()->title); }},
    {"GiftDesc", [](const std::string& c) { return hub().getGiftDataManager()->decodeGiftDescProtoData(c); },
     "[GiftDataManager] decodeGiftDescProtoData = NULL", "[GiftDataManager] Parse GiftResponse fail",
     reasonOnly<GiftResponse>(&GiftResponse::set_failreason), [] { return std::ref(hub().getGiftDataManager()->getGiftDescData()->title); }},
    {"GiftTake", [](const std::string& c) { return hub().getGiftDataManager()->decodeGiftTakeProtoData(c); },
     "[GiftDataManager] decodeGiftDescProtoData = NULL", "[GiftDataManager] Parse GiftResponse fail",
     reasonOnly<GiftResponse>(&GiftResponse::set_failreason), [] { return std::ref(hub().getGiftDataManager()->getGiftDescData()->title); }},
    {"ActivityGift", [](const std::string& c) { return hub().getActivityGiftData()->decodeActivityGiftProtoData(c); },
     "[ActivityGiftData] decodeActivityGiftProtoData = NULL", "[ActivityGiftData] Parse GeneralActivityResponse fail",
     reasonOnly<GeneralActivityResponse>(&GeneralActivityResponse::set_reason),
     // Its reason is emptied on every call, so the gift screens toast no older text.
     [] { return std::ref(hub().getActivityGiftData()->tips); }},
    {"WorshipGift", [](const std::string& c) { return hub().getActivityGiftData()->decodeWorshipGiftProtoData(c); },
     "[ActivityGiftData] decodeWorshipGiftProtoData = NULL", "[ActivityGiftData] Parse GeneralActivityResponse fail",
     reasonOnly<GeneralActivityResponse>(&GeneralActivityResponse::set_reason),
     // Its reason is emptied on every call, so the worship screens toast no older text.
     [] { return std::ref(hub().getActivityGiftData()->tips); }},
    arenaRow("ArenaIndex", &GameDataManager::decodeArenaData),
    arenaRow("ArenaRank", &GameDataManager::decodeArenaRankData),
    arenaRow("ArenaRankAwards", &GameDataManager::decodeArenaRankAwardsData),
    arenaRow("ArenaFight", &GameDataManager::decodeArenaFightData),
    arenaRow("ArenaBuyFightCount", &GameDataManager::decodeArenaBuyFightCountData),
    arenaRow("ArenaCoolTime", &GameDataManager::decodeArenaCoolTimeData),
    {"Match", [](const std::string& c) { return hub().getMatchData()->decodeMatchProtoData(c); },
     "[MatchData] decodeMatchProtoData date = NULL", "[MatchData] decode MatchResponse fail!",
     reasonOnly<MatchResponse>(&MatchResponse::set_failreason),
     [] { return std::ref(hub().getMatchData()->fightResult->failReason); }},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Decoder.
// Without it a failing test would print the row as raw bytes instead of its name.
void PrintTo(const Decoder& row, std::ostream* out)
{
    *out << row.name;
}

// Each row of the table becomes its own test with a new fixture object, so a decoder that fails
// does not keep the others from running.
class UnreadableReplyTest : public ::testing::TestWithParam<Decoder> {
protected:
    // Drains the pool between rows, so that autoreleased objects, such as the partner the test
    // creates, are not held by it any longer than one test.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_P(UnreadableReplyTest, RefusedWithItsLogLineAndNothingChanged)
{
    const Decoder& decoder = GetParam();
    // Writes through the returned reference into the place the decoder would overwrite. The
    // objects on the way to it must already exist, since the lambdas follow their pointers without
    // checking.
    decoder.keptText() = "kept";
    // A partner on the main screen, which only a readable partner list may replace.
    hub().getMainData()->partners->addObject(HeroPartner::create());
    // Pairs a content with the log line it must cause; the line points into the row's own texts.
    struct Content {
        const char* label;
        std::string bytes;
        const char* line;
    };
    // The three go from no bytes, through bytes that cannot be parsed, to a well-formed message
    // that breaks its schema. The last two share a line because both end in a failed parse.
    const Content contents[] = {
        {"empty", "", decoder.emptyLine},
        {"not the message", std::string("\xff\xff\xff\x01", 4), decoder.unreadableLine},
        {"a required field missing", decoder.incomplete, decoder.unreadableLine},
    };
    for (const Content& content : contents) {
        SCOPED_TRACE(content.label);
        // Created anew for each content. The last two expect the same line, so with one capture
        // for the whole loop the line logged for the second content could satisfy the check for
        // the third.
        testsupport::LogCapture log;
        EXPECT_FALSE(decoder.decode(content.bytes));
        EXPECT_TRUE(log.logged(content.line));
        // The mark is not written again between contents, so once a decoder has changed the text,
        // the checks for the contents after it fail too.
        EXPECT_EQ("kept", decoder.keptText());
        // Checked for every row, not just the partner decoders, so a refusal that empties or
        // extends the list is caught wherever it happens. The count is 1 only if the list was
        // empty when the test began, as the body adds one partner and does not remove it.
        EXPECT_EQ(1u, hub().getMainData()->partners->count());
    }
}

INSTANTIATE_TEST_SUITE_P(Decoders, UnreadableReplyTest, ::testing::ValuesIn(kDecoders),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
