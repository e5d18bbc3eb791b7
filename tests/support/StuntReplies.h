#pragma once

#include "SkillService.pb.h"

#include <string>
#include <vector>

namespace stunttest {

// Builders of skill service replies as the server sends them.

// A reply echoing a request of the type, with the result.
SkillResponse skillReply(SkillEnum_SkillRequestType type = SkillEnum_SkillRequestType_INDEX,
                         SkillEnum_SkillResultTypeBuf result = SkillEnum_SkillResultTypeBuf_Success);
// A school named `name` (its id "id-<name>") in the status and at the level, picture 3, with
// one secondary skill per cost: secondary i has the id "<name>-i" and the line "desc <name> i".
SkillCfgBuf* addSchool(SkillResponse& reply, const std::string& name, SkillEnum_SkillStatusBuf status, int level,
                       const std::vector<int>& costs);
// A school as above with ten secondary skills costing 10, 20, ... 100.
SkillCfgBuf* addTenStepSchool(SkillResponse& reply, const std::string& name, SkillEnum_SkillStatusBuf status,
                              int level);
// `count` schools named "s0", "s1", ..., each with ten steps, at level 0 and activating.
SkillResponse schools(int count);

} // namespace stunttest
