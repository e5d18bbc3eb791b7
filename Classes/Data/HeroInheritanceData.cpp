/*
 * Turns inheritance replies into records that screens read by index. A reply's hero rows and
 * detail records each replace their list as a whole, and a list the reply does not mention is left
 * alone. The first detail record is special: its values go into the long-lived giver record, while
 * the list gets a blank in its place. The lists are created once in the constructor and afterwards
 * only emptied and refilled, and the decoders use them without a null check.
 */
#include "Data/HeroInheritanceData.h"

#include "Data/HeroInfo.h"
#include "Data/InheritanceInfo.h"
#include "Data/RecordList.h"

#include "engine/base/Array.h"

#include "HeroInheritService.pb.h"

HeroInheritanceData::HeroInheritanceData()
{
    giver = InheritanceInfo::create();
    heroList = engine::Array::create();
    inheritanceDetails = engine::Array::create();
}

// Defined here rather than in the header because the Retained members release their objects on
// destruction, which needs the full types that the header only declares.
HeroInheritanceData::~HeroInheritanceData() = default;

int HeroInheritanceData::decodeHeroInheritanceProtoData(const HeroInheritResponse& response)
{
    // A refusal without a text of its own must not show the text of an earlier reply.
    reason = response.has_reason() ? response.reason() : std::string();
    // Unlike the reason, a missing result type leaves the previous one standing.
    if (response.has_resulttype()) resultType = response.resulttype();
    if (response.heroinfo_size() > 0) {
        // decodeHeroInfoBuf() only appends, so the list is emptied first: three rows followed by a
        // reply with two give two, not five.
        cleanHeroList();
        for (const HeroInfoBuf& row : response.heroinfo()) decodeHeroInfoBuf(row);
    }
    if (response.inheritdetailbuf_size() > 0) {
        cleanInheritanceDetailList();
        for (int i = 0; i < response.inheritdetailbuf_size(); ++i) {
            InheritanceInfo* record = InheritanceInfo::create();
            // The giver is kept in its own record that screens point at; its place in the list
            // stays blank so that the receiver is element 1.
            decodeInheritanceDetailBuf(i == 0 ? giver.get() : record, response.inheritdetailbuf(i));
            // The record is added even for i == 0, where nothing was written to it. A reply with
            // two details thus gives a list of two: the blank at 0 and the receiver at 1, with the
            // giver's values in giver.
            inheritanceDetails->addObject(record);
        }
    }
    return 1;
}

void HeroInheritanceData::decodeHeroInfoBuf(const HeroInfoBuf& source)
{
    HeroInfo* row = HeroInfo::create();
    if (source.has_heroid()) row->heroId = source.heroid();
    if (source.has_name()) row->name = source.name();
    if (source.has_herospriteid()) row->heroSpriteId = source.herospriteid();
    if (source.has_career()) row->career = source.career();
    if (source.has_level()) row->level = source.level();
    // The check matters here: 0 is a real badge, so an absent quality has to keep the row's
    // initial -1 instead of taking the protobuf default.
    if (source.has_growquality()) row->growQuality = source.growquality();
    if (source.has_combatpower()) row->combatPower = source.combatpower();
    if (source.has_inheritstatus()) row->inheritStatus = source.inheritstatus();
    heroList->addObject(row);
}

// The record may be fresh or the lasting giver: a field missing from the reply keeps its initial
// value in the first and the value of an earlier reply in the second.
void HeroInheritanceData::decodeInheritanceDetailBuf(InheritanceInfo* record, const InheritDetailBuf& source)
{
    if (!record) return;
    if (source.has_careertype()) record->careerType = source.careertype();
    if (source.has_heroid()) record->heroId = source.heroid();
    if (source.has_herospriteid()) record->heroSpriteId = source.herospriteid();
    if (source.has_level()) record->level = source.level();
    if (source.has_heroname()) record->heroName = source.heroname();
    if (source.has_baseforce()) record->baseForce = source.baseforce();
    if (source.has_basetrick()) record->baseTrick = source.basetrick();
    if (source.has_basespell()) record->baseSpell = source.basespell();
    if (source.has_herotrainofforce()) record->heroTrainOfForce = source.herotrainofforce();
    if (source.has_herotrainoftrick()) record->heroTrainOfTrick = source.herotrainoftrick();
    if (source.has_herotrainofspell()) record->heroTrainOfSpell = source.herotrainofspell();
    if (source.has_herodrugofforce()) record->heroDrugOfForce = source.herodrugofforce();
    if (source.has_herodrugoftrick()) record->heroDrugOfTrick = source.herodrugoftrick();
    if (source.has_herodrugofspell()) record->heroDrugOfSpell = source.herodrugofspell();
    if (source.has_changetrainofforce()) record->changeTrainOfForce = source.changetrainofforce();
    if (source.has_changetrainoftrick()) record->changeTrainOfTrick = source.changetrainoftrick();
    if (source.has_changetrainofspell()) record->changeTrainOfSpell = source.changetrainofspell();
    if (source.has_changedrugofforce()) record->changeDrugOfForce = source.changedrugofforce();
    if (source.has_changedrugoftrick()) record->changeDrugOfTrick = source.changedrugoftrick();
    if (source.has_changedrugofspell()) record->changeDrugOfSpell = source.changedrugofspell();
    if (source.has_sumforce()) record->sumForce = source.sumforce();
    if (source.has_sumtrick()) record->sumTrick = source.sumtrick();
    if (source.has_sumspell()) record->sumSpell = source.sumspell();
}

int HeroInheritanceData::getHeroListSize() const
{
    return recordCount(heroList);
}

int HeroInheritanceData::getInheritanceDetailsSize() const
{
    return recordCount(inheritanceDetails);
}

HeroInfo* HeroInheritanceData::getHeroAtIndex(int index) const
{
    return recordAt<HeroInfo>(heroList, index);
}

InheritanceInfo* HeroInheritanceData::getInheritanceDetailAtIndex(int index) const
{
    return recordAt<InheritanceInfo>(inheritanceDetails, index);
}

void HeroInheritanceData::cleanHeroList()
{
    // The array object itself stays, only its references to the rows go; a row pointer obtained
    // from getHeroAtIndex() must not be used after this unless it was retained.
    if (heroList->count() > 0) heroList->removeAllObjects();
}

void HeroInheritanceData::cleanInheritanceDetailList()
{
    if (inheritanceDetails->count() > 0) inheritanceDetails->removeAllObjects();
}
