/*
 * Builds protobuf replies for login, invite codes, role creation and account binding, passes them
 * through the hub's decoders, and checks what reaches the login results and the player record. The
 * login cases are table rows: each gives a sequence of replies, decoded in order, and one set of
 * expectations run after the last, so later replies meet the state the earlier ones left. The
 * other tests walk local tables over the same shared records, where a row's expected value may
 * come from the row above it. The autorelease pool is drained between login replies and after each
 * test, so whatever the records still hold has to be kept by their own references.
 */
#include "Data/CareerSelect.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/UserInfo.h"

#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "HeroService.pb.h"
#include "LoginService.pb.h"
#include "SelectCareerService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using testsupport::hub;

LoginInfo& login()
{
    return *hub().loginInfo;
}
UserInfo& player()
{
    return *hub().getPlayerInfo();
}

// Identity, zones, reason and role stay unset, so the bare result of this helper stands for a
// reply that carries nothing but its result. Rows add only the fields whose effect they check.
LoginResponse loginReply(LoginEnum_LoginResulttType result)
{
    LoginResponse reply;
    reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
    reply.set_result(result);
    return reply;
}

// Takes the repeated field itself, so one helper fills both the list of all zones and the list of
// last zones. The reply owns the zone that Add() returns. An empty status list leaves the zone
// without any status.
void addZone(google::protobuf::RepeatedPtrField<ZoneCfgBuf>* zones, int id, const char* name,
             std::vector<LoginEnum_ZoneStatusType> statuses)
{
    ZoneCfgBuf* zone = zones->Add();
    zone->set_zoneid(id);
    zone->set_zonename(name);
    for (LoginEnum_ZoneStatusType status : statuses) zone->add_status(status);
}

// A role record with every field set to a value of its own.
RoleBuf fullRole()
{
    RoleBuf role;
    role.set_userid("role-user-7");
    role.set_name("Hanli");
    role.set_careertype(2);
    // The LL values lie above 2147483647, so a decoder that passed one through a 32-bit integer
    // would be noticed: 5000000001 would come out as 705032705.
    role.set_reputation(7000000003LL);
    role.set_coupon(6000000002LL);
    role.set_shenbi(55);
    role.set_bindingshenbi(66);
    role.set_careername("Swordsman");
    role.set_power(40);
    role.set_maxpower(120);
    role.set_exp(5000000001LL);
    role.set_upgradeexp(5000000100LL);
    role.set_spriteid(11);
    role.set_headspriteid(12);
    role.set_highlightspriteid(13);
    role.set_level(33);
    role.set_loginaccount("acct-9");
    role.set_zoneid(8);
    role.set_zonename("Eastern Sea");
    role.set_starsoul(77);
    role.set_godsoul(88);
    role.set_reputationlevel(4);
    role.set_upgradereputation(9000000000LL);
    role.set_numid(100200);
    role.set_signature("Hello");
    role.set_viplevel(5);
    role.set_isbindedaccount(true);
    role.set_totalcombatpower(4321);
    role.set_combatpower(999);
    role.set_verified(true);
    return role;
}

// The login results and the player record after a sequence of login replies.
struct LoginCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the table and
    // consist of characters gtest accepts there, such as letters and digits.
    const char* name;
    // A function rather than a ready vector: the messages are built when the row's test runs, not
    // while the static table is being initialised.
    std::function<std::vector<LoginResponse>()> replies;
    // Runs once, after the last reply. It returns void because the ASSERT macros need that; a
    // failed ASSERT leaves only this function, and the test body goes on to its log check. Rows
    // that expect empty strings or zeros need records at their defaults when the row starts.
    std::function<void()> expect;
};

