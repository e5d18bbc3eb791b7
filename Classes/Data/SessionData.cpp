/*
 * Copies a session reply into one long-lived record, field by field, so that a partial reply
 * updates only what it carries.
 */
#include "Data/SessionData.h"

#include "Data/ServiceReply.h"

#include "SessionService.pb.h"

SessionData* SessionData::create()
{
    return engine::createAutoreleased<SessionData>();
}

bool SessionData::decodeSessionProtoData(std::string content)
{
    SessionResponse reply;
    if (!parseServiceReply(content, reply, "[SessionData] decodeSessionProtoData = NULL",
                           "[SessionData] decode SessionmResponse  fail!")) {
        return false;
    }
    // A field the reply leaves out keeps its value from the decode before.
    if (reply.has_result()) result = reply.result();
    if (reply.has_resultreason()) resultReason = reply.resultreason();
    // Without an echoed request this is protobuf's default instance, whose has_ tests are false,
    // so both ids stay.
    const SessionRequest& request = reply.request();
    if (request.has_session_oid()) oid = request.session_oid();
    if (request.has_session_sid()) sid = request.session_sid();
    if (reply.has_token()) token = reply.token();
    return true;
}
