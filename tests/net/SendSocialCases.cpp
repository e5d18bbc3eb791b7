/*
 * Supplies the rows with which SendOperationTest checks one send operation of HttpConnectManager
 * at a time. A row pairs a lambda that calls the operation with the command and the request
 * message expected from it. The friend and mail rows build that message through two small helpers,
 * the others fill the protobuf type directly, and the customer-service rows share one sender that
 * builds and releases its record. The argument values in a row reappear in its expected message,
 * so a changed argument needs the matching change in the setter below it. The instantiation at the
 * end hands the whole table to the fixture.
 */
#include "SendOperationTest.h"

#include "Data/CustomerSymReqData.h"

#include "AnnouncementService.pb.h"
#include "chatService.pb.h"
#include "CliqueService.pb.h"
#include "CustomerServiceSystemService.pb.h"
#include "FriendService.pb.h"
#include "messageService.pb.h"
#include "PreLoginService.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace nettest {
namespace {

// Sends a customer-service record as the ticket screens do: built, sent, released.
void sendTicket(HttpConnectManager& facade, HttpDelegate* screen,
                CustomerServiceSystemEnum_CustomerServiceSystemRequestType type, const char* key)
{
    // Only the type and the key vary between the ticket rows; question type, evaluation type, text
    // and the number 4 are fixed here. The expected messages of those rows therefore repeat LOSE,
    // GENERAL, "text" and 4 wherever the request type uses them, and a change here has to be
    // carried into each of them.
    auto* record = new CustomerSymReqData(type, CustomerServiceSystemEnum_QuestionType_LOSE,
                                          CustomerServiceSystemEnum_EvaluateType_GENERAL, key, "text", 4);
    // One record shape serves submitting, evaluating and viewing, so it is the request type that
    // decides which of its values reach the message.
    facade.sendCustomerSymRequest(screen, record);
    // The record comes from new and is given up through release, not delete. This has to stay
    // after the send, which still works with the pointer.
    record->release();
}

// A friend request of the type with the fields the test names.
ExpectedRequest friendRequest(FriendEnum_FriendRequestType type, std::function<void(FriendRequest&)> fill = {})
{
    // Both values are captured by copy, so the expectation does not depend on the parameters of
    // this function, which are gone once it returns.
    return request<FriendRequest>([type, fill](FriendRequest& r) {
        r.set_requesttype(type);
        // A row that expects nothing beyond the request type leaves fill out, and calling an empty
        // std::function would throw std::bad_function_call. The recommend list is such a row.
        if (fill) fill(r);
    });
}

// A mail request of the type and kind with the fields the test names.
ExpectedRequest mailRequest(MessageEnum_RequestType type, MessageEnum_MessageType kind,
                            std::function<void(MessageRequest&)> fill)
{
    // Captured by copy for the same reason as in friendRequest. Type and kind are set here, so a
    // row's own lambda adds just what is particular to it.
    return request<MessageRequest>([type, kind, fill](MessageRequest& r) {
        r.set_requesttype(type);
        r.set_messagetype(kind);
        // There is no test for an empty function here and no default argument either, so a mail
        // row has to pass a callable.
        fill(r);
    });
}

// The send operations of friends, mail, chat, announcements, guild and customer service.
const SendCase kSocialCases[] = {
    {"FriendList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendListRequest(d, 1); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_LIST, [](FriendRequest& r) { r.set_pageno(1); })},
    {"FriendBlackList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendBlackListRequest(d, 0); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_BLACKLIST_INDEX, [](FriendRequest& r) { r.set_pageno(0); })},
    {"FriendAddById", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByIDRequest(100234, d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_serialid(100234); })},
    {"FriendAddByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"FriendAddByListInListOrder",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByListRequest({"u-3", "u-1", "u-2"}, d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS, [](FriendRequest& r) {
         // The ids are added in the order of the argument list, which is deliberately not
         // alphabetical: a send that sorted them would give u-1, u-2, u-3 and differ from this
         // repeated field.
         r.add_fuserid("u-3");
         r.add_fuserid("u-1");
         r.add_fuserid("u-2");
     })},
    {"FriendAddByAnEmptyList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByListRequest({}, d); },
     RequestEnum_Command_FriendSerivice, false, friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS)},
    {"FriendRecommendList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendRecommendListRequest(d); },
     RequestEnum_Command_FriendSerivice, false, friendRequest(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS)},
    {"FriendInfoByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendInfoByUserID("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"RankUserInfo", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRankUserInfoRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"BlackListByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBlackListByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"CancelBlackListByUserId",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendCancelBlackListByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"DeleteFriendByUserId",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendDeleteFriendByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_DELETE_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"SignatureChangeToEmpty", [](HttpConnectManager& f, HttpDelegate* d) { f.sendSignatureChangeRequest("", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_UPDATE_SIGNATURE, [](FriendRequest& r) { r.set_content(""); })},
    {"FlowerRank",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The ranking is chosen by the request type the caller passes, so the expected message
         // holds that same type and page 2, with no separate field for the ranking.
         f.sendFlowerRankRequest(FriendEnum_FriendRequestType_MALE_RANK, 2, d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_MALE_RANK, [](FriendRequest& r) { r.set_pageno(2); })},
    {"FlowerSelectRole", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFlowerSelectRoleRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, [](FriendRequest& r) {
         // The chosen player travels in userid, the same field that the add, delete and blacklist
         // rows use; only the request type tells these requests apart.
         r.set_userid("u-1");
     })},
    {"FlowerGive",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // User and flower are neighbouring string arguments, which the compiler cannot tell
         // apart. The distinct values "u-1" and "fl-9" make an exchange of the two visible.
         f.sendFlowerGiveRequest(FriendEnum_FriendRequestType_GIVE_FLOWER, "u-1", "fl-9", d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_GIVE_FLOWER, [](FriendRequest& r) {
         // The setters run in the opposite order to the arguments, which has no effect: a protobuf
         // message holds its fields by number, not by the order in which they were set.
         r.set_flowerid("fl-9");
         r.set_userid("u-1");
     })},
    {"MessageHandle",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The number 77 is expected in mailid, whereas FriendAddById expects its number in
         // serialid. Both are numbers in the same FriendRequest, so the field is what this row
         // pins down.
         f.sendMessageHandleRequest(FriendEnum_FriendRequestType_REJECT_ADD, 77, d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_REJECT_ADD, [](FriendRequest& r) { r.set_mailid(77); })},
    {"MessageAdd",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The expected message equals that of FriendAddByUserId, with type ADD_FRIEND and userid
         // "u-1", so the two operations must stay interchangeable for this type. This one takes
         // the type from its caller.
         f.sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND, "u-1", d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"MessageList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Type and kind are passed on unchanged from the arguments, and the 1 is expected as
         // pageno. The listing names no id.
         f.sendMessageListRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_All, 1, d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_All, [](MessageRequest& r) { r.set_pageno(1); })},
    {"MessageListWithOne",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageListWithOneRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, "u-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, [](MessageRequest& r) {
         // The id field holds a user here, while in the rows for single messages it holds a
         // message such as "m-1". The kind and the type are what give the field its meaning.
         r.set_id("u-1");
     })},
    {"MessageGet",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Same request type as the two listings above, but with an id and no page, so a page
         // number that slipped into this message would make the row fail.
         f.sendMessageGetRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Battle, "m-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Battle, [](MessageRequest& r) {
         r.set_id("m-1");
     })},
    {"MessageReadDiffersFromGetOnlyInTheType",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Kind and id are kept equal to those of MessageGet so that the request type is the one
         // difference between the two expected messages.
         f.sendMessageReadRequest(MessageEnum_RequestType_Read, MessageEnum_MessageType_Battle, "m-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Read, MessageEnum_MessageType_Battle, [](MessageRequest& r) {
         r.set_id("m-1");
     })},
    {"MessageBattle",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Uses "m-2" rather than the "m-1" of the rows above, so the id cannot be mistaken for
         // one of theirs when a mismatch is printed.
         f.sendMessageBattleRequest(MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle, "m-2", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle,
                 [](MessageRequest& r) { r.set_id("m-2"); })},
    {"MessageSave",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The order of the strings is sender, receiver, content: "me" is expected as senderid,
         // "you" as receiver and "hello" as content. Three different values show up any exchange.
         f.sendMessageSaveRequest(MessageEnum_RequestType_Save, MessageEnum_MessageType_Private, "me", "you", "hello",
                                  d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Save, MessageEnum_MessageType_Private, [](MessageRequest& r) {
         // The mutable accessor creates the nested message on first use and r keeps ownership, so
         // the pointer must not be deleted or kept beyond r.
         MessageBuf* message = r.mutable_message();
         message->set_receiver("you");
         message->set_senderid("me");
         message->set_content("hello");
         // The kind is expected twice, once in the outer request through mailRequest and once
         // inside the nested message, and both must be Private.
         message->set_type(MessageEnum_MessageType_Private);
     })},
    {"MessageDelete",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageDeleteRequest(MessageEnum_RequestType_Delete, MessageEnum_MessageType_System, "", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Delete, MessageEnum_MessageType_System, [](MessageRequest& r) {
         // The id is set explicitly instead of being left out, because for a field that tracks
         // presence the two are different messages.
         r.set_id("");
     })},
    {"ChatListFromTimeZero",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendChatListRequest(ChatEnum_ChatType_Public, 0, d); },
     RequestEnum_Command_Chat, false, request<ChatRequest>([](ChatRequest& r) {
         r.set_requesttype(ChatEnum_ChatRequestType_Get);
         r.set_chattype(ChatEnum_ChatType_Public);
         // The zero is set on purpose. Where a field tracks presence, an explicit zero is
         // serialised and an absent value is not, so dropping this line could change the expected
         // bytes.
         r.set_fromtime(0);
     })},
    {"ChatSave",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The last number is larger than 2147483647, the greatest signed 32-bit value, so a send
         // that narrowed it to 32 bits on the way would not match.
         f.sendChatSaveRequest(ChatEnum_ChatType_Clique, "nick", "words", 1700000000123LL, d);
     },
     RequestEnum_Command_Chat, false, request<ChatRequest>([](ChatRequest& r) {
         r.set_requesttype(ChatEnum_ChatRequestType_Save);
         r.set_fromtime(1700000000123LL);
         r.set_chattype(ChatEnum_ChatType_Clique);
         r.mutable_chatbuf()->set_content("words");
         // Repeated calls of mutable_chatbuf return the same nested message, so the nickname joins
         // the content set just before.
         r.mutable_chatbuf()->set_nickname("nick");
     })},
    {"AnnouncementsAtLoginComeFromThePreLoginService",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementRequest("ignored", d, true); },
     RequestEnum_Command_PreLoginService, false, request<PreLoginRequest>([](PreLoginRequest& r) {
         // The closing true in the call leads to this service and message type. The text "ignored"
         // is found in no expected field, so a send that began to pass it on would fail here.
         r.set_requesttype(PreLoginEnum_PreLoginRequestType_GetAnnouncement);
     })},
    {"AnnouncementsInTheGame",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementRequest("ignored", d, false); },
     RequestEnum_Command_GetAnnouncement, false, request<AnnouncementRequest>([](AnnouncementRequest& r) {
         // With false in place of true the same operation uses another command and another message
         // class, so both halves of the expectation differ from the previous row.
         r.set_requesttype(AnnouncementEnum_AnnouncementRequestType_INDEX);
     })},
    {"AnnouncementDetail", [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementDetailRequest("a-1", d); },
     RequestEnum_Command_GetAnnouncement, false, request<AnnouncementRequest>([](AnnouncementRequest& r) {
         // Shares the command with the announcement list; BROWSE instead of INDEX and the id mark
         // it as the request for a single entry.
         r.set_requesttype(AnnouncementEnum_AnnouncementRequestType_BROWSE);
         r.set_announcementid("a-1");
     })},
    {"CliqueIndexCarriesEveryPlaceholder",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Apart from the delegate, each argument has its own setter below, even where the index
         // has no use for the value. A send that skipped the unused ones would not match.
         f.sendCliqueRequest(d, CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueExploitType_NORMAL,
                             CliqueEnum_CliqueMammonType_LOWER, CliqueEnum_CliqueRankTypeBuf_POSITION_RANK,
                             CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, "", "", 0, 0);
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_INDEX);
         r.set_exploittype(CliqueEnum_CliqueExploitType_NORMAL);
         r.set_mammontype(CliqueEnum_CliqueMammonType_LOWER);
         r.set_cliqueranktype(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK);
         r.set_soulbuildingtype(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
         r.set_id("");
         r.set_content("");
         r.set_count(0);
         r.set_pageno(0);
     })},
    {"CliqueMemberPage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Count and page are neighbouring integers, so this row gives them different values: 10
         // must arrive as count and 2 as pageno. The zeros of the previous row could not show an
         // exchange.
         f.sendCliqueRequest(d, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, CliqueEnum_CliqueExploitType_NORMAL,
                             CliqueEnum_CliqueMammonType_LOWER, CliqueEnum_CliqueRankTypeBuf_POSITION_RANK,
                             CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, "c-1", "text", 10, 2);
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
         r.set_exploittype(CliqueEnum_CliqueExploitType_NORMAL);
         r.set_mammontype(CliqueEnum_CliqueMammonType_LOWER);
         r.set_cliqueranktype(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK);
         r.set_soulbuildingtype(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
         r.set_id("c-1");
         r.set_content("text");
         r.set_count(10);
         r.set_pageno(2);
     })},
    {"CliqueUpgrade",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendCliqueUpgradeRequest(d, CliqueEnum_CliqueRequestType_MORE); },
     RequestEnum_Command_CliqueService, false,
     request<CliqueRequest>([](CliqueRequest& r) { r.set_requesttype(CliqueEnum_CliqueRequestType_MORE); })},
    {"CliquePosition",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Unlike the general clique request, this one is expected to carry three fields only: the
         // type, the position and the member, the last in the id field.
         f.sendCliquePositionRequest(d, CliqueEnum_CliqueRequestType_APPOINT,
                                     CliqueEnum_CliquePositionTypeBuf_HALL_MASTER, "u-4");
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_APPOINT);
         r.set_cliquepositiontype(CliqueEnum_CliquePositionTypeBuf_HALL_MASTER);
         r.set_id("u-4");
     })},
    {"CustomerSubmitWithoutParent",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, "");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         // The sender also puts an evaluation type and the number 4 into the record, but a
         // submission must leave both out, so neither an evaluate part nor a pageno is set here.
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT);
         r.mutable_question()->set_content("text");
         r.mutable_question()->set_type(CustomerServiceSystemEnum_QuestionType_LOSE);
     })},
    {"CustomerSubmitFollowUp",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, "q-1");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT);
         // For a submission the key is the parent of the new question, so "q-1" lands in parent
         // and not in id.
         r.mutable_question()->set_parent("q-1");
         r.mutable_question()->set_content("text");
         r.mutable_question()->set_type(CustomerServiceSystemEnum_QuestionType_LOSE);
     })},
    {"CustomerEvaluate",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE, "q-1");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE);
         // For an evaluation the key names the judged question. The question part stays unset,
         // although the record still holds "text" and LOSE.
         r.mutable_evaluate()->set_questionid("q-1");
         r.mutable_evaluate()->set_evaluatetype(CustomerServiceSystemEnum_EvaluateType_GENERAL);
     })},
    {"CustomerQuestionList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST, "");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST);
         // The 4 is the last constructor argument in sendTicket, which only the two viewing
         // requests turn into a page number.
         r.set_pageno(4);
     })},
    {"CustomerQuestionDetail",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL, "q-2");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL);
         // Here the key becomes the question's own id, the third place it can go after parent and
         // questionid. The page is sent as well.
         r.mutable_question()->set_id("q-2");
         r.set_pageno(4);
     })},

};

} // namespace

// Googletest needs instance names that are unique within the suite and consist of letters, digits
// and underscores, which the name generator has to deliver for a new row too. The prefix Social
// keeps these instances apart from other instantiations of the same fixture.
INSTANTIATE_TEST_SUITE_P(Social, SendOperationTest, ::testing::ValuesIn(kSocialCases), SendCaseName{});

} // namespace nettest