const LoginCase kLoginCases[] = {
    {"SuccessFillsResultsZonesAndPlayer",
     [] {
         LoginResponse reply = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         reply.set_resultreason("welcome");
         reply.set_userid("user-1");
         reply.set_token("token-1");
         reply.set_csqq("cs-555");
         reply.set_platformid("pid");
         reply.set_platformtoken("ptoken");
         reply.set_account("acct");
         // No expectation reads the password back. The test body searches the captured log for
         // this text instead.
         reply.set_password("never-kept");
         reply.add_randomnick("Ling");
         reply.add_randomnick("Feng");
         addZone(reply.mutable_allzone(), 7, "Seven", {LoginEnum_ZoneStatusType_HOT, LoginEnum_ZoneStatusType_NEW});
         addZone(reply.mutable_allzone(), 8, "Eight", {});
         addZone(reply.mutable_lastzone(), 8, "Eight", {LoginEnum_ZoneStatusType_RECOMANDED});
         *reply.mutable_role() = fullRole();
         return std::vector<LoginResponse>{reply};
     },
     [] {
         EXPECT_EQ(0, login().result);
         EXPECT_FALSE(login().isLuckDraw);
         EXPECT_EQ("welcome", login().reason);
         // The two records end with different ids: the login results keep the reply's "user-1",
         // while the player record further down holds the role's "role-user-7".
         EXPECT_EQ("user-1", login().userId);
         EXPECT_EQ("token-1", login().token);
         EXPECT_EQ("cs-555", login().csQQ);
         EXPECT_EQ("pid", login().platformId);
         EXPECT_EQ("ptoken", login().platformToken);
         EXPECT_EQ("acct", login().account);
         EXPECT_EQ((std::vector<std::string>{"Ling", "Feng"}), login().randomNick);
         // ASSERT, because the following lines index into the array and would read past its end if
         // a zone were missing.
         ASSERT_EQ(2u, login().allZone->count());
         const auto* seven = static_cast<Zone*>(login().allZone->objectAtIndex(0));
         EXPECT_EQ(7, seven->zoneId);
         EXPECT_EQ("Seven", seven->zoneName);
         // Statuses are stored as plain enum numbers in the order of the reply: HOT then NEW give
         // 0 and 2, and RECOMANDED on the last zone gives 1.
         EXPECT_EQ((std::vector<std::int32_t>{0, 2}), seven->status);
         EXPECT_TRUE(static_cast<Zone*>(login().allZone->objectAtIndex(1))->status.empty());
         ASSERT_EQ(1u, login().lastZone->count());
         const auto* last = static_cast<Zone*>(login().lastZone->objectAtIndex(0));
         EXPECT_EQ(8, last->zoneId);
         EXPECT_EQ((std::vector<std::int32_t>{1}), last->status);

         // The identity of the reply, then the role record, which carries a user id of its own.
         EXPECT_EQ("token-1", player().token);
         EXPECT_EQ("role-user-7", player().userId);
         EXPECT_EQ("Hanli", player().name);
         EXPECT_EQ(2, player().careerType);
         EXPECT_EQ(7000000003LL, player().reputation);
         EXPECT_EQ(6000000002LL, player().coupon);
         EXPECT_EQ(55, player().shenbi);
         EXPECT_EQ("Swordsman", player().careerName);
         EXPECT_EQ(40, player().power);
         EXPECT_EQ(120, player().maxPower);
         EXPECT_EQ(5000000001LL, player().exp);
         EXPECT_EQ(5000000100LL, player().upgradeExp);
         EXPECT_EQ(11, player().spriteId);
         EXPECT_EQ(12, player().headSpriteId);
         EXPECT_EQ(13, player().highLightSpriteId);
         EXPECT_EQ(33, player().level);
         EXPECT_EQ("acct-9", player().account);
         EXPECT_EQ(8, player().zoneId);
         EXPECT_EQ("Eastern Sea", player().zoneName);
         EXPECT_EQ(100200, player().numId);
         EXPECT_EQ("Hello", player().signature);
         EXPECT_EQ(5, player().vipLevel);
         EXPECT_TRUE(player().isBindedAccount);
         // The line-up's total, not the role's own combat power.
         EXPECT_EQ(4321, player().totalCombatPower);
         EXPECT_TRUE(player().verified);
     }},
    {"LuckDrawThenSuccessKeepsTheLottery",
     [] {
         LoginResponse draw = loginReply(LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW);
         draw.set_userid("user-5");
         draw.set_token("token-5");
         // The second reply carries no identity, so "user-5" and "token-5" in the player record
         // can only come from the draw. It also moves the result to 0, which shows that the
         // lottery flag is remembered apart from the latest result.
         return std::vector<LoginResponse>{draw, loginReply(LoginEnum_LoginResulttType_SUCCESS)};
     },
     [] {
         EXPECT_EQ(0, login().result);
         EXPECT_TRUE(login().isLuckDraw);
         // A lottery login is a login: its identity went to the player record.
         EXPECT_EQ("user-5", player().userId);
         EXPECT_EQ("token-5", player().token);
     }},
    {"RefusedLoginRefreshesZonesAndReasonOnly",
     [] {
         LoginResponse first = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         first.set_userid("user-1");
         first.set_token("token-1");
         addZone(first.mutable_allzone(), 1, "One", {});
         addZone(first.mutable_lastzone(), 1, "One", {});
         // The refusal brings its own identity and a full role. A decoder that applied them
         // without looking at the result would turn "user-1" into "user-2" or "role-user-7", and
         // level 0 into 33.
         LoginResponse refused = loginReply(LoginEnum_LoginResulttType_FAIL);
         refused.set_resultreason("bad account");
         refused.set_userid("user-2");
         refused.set_token("token-2");
         addZone(refused.mutable_allzone(), 2, "Two", {});
         *refused.mutable_role() = fullRole();
         return std::vector<LoginResponse>{first, refused};
     },
     [] {
         EXPECT_EQ(1, login().result);
         EXPECT_EQ("bad account", login().reason);
         ASSERT_EQ(1u, login().allZone->count());
         EXPECT_EQ(2, static_cast<Zone*>(login().allZone->objectAtIndex(0))->zoneId);
         // The refusal has no last zones, so the zone of the first reply must be gone. The zone
         // lists always describe the latest reply, even a refused one.
         EXPECT_EQ(0u, login().lastZone->count());
         EXPECT_EQ("user-1", player().userId);
         EXPECT_EQ("token-1", player().token);
         // The first login had no role record, so name and level are still at their defaults. Any
         // other value would have come from the refused reply's role.
         EXPECT_EQ("", player().name);
         EXPECT_EQ(0, player().level);
     }},
    {"TokenWithoutUserIdLeavesTheTokenAndAppliesTheRole",
     [] {
         LoginResponse reply = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         // The player record takes the reply's user id and token as a pair. With the user id
         // absent, the token reaches the login results but not the player record, while the role
         // is applied all the same and supplies "role-user-7".
         reply.set_token("token-only");
         *reply.mutable_role() = fullRole();
         return std::vector<LoginResponse>{reply};
     },
     [] {
         EXPECT_EQ("token-only", login().token);
         EXPECT_EQ("", player().token);
         EXPECT_EQ("role-user-7", player().userId);
         EXPECT_EQ(33, player().level);
     }},
    {"NicknamesKeptUntilAReplyBringsSome",
     [] {
         LoginResponse first = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         first.add_randomnick("Ling");
         first.add_randomnick("Feng");
         LoginResponse newer = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         newer.add_randomnick("Yun");
         // The middle reply has no nicknames and the last has one. The single name left at the end
         // shows that a new list replaces the old one instead of being appended, which would give
         // Ling, Feng, Yun.
         return std::vector<LoginResponse>{first, loginReply(LoginEnum_LoginResulttType_SUCCESS), newer};
     },
     [] { EXPECT_EQ((std::vector<std::string>{"Yun"}), login().randomNick); }},
    {"EveryReplyStartsFromCleanIdentityAndZones",
     [] {
         LoginResponse first = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         first.set_resultreason("r");
         first.set_userid("u");
         first.set_token("t");
         first.set_csqq("cs");
         first.set_platformid("pid");
         first.set_platformtoken("pt");
         first.set_account("a");
         addZone(first.mutable_allzone(), 1, "One", {});
         addZone(first.mutable_lastzone(), 1, "One", {});
         return std::vector<LoginResponse>{first, loginReply(LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST)};
     },
     [] {
         EXPECT_EQ(3, login().result);
         // The second reply carries no reason, user id, token or zones, so these empty values can
         // only come from clearing the old ones when a reply is decoded. The result 3 is its
         // LOGIN_ACCOUNT_NOT_EXIST.
         EXPECT_EQ("", login().reason);
         EXPECT_EQ("", login().userId);
         EXPECT_EQ("", login().token);
         EXPECT_EQ(0u, login().allZone->count());
         EXPECT_EQ(0u, login().lastZone->count());
         // What the clean leaves stays until a reply carries it.
         EXPECT_EQ("cs", login().csQQ);
         EXPECT_EQ("pid", login().platformId);
         EXPECT_EQ("pt", login().platformToken);
         EXPECT_EQ("a", login().account);
         // The earlier login's identity stays in the player record.
         EXPECT_EQ("u", player().userId);
         EXPECT_EQ("t", player().token);
     }},
    {"RoleWithoutCareerIsCopiedAsIs",
     [] {
         LoginResponse reply = loginReply(LoginEnum_LoginResulttType_SUCCESS);
         reply.mutable_role()->set_userid("u");
         // The -1 has to reach the player record unchanged, neither raised to 0 nor taken as a
         // reason to skip the role.
         reply.mutable_role()->set_careertype(-1);
         return std::vector<LoginResponse>{reply};
     },
     [] {
         EXPECT_EQ(-1, player().careerType);
         // Fields the role record lacks keep the record's values.
         EXPECT_EQ("", player().name);
         EXPECT_FALSE(player().verified);
     }},
    {"OtherResultsLeaveThePlayerRecord",
     [] {
         std::vector<LoginResponse> replies;
         // Only the last result can be read at the end, 6 for ACCOUNT_ILLEGAL. The player record
         // still covers all three replies, because an identity or role applied by an earlier one
         // would remain there.
         for (LoginEnum_LoginResulttType result :
              {LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT,
               LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL}) {
             LoginResponse reply = loginReply(result);
             reply.set_userid("u");
             reply.set_token("t");
             *reply.mutable_role() = fullRole();
             replies.push_back(reply);
         }
         return replies;
     },
     [] {
         EXPECT_EQ(6, login().result);
         EXPECT_FALSE(login().isLuckDraw);
         EXPECT_EQ("", player().userId);
         EXPECT_EQ("", player().token);
         EXPECT_EQ(0, player().level);
     }},
};

