/*
 * Lists the account, login and session send operations as table rows for a parameterised test. In
 * a row, one lambda makes the call on the HttpConnectManager, and a second fills the protobuf
 * message that must reach the server, next to the command and the player-values flag. The two
 * lambdas share no variables, so a literal changed in the call has to be changed in the expected
 * message too. The binding row also depends on the shared player record, which it writes before it
 * sends. The rows for CSLogin and BattleDebug exist only in builds with GAME_DEVELOPER_TOOLS set.
 */
#include "SendOperationTest.h"
#include "PhoneRecord.h"

#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "DebugService.pb.h"
#include "giftService.pb.h"
#include "LoginService.pb.h"
#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "SelectCareerService.pb.h"
#include "SessionService.pb.h"

#include <gtest/gtest.h>

namespace nettest {
namespace {

// The record belongs to the shared manager, so what a row writes through this pointer is not
// undone by the row itself.
UserInfo* player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

// The send operations of account, login and session.
const SendCase kAccountCases[] = {
    {"QuickLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendQuickLoginRequest(d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         // The caller passes nothing but the delegate, so the operation supplies this type and the
         // message holds no account or password.
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN);
     })},
    {"AccountLoginWithEmptyPassword",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAccountLoginRequest("acc", "", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
         r.set_account("acc");
         // Set on purpose although it is empty. Where protobuf tracks presence, a field set to ""
         // differs from one that was left alone, and this row expects the former.
         r.set_password("");
     })},
    {"Register", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRegisterRequest("acc", "pw", "139", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_REGISTER);
         r.set_account("acc");
         r.set_password("pw");
         r.set_phoneno("139");
     })},
    {"PassChange", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPassChangeRequest("acc", "old", "new", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD);
         r.set_account("acc");
         r.set_password("old");
         // The old password travels in the plain password field and the new one here. The two
         // literals differ, so a swap of the arguments gives another message.
         r.set_newpassword("new");
     })},
    {"BindingTakesTheSessionFromThePlayerRecord",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Has to happen before the send: oid and sid are not arguments of the binding call, and
         // the expected message wants the "oid-3" stored here.
         player()->oid = "oid-3";
         // Cleared explicitly so that the row does not depend on an sid left in the record. The
         // empty value is still expected as a set field.
         player()->sid = "";
         // The channel comes first in the call, ahead of both accounts. The device record is a new
         // heap object that is handed over, so the row keeps no pointer to it and does not delete
         // it.
         f.sendBindingRequest("ch-1", "acc", "acc2", "pw2", phoneRecord<PlatformPhoneBuf>("imei-b"), d);
     },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_bindAccount);
         r.set_account("acc");
         r.set_newaccount("acc2");
         r.set_channelid("ch-1");
         // Comes from the player record, not from the argument list.
         r.set_oid("oid-3");
         r.set_sid("");
         r.set_newpassword("pw2");
         // Uses the same helper as the record that was sent, with the same imei, so both sides
         // agree on pub, imei and the empty version. mutable_phonebuf creates the nested record
         // inside the message, which owns it.
         fillPhone(r.mutable_phonebuf(), "imei-b");
     })},
    {"PlatformIsBind", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPlatformIsBindRequest("acc", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
         r.set_account("acc");
     })},
    {"OpenLogin",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The six texts are all different, so two arguments in the wrong order would put a value
         // in the wrong field of the expected message.
         f.sendOpenLoginRequest("login", "u-1", "tok", "oid", "sid", "ch", true, phoneRecord<LoginPhoneBuf>("imei-l"),
                                d);
     },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("login");
         r.set_userid("u-1");
         r.set_token("tok");
         r.set_oid("oid");
         r.set_sid("sid");
         r.set_channelid("ch");
         r.set_isiphone(true);
         fillPhone(r.mutable_phonebuf(), "imei-l");
     })},
    {"OpenLoginWithoutDeviceRecord",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendOpenLoginRequest("", "", "", "", "", "", false, nullptr, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         // Passing nullptr as device record means no phonebuf at all. The builder must not even
         // call mutable_phonebuf, because that call alone marks the nested message as present.
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("");
         r.set_userid("");
         r.set_token("");
         r.set_oid("");
         r.set_sid("");
         r.set_channelid("");
         // False is written out as well, so the flag counts as set, just like the empty texts
         // above.
         r.set_isiphone(false);
     })},
    {"ZoneList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneListRequest("u-1", "tok", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_GET_ZONE_LIST);
         r.set_userid("u-1");
         r.set_token("tok");
     })},
    {"ZoneSelect", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneSelectRequest("u-1", "tok", 0, false, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_SELECT_ZONE);
         r.set_userid("u-1");
         r.set_token("tok");
         // Zone 0 is a value like any other here: the call passes 0 and the field is expected to
         // be set to 0.
         r.set_zoneid(0);
         r.set_isiphone(false);
     })},
    {"InviteCodeVerification",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendInviteCodeVerificationRequest("u-1", "code", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         // The check type is not an argument; the operation picks it and adds the user id and the
         // code.
         r.set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
         r.set_userid("u-1");
         r.set_invitecode("code");
     })},
