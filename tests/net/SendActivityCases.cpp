/*
 * Lists the send operations for activities, gifts and tasks as rows that SendOperationTest runs
 * one by one. A row's first lambda calls the operation, and its request builder describes the
 * message that must come out, so a reader can see which arguments are passed on and which values
 * the operation adds itself. The task rows also show that the player-values flag can depend on the
 * request type. One row sends in the background, without a delegate, and says so with the extra
 * true at its end.
 */
#include "SendOperationTest.h"

#include "ActivityService.pb.h"
#include "ConsumeActivityService.pb.h"
#include "FirstRechargeGiftService.pb.h"
#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"
#include "MoneyCharmService.pb.h"
#include "RebateService.pb.h"
#include "RechargeActivity.pb.h"
#include "TaskService.pb.h"

#include <gtest/gtest.h>

namespace nettest {
namespace {

// The send operations of activities, gifts and tasks.
const SendCase kActivityCases[] = {
    {"Activity",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendActivityRequest(ActivityEnum_ActivityRequestType_EAT, d); },
     RequestEnum_Command_ActivityService, true,
     request<ActivityRequest>([](ActivityRequest& r) { r.set_requesttype(ActivityEnum_ActivityRequestType_EAT); })},
    {"MoneyCharm",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The trailing true goes together with needUserInfo being true in this row; the message
         // itself carries the type alone.
         f.sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY, d, true);
     },
     RequestEnum_Command_MoneyCharmService, true, request<MoneyCharmRequest>([](MoneyCharmRequest& r) {
         r.set_requesttype(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY);
     })},
    {"GiftList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGiftListRequest(d); }, RequestEnum_Command_Gift, false,
     request<GiftRequest>([](GiftRequest& r) { r.set_requesttype(GiftEnum_GiftRequestType_Get); })},
    {"GiftTakeByCode",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The gift type comes before the request type in this call, while the code, first in the
         // call, lands in keyid.
         f.sendGiftTakeRequest("CODE-1", GiftEnum_GiftType_CD_KEY_GIFT, GiftEnum_GiftRequestType_Take, d);
     },
     RequestEnum_Command_Gift, false, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_Take);
         r.set_gifttype(GiftEnum_GiftType_CD_KEY_GIFT);
         r.set_keyid("CODE-1");
     })},
    {"RushLevelGiftDetailIsARushGift",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendRushLevelGiftDetailRequest("cfg-3", d); },
     RequestEnum_Command_Gift, false, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_DETAIL);
         // The caller passes just the config id; RUSH and DETAIL are added by the operation.
         r.set_gifttype(GiftEnum_GiftType_RUSH);
         r.set_giftcfgid("cfg-3");
     })},
    {"RushLevelGift",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT, "cfg-4", d);
     },
     RequestEnum_Command_GeneralActivityService, false, request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT);
         r.set_generalactivitycfgid("cfg-4");
     })},
    {"ActivityGift",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, "", d);
     },
     RequestEnum_Command_GeneralActivityService, false, request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
         // The empty config id is expected as a set field, the same as in the background row
         // below.
         r.set_generalactivitycfgid("");
     })},
    {"ActivityGiftInTheBackground",
     [](HttpConnectManager& f, HttpDelegate*) {
         // The delegate parameter has no name because this call takes none. The final true is not
         // the needUserInfo flag: the row expects that to be false, and the request to be marked
         // as asynchronous.
         f.sendActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, "", true);
     },
     RequestEnum_Command_GeneralActivityService, false,
     request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
         r.set_generalactivitycfgid("");
     }),
     true},
    {"ReChargeActivityCarriesGiftZero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendReChargeActivityRequest(d, RechargeActivityEnum_RechargeActivityRequestType_INDEX, 0);
     },
     RequestEnum_Command_RechargeActivity, false, request<RechargeActivityRequest>([](RechargeActivityRequest& r) {
         // In this message the type field is called request, not requesttype; the consume activity
         // message does the same.
         r.set_request(RechargeActivityEnum_RechargeActivityRequestType_INDEX);
         // Gift 0 must be written out. Leaving the setter away would describe a message without a
         // gift id, which is not what this row asks for.
         r.set_giftid(0);
     })},
    {"ConsumeActivity",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendConsumeActivityRequest(d, ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD, 3);
     },
     RequestEnum_Command_ConsumeActivityService, false, request<ConsumeActivityRequest>([](ConsumeActivityRequest& r) {
         r.set_request(ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD);
         // The delegate leads the argument list and the index 3 closes it.
         r.set_consumeindex(3);
     })},
    {"FirstCharge",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendFirstChargeRequest(d, FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW);
     },
     RequestEnum_Command_FirstRechargeGiftService, false,
     request<FirstRechargeGiftRequest>([](FirstRechargeGiftRequest& r) {
         r.set_requesttype(FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW);
     })},
    {"TreasureBowl",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendTreasureBowlRequest(RebateEnum_RebateRequestType_REBATE_DRAW, "rb-1", d);
     },
     RequestEnum_Command_RebateService, false, request<RebateRequest>([](RebateRequest& r) {
         r.set_requesttype(RebateEnum_RebateRequestType_REBATE_DRAW);
         // The rebate id is passed through unchanged next to the type.
         r.set_rebateid("rb-1");
     })},
    {"TaskListAsksForThePlayerValues",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // This row and the next pass the same arguments except for the request type. TASK must
         // come with needUserInfo true and DRAW_TASK with false, so the operation derives the flag
         // from the type.
         f.sendTaskRequest(d, TaskEnum_TaskRequestType_TASK, TaskEnum_TaskTypeBuf_INDEX_ALL, "", 0);
     },
     RequestEnum_Command_TaskService, true, request<TaskRequest>([](TaskRequest& r) {
         r.set_requesttype(TaskEnum_TaskRequestType_TASK);
         r.set_tasktype(TaskEnum_TaskTypeBuf_INDEX_ALL);
         // Page 0 and the empty task id are both set, although neither holds a visible value.
         r.set_pageno(0);
         r.set_taskid("");
     })},
    {"TaskDrawDoesNotAskForThePlayerValues",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendTaskRequest(d, TaskEnum_TaskRequestType_DRAW_TASK, TaskEnum_TaskTypeBuf_INDEX_ALL, "", 0);
     },
     RequestEnum_Command_TaskService, false, request<TaskRequest>([](TaskRequest& r) {
         // Apart from the type, the message is the same as for the task list; the difference lies
         // in the envelope flag.
         r.set_requesttype(TaskEnum_TaskRequestType_DRAW_TASK);
         r.set_tasktype(TaskEnum_TaskTypeBuf_INDEX_ALL);
         r.set_pageno(0);
         r.set_taskid("");
     })},
};

} // namespace

// The first argument is the prefix of the test names and keeps these rows apart from the other
// tables that use SendOperationTest, so it has to stay unique among them.
INSTANTIATE_TEST_SUITE_P(Activities, SendOperationTest, ::testing::ValuesIn(kActivityCases), SendCaseName{});

} // namespace nettest
