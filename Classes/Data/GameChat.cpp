/*
 * Copies into a chat message just the fields that a received item carries, so an absent field
 * leaves the earlier value standing.
 */
#include "Data/GameChat.h"

#include "chatService.pb.h"

void GameChat::copyFrom(const ChatBuf& source)
{
    if (source.has_id()) id = source.id();
    if (source.has_uid()) uid = source.uid();
    if (source.has_nickname()) nickName = source.nickname();
    if (source.has_content()) content = source.content();
    if (source.has_time()) time = source.time();
    if (source.has_chattype()) chatType = source.chattype();
    if (source.has_isfriend()) isFriend = source.isfriend();
}