#if GAME_DEVELOPER_TOOLS
    {"CSLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendCSLoginRequest("u-1", "agent", "secret", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_CSLogin);
         r.set_userid("u-1");
         r.set_csaccount("agent");
         r.set_cspassword("secret");
     })},
#endif
    {"CheckUpdate",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCheckUpdateRequest(12, "ch", true, phoneRecord<PreLoginPhoneBuf>("imei-u"), d);
     },
     RequestEnum_Command_PreLoginService, false, request<PreLoginRequest>([](PreLoginRequest& r) {
         // The call also passes true, which has no counterpart among the fields below: version,
         // channel and device record are the ones expected with the type.
         r.set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
         r.set_versionid(12);
         r.set_channelid("ch");
         fillPhone(r.mutable_phonebuf(), "imei-u");
     })},
    {"SessionRefreshCarriesThePackageId",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The package id stands before oid and sid in the call and ends up in pub.
         f.sendSessionRequest(SessionEnum_SessionRequestType_REFRESH_SESSION, "pkg-7", "oid", "sid", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_REFRESH_SESSION);
         r.set_session_oid("oid");
         r.set_session_sid("sid");
         r.set_pub("pkg-7");
     })},
    {"SessionCheck",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSessionRequest(SessionEnum_SessionRequestType_CHECK_SESSION, "", "", "", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_CHECK_SESSION);
         // The same operation with three empty texts still sets its three fields, so a check
         // differs from a refresh in type and values, not in which fields are present.
         r.set_session_oid("");
         r.set_session_sid("");
         r.set_pub("");
     })},
    {"CareerSelect",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCareerSelectRequest(1, "nick", SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG, d);
     },
     RequestEnum_Command_SelectCareer, false, request<SelectCareerRequest>([](SelectCareerRequest& r) {
         r.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
         r.set_careertypebuf(SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG);
         // Gender is the first argument of the call and the career the third; the setters here go
         // by field name, so their order does not matter.
         r.set_gender(1);
         r.set_nick("nick");
     })},
    {"LoginLuck", [](HttpConnectManager& f, HttpDelegate* d) { f.sendLoginLuckRequest(d); }, RequestEnum_Command_Gift,
     true, request<GiftRequest>([](GiftRequest& r) {
         // Both the request type and the gift type are chosen inside the operation. Unlike the
         // other rows of this table, this one expects needUserInfo to be true.
         r.set_requesttype(GiftEnum_GiftRequestType_Take);
         r.set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
     })},
#if GAME_DEVELOPER_TOOLS
    {"BattleDebug", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBattleDebugRequest("u-2", d); },
     RequestEnum_Command_DebugService, false, request<DebugRequest>([](DebugRequest& r) {
         r.set_requesttype(DebugEnum_DebugRequestType_LAST_BATTLE);
         r.set_userid("u-2");
     })},
#endif

};

} // namespace

// ValuesIn copies the rows, and SendCaseName turns a row's name into the test's name. GoogleTest
// therefore needs the names to be unique within the table and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Account, SendOperationTest, ::testing::ValuesIn(kAccountCases), SendCaseName{});

} // namespace nettest
