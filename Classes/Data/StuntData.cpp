/*
 * Turns a skill reply into a list of units, each with its own list of secondary skills. The
 * binding method takes the reason and result first, stops on a failure, then takes the spirit and
 * rebuilds the whole list if the reply has skills. Two file-local helpers build the records, and
 * the index getters read them back.
 */
#include "Data/StuntData.h"

#include "Data/RecordList.h"
#include "Data/StuntUnit.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "SkillService.pb.h"

namespace {

// Fields absent from the wire keep the defaults of the new record.
StuntInfo* createStuntInfo(const SkillSecondaryCfgBuf& source)
{
    StuntInfo* secondary = StuntInfo::create();
    if (source.has_desc()) secondary->desc = source.desc();
    if (source.has_id()) secondary->id = source.id();
    if (source.has_level()) secondary->level = source.level();
    if (source.has_name()) secondary->name = source.name();
    if (source.has_spirit()) secondary->spirit = source.spirit();
    return secondary;
}

StuntUnit* createStuntUnit(const SkillCfgBuf& source)
{
    StuntUnit* unit = StuntUnit::create();
    if (!unit) return nullptr;
    if (source.has_skillid()) unit->skillId = source.skillid();
    if (source.has_showspriteid()) unit->showSpriteId = source.showspriteid();
    if (source.has_spirit()) unit->spirit = source.spirit();
    if (source.has_skillstatus()) unit->skillStatus = source.skillstatus();
    if (source.has_skillname()) unit->skillName = source.skillname();
    if (source.has_currentlevel()) unit->currentLevel = source.currentlevel();
    // A skill without secondary skills still gives a usable unit, with an empty list rather than a
    // null one.
    if (source.skillsecondarycfg_size() == 0) {
        engine::log("[StuntData] bindingStuntProtoData No SkillSecondaryCfg ~~~");
        return unit;
    }
    engine::log("[StuntData] bindingStuntProtoData skill secondary size : %d", source.skillsecondarycfg_size());
    for (const SkillSecondaryCfgBuf& secondary : source.skillsecondarycfg()) {
        if (StuntInfo* info = createStuntInfo(secondary)) unit->stuntInfos->addObject(info);
    }
    return unit;
}

} // namespace

StuntData::StuntData()
{
    stuntUnits = engine::Array::create();
}

StuntData::~StuntData() = default;

bool StuntData::bindingStuntProtoData(const SkillResponse& response)
{
    // A reply without a reason leaves none, so no earlier text is shown for it.
    reason = response.reason();
    // A reply without a result type leaves the held value and counts as not failed, even if the
    // held value is Fail, because the test sits inside this block.
    if (response.has_resulttype()) {
        resultType = response.resulttype();
        // Returning here, before the spirit and the list are touched, lets the screen keep showing
        // the skills it had.
        if (resultType == SkillEnum_SkillResultTypeBuf_Fail) return false;
    }
    if (response.has_spirit()) spirit = response.spirit();
    if (response.skillcfg_size() == 0) {
        engine::log("[StuntData] bindingStuntProtoData No SkillCfg ~~~");
        return true;
    }
    // The list is emptied only once new skills are known to be there. Units are replaced and not
    // merged: five held and three received leave three. currentIndex is not adjusted here.
    cleanStuntUnits();
    engine::log("[StuntData] bindingStuntProtoData skill size : %d", response.skillcfg_size());
    for (const SkillCfgBuf& source : response.skillcfg()) {
        if (StuntUnit* unit = createStuntUnit(source)) stuntUnits->addObject(unit);
    }
    return true;
}

void StuntData::cleanStuntUnits()
{
    if (stuntUnits->count() > 0) stuntUnits->removeAllObjects();
}

StuntUnit* StuntData::getStuntUnitAtIndex(int index) const
{
    return recordAt<StuntUnit>(stuntUnits, index);
}

int StuntData::getStuntUnitsCount() const
{
    return recordCount(stuntUnits);
}
