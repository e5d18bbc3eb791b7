/*
 * Builds skill replies in layers: skillReply sets the echoed type and the result, addSchool
 * appends a school with its secondary skills, and the ten-step helpers call it with fixed costs.
 * The add functions change the reply passed in and return the new school for further edits.
 */
#include "support/StuntReplies.h"

namespace stunttest {

SkillResponse skillReply(SkillEnum_SkillRequestType type, SkillEnum_SkillResultTypeBuf result)
{
    SkillResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(result);
    return reply;
}

SkillCfgBuf* addSchool(SkillResponse& reply, const std::string& name, SkillEnum_SkillStatusBuf status, int level,
                       const std::vector<int>& costs)
{
    // The reply owns the school, so the returned pointer is good only while the reply lives and
    // must not be deleted.
    SkillCfgBuf* school = reply.add_skillcfg();
    school->set_skillname(name);
    school->set_skillid("id-" + name);
    school->set_skillstatus(status);
    school->set_currentlevel(level);
    school->set_showspriteid(3);
    for (std::size_t i = 0; i < costs.size(); ++i) {
        SkillSecondaryCfgBuf* secondary = school->add_skillsecondarycfg();
        secondary->set_id(name + "-" + std::to_string(i));
        secondary->set_name("step " + std::to_string(i));
        // Levels count from 1 while ids and names count from 0: the first secondary skill of "s0"
        // has id "s0-0" and level 1.
        secondary->set_level(static_cast<int>(i) + 1);
        secondary->set_desc("desc " + name + " " + std::to_string(i));
        secondary->set_spirit(costs[i]);
    }
    return school;
}

SkillCfgBuf* addTenStepSchool(SkillResponse& reply, const std::string& name, SkillEnum_SkillStatusBuf status,
                              int level)
{
    return addSchool(reply, name, status, level, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
}

SkillResponse schools(int count)
{
    SkillResponse reply = skillReply();
    for (int i = 0; i < count; ++i) addTenStepSchool(reply, "s" + std::to_string(i), SkillEnum_SkillStatusBuf_ACTIVATE, 0);
    return reply;
}

} // namespace stunttest
