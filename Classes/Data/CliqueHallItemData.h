#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class CliqueBuf;

// One guild: a row of the hall list or of the search results, or the player's own guild. Built
// by the guild data manager from a CliqueBuf; the guild screens read its fields. Main thread only.
class CliqueHallItemData : public engine::Ref {
public:
    CliqueHallItemData() = default;

    // Empties the texts and zeroes the numbers and the applying flag.
    void clearData();
    // Every field the buffer carries; the short announcement only when asked for, as only the
    // member index shows it.
    enum class ShortAnnouncement { Skip, Copy };
    void copyFrom(const CliqueBuf& source, ShortAnnouncement shortAnnouncement);

    // Sent as the request id of apply and cancel requests.
    std::string cliqueId;
    std::string viceLeaderId;
    std::string viceLeaderName;
    std::string name;
    std::string announcement;
    std::string leaderId;
    std::string leaderName;
    std::string declaration;
    std::string shortAnnouncement;
    std::int64_t number = 0;
    std::int64_t createTime = 0;
    std::int32_t level = 0;
    std::int32_t prosperity = 0;
    std::int32_t fairyStone = 0;
    std::int32_t coffer = 0;
    std::int32_t membership = 0;
    std::int32_t maxMembership = 0;
    std::int32_t rank = 0;
    // The player has an application out to this guild; the hall also flips it after its replies.
    bool isApplying = false;
};
