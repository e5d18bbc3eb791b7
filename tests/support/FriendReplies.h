#pragma once

#include "FriendService.pb.h"

#include <string>
#include <vector>

namespace friendtest {

// Builders of friend service replies as the server sends them.

// A reply echoing a request of the type and page, with the result.
FriendResponse friendReply(FriendEnum_FriendRequestType type, int pageNo = 1,
                           FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_SUCCESS);
// A player with the fields the schema requires: user id "u-<name>", nick `name`, level 30,
// pictures 1, logged in at 0.
FriendInfoBuf* addPlayer(FriendResponse& reply, const std::string& name);
// A page of the list with a player per name, and the counts when `current` is not negative.
FriendResponse friendPage(FriendEnum_FriendRequestType type, int pageNo, const std::vector<std::string>& names,
                          FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_SUCCESS,
                          int current = -1, int max = -1);
// `count` players named "<prefix>0", "<prefix>1", ...
std::vector<std::string> names(const std::string& prefix, int count);
// A flower kind "f<id>" named `name`.
FlowerCfgBuf* addFlowerKind(FriendResponse& reply, const std::string& id, const std::string& name, int coupon,
                            int purse);
// The target of a giving reply: the receiver and one giver per nick.
GiveFlowerTargetBuf* setTarget(FriendResponse& reply, const std::string& receiver, int flowers,
                               const std::vector<std::string>& givers);
// A ranking row.
void addRank(FriendResponse& reply, int rank, const std::string& nick, int count);

// A player look-up that finds no one, with the toasts the screen that asked shows for it.
struct MissingPlayer {
    const char* what;
    FriendResponse reply;
    std::vector<std::string> toasts;
};
// A refusal with its reason, and a player who is not there with a reason and without one.
std::vector<MissingPlayer> missingPlayerLookups();

} // namespace friendtest