// gtest finds this overload through the namespace of LoginCase, so it has to stay in the same
// namespace as the type. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LoginCase& row, std::ostream* out)
{
    *out << row.name;
}

class LoginReplyTest : public ::testing::TestWithParam<LoginCase> {
protected:
    // Releases what was autoreleased since the last drain, so a test leaves no pending objects to
    // the next one.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_P(LoginReplyTest, DecodesIntoTheLoginResultsAndThePlayer)
{
    // Stands before the first decode, because the check at the end asks what was logged while
    // decoding.
    testsupport::LogCapture log;
    for (const LoginResponse& reply : GetParam().replies()) {
        // True also for a refused login: the caller reads the result.
        EXPECT_TRUE(hub().decodeLoginProtoData(contentOf(reply)));
        // Draining after each reply makes a missing retain visible: an object that only the pool
        // kept alive would be gone before the next reply or the expectations touch it.
        engine::AutoreleasePool::current().drain();
    }
    GetParam().expect();
    // These fragments are shared by the values of several rows: "token-" is part of token-1,
    // token-5 and token-only, and "user-" is part of role-user-7 too. "ptoken" needs its own entry
    // because it has no dash.
    for (const char* secret : {"token-", "user-", "never-kept", "ptoken"}) EXPECT_FALSE(log.mentioned(secret)) << secret;
}

INSTANTIATE_TEST_SUITE_P(Replies, LoginReplyTest, ::testing::ValuesIn(kLoginCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Replaces the request type that loginReply() has set. A null reason leaves the field absent
// instead of setting an empty string, which is the difference the row without a reason depends on.
LoginResponse inviteReply(LoginEnum_LoginResulttType result, const char* reason)
{
    LoginResponse reply = loginReply(result);
    reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
    if (reason) reply.set_resultreason(reason);
    return reply;
}

class LoginSideTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(LoginSideTest, InviteCodeVerifiesOnlyOnSuccess)
{
    struct Case {
        const char* label;
        LoginResponse reply;
        bool verified;
        int result;
        const char* reason;
    };
    // The rows depend on their order. The second expects the "wrong code" left by the first, since
    // this decoder keeps the old reason when a reply has none. The fourth expects the flag set by
    // the third, so verified goes from false to true and never back.
    const Case cases[] = {
        {"refused", inviteReply(LoginEnum_LoginResulttType_FAIL, "wrong code"), false, 1, "wrong code"},
        {"refused without reason keeps it", inviteReply(LoginEnum_LoginResulttType_FAIL, nullptr), false, 1,
         "wrong code"},
        {"accepted", inviteReply(LoginEnum_LoginResulttType_SUCCESS, "ok"), true, 0, "ok"},
        {"a later refusal does not unverify", inviteReply(LoginEnum_LoginResulttType_FAIL, "again"), true, 1, "again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // True for refusals as well. Whether the code was accepted has to be read from the login
        // result and the player's verified flag.
        EXPECT_TRUE(hub().decodeInviteCodeProtoData(contentOf(c.reply)));
        EXPECT_EQ(c.verified, player().verified);
        EXPECT_EQ(c.result, login().result);
        EXPECT_EQ(c.reason, login().reason);
    }
}

TEST_F(LoginSideTest, RoleCreationAppliesTheRoleOnlyOnSuccess)
{
    const auto careerReply = [](SelectCareerEnum_SelectCareerResulttType result, const char* reason, bool withRole) {
        SelectCareerResponse reply;
        reply.mutable_request()->set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
        reply.set_result(result);
        if (reason) reply.set_resultreason(reason);
        // Calling mutable_role() is enough to make the role present in the message, so it is
        // touched only when the row wants one.
        if (withRole) {
            reply.mutable_role()->set_userid("new-role");
            reply.mutable_role()->set_name("Mei");
            reply.mutable_role()->set_careertype(1);
        }
        return reply;
    };
    struct Case {
        const char* label;
        SelectCareerResponse reply;
        int result;
        const char* reason;
        const char* name;
    };
    // All three rows act on one record. The refused role must leave the name empty, the success
    // without a role must change neither the name nor the stored reason "name taken", and the last
    // row replaces both with "Mei" and "done".
    const Case cases[] = {
        {"refused with a role", careerReply(SelectCareerEnum_SelectCareerResulttType_FAIL, "name taken", true), 1,
         "name taken", ""},
        {"success without a role", careerReply(SelectCareerEnum_SelectCareerResulttType_SUCCESS, nullptr, false), 0,
         "name taken", ""},
        {"success with a role", careerReply(SelectCareerEnum_SelectCareerResulttType_SUCCESS, "done", true), 0, "done",
         "Mei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(hub().decodeSelectCareerProtoData(contentOf(c.reply)));
        // Role creation has a result and reason of its own, apart from those in the login results.
        EXPECT_EQ(c.result, hub().careerSelect->result);
        EXPECT_EQ(c.reason, hub().careerSelect->reason);
        EXPECT_EQ(c.name, player().name);
    }
    // Checked after the loop, when the only role that may be applied, the one from the last row,
    // has arrived.
    EXPECT_EQ(1, player().careerType);
    EXPECT_EQ("new-role", player().userId);
}

TEST_F(LoginSideTest, BindingHandsTheResultOutAndTakesTheReasonField)
{
    struct Case {
        const char* label;
        LoginResponse reply;
        LoginEnum_LoginResulttType result;
        const char* reason;
    };
    LoginResponse bound = loginReply(LoginEnum_LoginResulttType_SUCCESS);
    // Both reason fields are filled with different texts, so taking the wrong one would put "not
    // this one" into the login results.
    bound.set_reason("bound");
    bound.set_resultreason("not this one");
    // Differs from SUCCESS, so this row would also show a binding result that leaked into
    // login().result, which is expected to stay 0.
    LoginResponse withoutReason = loginReply(LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST);
    const Case cases[] = {
        {"reason field", bound, LoginEnum_LoginResulttType_SUCCESS, "bound"},
        {"no reason empties it", withoutReason, LoginEnum_LoginResulttType_REGISTER_ACCOUNT_EXIST, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts at a value that neither row expects, so the comparison passes only if the decoder
        // writes the parameter.
        LoginEnum_LoginResulttType result = LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL;
        EXPECT_TRUE(hub().decodeBindingData(contentOf(c.reply), result));
        EXPECT_EQ(c.result, result);
        // Unlike the invite code reply, a binding reply without a reason clears the stored one:
        // "bound" from the first row becomes empty in the second.
        EXPECT_EQ(c.reason, login().reason);
        // The binding answers its caller; the login results keep their own result.
        EXPECT_EQ(0, login().result);
    }
}

} // namespace
