#pragma once

#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class FairylandWrapper;
class GodHead;
class GodHeadCfg;
class GodHeadResponse;
class GodHeadRole;

namespace engine {
class Array;
}

// The god-head holder of the data hub: what the god-head service's replies carry (the stones of
// the temporary package or the backpack, the heroes with their slots, the exchange offers, the
// hunting places) and the reply's scalars. Every god-head reply of the game is decoded here; the
// screens only read. Created with the hub and kept for the process. Main thread only.
class GodHeadData {
public:
    GodHeadData();
    ~GodHeadData();
    GodHeadData(const GodHeadData&) = delete;
    GodHeadData& operator=(const GodHeadData&) = delete;

    // Decoding. False for empty or unreadable content, which leaves everything as it was. A reply
    // appends its records; only a Success first empties the lists its echoed request type names.
    bool decodeGodHeadData(std::string content);
    bool bingdingGodHeadProtoData(const GodHeadResponse& response);

    // Reading: null for an index that, compared unsigned, is not below the count.
    int getGodHeadListSize() const;
    int getRoleListSize() const;
    int getGodHeadCfgListSize() const;
    int getFairyWrapperListSize() const;
    GodHead* getGodHeadAt(int index) const;
    GodHeadRole* getRoleAt(int index) const;
    GodHeadCfg* getGodHeadCfgAt(int index) const;
    FairylandWrapper* getFairyWrapperAt(int index) const;

    // Emptying
    void cleanGodHeadList();
    void cleanRoleList();
    void cleanGodHeadCfgList();
    void cleanFairyWrapperList();
    void cleanGodHeadData();

    engine::Retained<engine::Array> godHeadList;
    engine::Retained<engine::Array> roleList;
    engine::Retained<engine::Array> godHeadCfgList;
    engine::Retained<engine::Array> fairyWrapperList;
    // Of the last reply that carried it: the player's god-head fragments.
    std::int32_t fragment = 0;
    // Of the last reply; emptied by a reply without one.
    std::string failReason;
    // Of the last reply that carried it: the backpack capacity.
    std::int32_t capacity = 0;
    // Of the last reply that carried it: a GodHeadEnum.GodHeadResultTypeBuf value.
    std::int32_t result = 0;

private:
    void emptyListsFor(int requestType);
};
