/*
 * Builds message service replies on top of reply(), which fills the echoed request and the result.
 * page() and conversation() append their entries through addMessage(), while battle() takes a
 * ready report and adjusts its outcome. The functions share no state, so each call gives an
 * independent message.
 */
#include "support/MessageReplies.h"

#include "support/BattleReports.h"

namespace messagetest {

MessageResponse reply(MessageEnum_RequestType requestType, MessageEnum_MessageType type, int pageNo,
                      MessageEnum_ResultType result)
{
    MessageResponse response;
    MessageRequest& request = *response.mutable_request();
    request.set_requesttype(requestType);
    request.set_messagetype(type);
    // Page 0 or below leaves the field unset, so a request without a page is echoed without one.
    if (pageNo > 0) request.set_pageno(pageNo);
    response.set_result(result);
    return response;
}

MessageBuf* addMessage(MessageResponse& response, MessageEnum_MessageType type, const std::string& id)
{
    MessageBuf* message = response.add_item();
    message->set_id(id);
    message->set_type(type);
    message->set_sender("sender " + id);
    message->set_senderid("u" + id);
    message->set_title("title " + id);
    message->set_content("content " + id);
    message->set_time(1700000000000LL);
    message->set_isread(MessageEnum_MessageIsRead_NOT_READ);
    return message;
}

MessageResponse page(MessageEnum_MessageType type, int pageNo, const std::vector<std::string>& ids,
                     MessageEnum_ResultType result)
{
    MessageResponse response = reply(MessageEnum_RequestType_Get, type, pageNo, result);
    // All is a filter on the request and not a type an entry carries, so its entries need a
    // concrete type.
    const MessageEnum_MessageType entryType = type == MessageEnum_MessageType_All ? MessageEnum_MessageType_System : type;
    for (const std::string& id : ids) addMessage(response, entryType, id);
    return response;
}

MessageResponse conversation(const std::vector<std::string>& ids, const std::string& senderId,
                             const std::string& partnerNick)
{
    MessageResponse response = reply(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private);
    // addMessage first sets the sender id to "u<id>"; it is replaced here, so that all the
    // messages come from one user. The sender's name stays "sender <id>".
    for (const std::string& id : ids) addMessage(response, MessageEnum_MessageType_Private, id)->set_senderid(senderId);
    // Without a nick the partner is never touched, as mutable_messagefriendinfo() alone would mark
    // it present.
    if (!partnerNick.empty()) {
        MessageFriendInfoBuf& partner = *response.mutable_messagefriendinfo();
        partner.set_nick(partnerNick);
        partner.set_signature("sig of " + partnerNick);
        partner.set_headspriteid(26001);
        partner.set_viplevel(2);
    }
    return response;
}

MessageResponse battle(MessageEnum_ResultType result, BattleEnum_BattleResultType outcome, int stars)
{
    MessageResponse response = reply(MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle, 0, result);
    Battle& fight = *response.mutable_battle();
    // The whole report is assigned first; assigning it after the two setters below would wipe the
    // outcome and the stars.
    fight = battletest::playableReport();
    fight.mutable_result()->set_resulttype(outcome);
    fight.mutable_result()->set_starlevel(stars);
    // Both players and the battle are filled in whatever the result, so a failed reply carries
    // them too.
    MessageBattleUser& user = *response.mutable_user();
    user.set_userid("me");
    user.set_nick("me");
    user.set_level(40);
    MessageBattleUser& rival = *response.mutable_rival();
    rival.set_userid("r1");
    rival.set_nick("rival");
    rival.set_level(38);
    rival.set_headspriteid(26001);
    rival.set_viplevel(4);
    return response;
}

} // namespace messagetest
