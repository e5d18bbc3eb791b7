#pragma once

#include "GodHeadService.pb.h"

#include <string>

namespace godheadtest {

// Builders of god-head service replies as the server sends them.

// A reply echoing a request of the type, with the result.
GodHeadResponse godHeadReply(GodHeadEnum_GodHeadRequestType type,
                             GodHeadEnum_GodHeadResultTypeBuf result = GodHeadEnum_GodHeadResultTypeBuf_Success);
// A stone with the uuid, named after it, of quality 1 and level 1.
GodHeadBuf* addStone(GodHeadResponse& reply, const std::string& uuid);
// A hunting place with the id and count.
FairylandCfgWrapperBuf* addPlace(GodHeadResponse& reply, const std::string& id, int count);
// An exchange offer with the id, named after it, its property Attack+value.
GodHeadCfgBuf* addCfg(GodHeadResponse& reply, const std::string& id, int value);
// A hero with the id.
RoleGodheadBuf* addHero(GodHeadResponse& reply, const std::string& heroId);

} // namespace godheadtest
