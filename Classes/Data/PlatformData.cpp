/*
 * Copies a platform account reply into fields that persist between replies. The content is parsed
 * into a local message first, so a failed parse leaves them as they were.
 */
#include "Data/PlatformData.h"

#include "Data/ServiceReply.h"

#include "PlatformService.pb.h"

PlatformData* PlatformData::create()
{
    return engine::createAutoreleased<PlatformData>();
}

bool PlatformData::decodePlatformProtoData(std::string content)
{
    PlatformResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodePlatformProtoData = NULL",
                           "[GameDataManager] decode PlatformResponse  fail!")) {
        return false;
    }
    // Fields are merged, not reset: a reply with only a result leaves an earlier sid in place.
    if (reply.has_result()) result = reply.result();
    if (reply.has_resultreason()) resultReason = reply.resultreason();
    if (reply.has_account()) account = reply.account();
    if (reply.has_oid()) oid = reply.oid();
    if (reply.has_sid()) sid = reply.sid();
    if (reply.has_binded()) binded = reply.binded();
    return true;
}
