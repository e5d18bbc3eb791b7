/*
 * Turns practice service replies into the records that the practice screens read. Each decode goes
 * through readReply, which empties the error message and parses; all but the confirmations then
 * pass readAcceptedReply, which stops on a refusal before stored data is touched. Places and both
 * tips share index record 0, so a new index reply also discards earlier tips. The gains live in a
 * separate result record that is reused from reply to reply. The clean and release pairs work
 * through a mark, so a screen that closes late does not wipe data its successor has just loaded.
 */
#include "Data/HeroPracticeDataManager.h"

#include "Data/HeroPracticeIndexData.h"
#include "Data/HeroPracticeResultData.h"
#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"

#include "HeroPracticeService.pb.h"

#include <utility>

HeroPracticeDataManager* HeroPracticeDataManager::create()
{
    return engine::createAutoreleased<HeroPracticeDataManager>();
}

// The enumerator is only known here, where the protobuf header is included; the class header just
// forward-declares the enum.
HeroPracticeDataManager::HeroPracticeDataManager() : practiceType(HeroPracticeEnum_HeroPracticeType_EXP) {}

bool HeroPracticeDataManager::init()
{
    engine::assignRetained(indexList, engine::Array::create());
    return indexList != nullptr;
}

HeroPracticeDataManager::~HeroPracticeDataManager()
{
    engine::assignRetained<engine::Array>(indexList, nullptr);
    engine::assignRetained<HeroPracticeResultData>(resultData, nullptr);
}

bool HeroPracticeDataManager::readReply(const std::string& content, HeroPracticeResponse& reply,
                                        const char* operation)
{
    // A failed decode must not leave an older reply's text for the screen to show.
    errorMessage.clear();
    const std::string emptyLine = std::string("[HeroPracticeDataManager] ") + operation + " date = NULL";
    const std::string unreadableLine = std::string("[HeroPracticeDataManager] ") + operation + " Parse HeroResponse fail";
    return parseServiceReply(content, reply, emptyLine.c_str(), unreadableLine.c_str());
}

// After a false return the message tells the two failures apart: it is empty when the content
// could not be read and holds the server's reason when the request was refused.
bool HeroPracticeDataManager::readAcceptedReply(const std::string& content, HeroPracticeResponse& reply,
                                                const char* operation)
{
    if (!readReply(content, reply, operation)) return false;
    if (reply.result() == HeroPracticeEnum_HeroPracticeResultType_SUCCESS) return true;
    errorMessage = reply.reason();
    return false;
}

// Lets tips be stored before any index reply has arrived. The record made here has no places, and
// the next index reply replaces it.
HeroPracticeIndexData* HeroPracticeDataManager::firstIndex()
{
    if (indexList->count() == 0) indexList->addObject(HeroPracticeIndexData::create());
    return getIndexListAt(0);
}

bool HeroPracticeDataManager::decodeGetHeroPracticeIndexList(std::string content)
{
    HeroPracticeResponse reply;
    if (!readAcceptedReply(content, reply, "decodeGetHeroPracticeIndexList")) return false;
    // Runs only after acceptance, so a refused or unreadable reply leaves the old places on show.
    cleanIndexListData();
    HeroPracticeIndexData* index = HeroPracticeIndexData::create();
    for (const HeroPracticeVacancy& source : reply.vacancylist()) {
        HeroPracticeIndexPartData* place = HeroPracticeIndexPartData::create();
        // Optional fields that are absent leave the fresh record's zeros; the state is taken
        // without a presence check.
        if (source.has_cd()) place->cd = source.cd();
        if (source.has_cost()) place->cost = source.cost();
        if (source.has_spriteid()) place->spriteId = source.spriteid();
        if (source.has_unlocklevel()) place->unlockLevel = source.unlocklevel();
        place->state = source.state();
        index->places->addObject(place);
    }
    indexList->addObject(index);
    return true;
}

bool HeroPracticeDataManager::decodeGetHeroPracticeCleanTime(std::string content)
{
    HeroPracticeResponse reply;
    if (!readAcceptedReply(content, reply, "decodeGetHeroPracticeCleanTime")) return false;
    // An accepted reply without tips is still a success. Returning before firstIndex also avoids
    // creating an empty record for nothing.
    if (!reply.has_clearcooldowntips()) return true;
    const ClearCooldownTips& source = reply.clearcooldowntips();
    HeroPracticeClearCooldownTips& tips = firstIndex()->cooldownTips;
    // Record 0 outlives single replies, so an absent cost keeps its earlier value: after a reply
    // with cost 50, one without a cost still shows 50, while the order is overwritten each time.
    if (source.has_cost()) tips.cost = source.cost();
    if (source.has_countdown()) tips.countdown = source.countdown();
    tips.order = source.order();
    return true;
}

bool HeroPracticeDataManager::decodeGetHeroPracticeUnLock(std::string content)
{
    HeroPracticeResponse reply;
    if (!readAcceptedReply(content, reply, "decodeGetHeroPracticeUnLock")) return false;
    if (!reply.has_unlockvacancytips()) return true;
    const UnlockVacancyTips& source = reply.unlockvacancytips();
    HeroPracticeUnlockVacancyTips& tips = firstIndex()->unlockTips;
    if (source.has_cost()) tips.cost = source.cost();
    tips.order = source.order();
    return true;
}

// Uses readReply rather than readAcceptedReply because the reason is wanted on success too, as the
// text of the confirmation.
bool HeroPracticeDataManager::decodeGetHeroPracticeCleanTimeResult(std::string content)
{
    HeroPracticeResponse reply;
    if (!readReply(content, reply, "decodeGetHeroPracticeCleanTimeResult")) return false;
    errorMessage = reply.reason();
    return reply.result() == HeroPracticeEnum_HeroPracticeResultType_SUCCESS;
}

// Both confirmations carry just a result and a reason, so one decode serves them; the operation
// name passed on is that of the clean-time decode.
bool HeroPracticeDataManager::decodeGetHeroPracticeUnLockResult(std::string content)
{
    return decodeGetHeroPracticeCleanTimeResult(std::move(content));
}

bool HeroPracticeDataManager::decodeGetHeroPracticeResult(std::string content)
{
    HeroPracticeResponse reply;
    if (!readAcceptedReply(content, reply, "decodeGetHeroPracticeResult")) return false;
    // Must come before the presence check: it ensures a result record exists for the lines below,
    // and an accepted reply without a result then leaves zero gains instead of the previous ones.
    cleanResultData();
    if (!reply.has_heropracticeresult()) return true;
    const HeroPracticeResult& source = reply.heropracticeresult();
    if (source.has_practiceforexp()) {
        resultData->kind = HeroPracticeEnum_HeroPracticeType_EXP;
        const HeroPracticeResult_PracticeForExp& exp = source.practiceforexp();
        resultData->expResult.exp = exp.exp();
        if (exp.has_newlevel()) resultData->expResult.newLevel = exp.newlevel();
        if (exp.has_oldlevel()) resultData->expResult.oldLevel = exp.oldlevel();
        resultData->expResult.spriteId = exp.spriteid();
    }
    // These are separate tests, not alternatives: a reply with 30 experience and 100 money fills
    // both gains and ends with the MONEY kind.
    if (source.has_practiceformoney()) {
        resultData->kind = HeroPracticeEnum_HeroPracticeType_MONEY;
        resultData->moneyResult.money = source.practiceformoney().money();
    }
    if (source.has_practiceforspirit()) {
        resultData->kind = HeroPracticeEnum_HeroPracticeType_SPIRIT;
        resultData->spiritResult.spirit = source.practiceforspirit().spirit();
    }
    return true;
}

bool HeroPracticeDataManager::decodeGetHeroPracticeMode(std::string content)
{
    HeroPracticeResponse reply;
    if (!readAcceptedReply(content, reply, "decodeGetHeroPracticeMode")) return false;
    if (reply.has_singlevacancy() && reply.singlevacancy().has_cost()) strengthenCost = reply.singlevacancy().cost();
    return true;
}

void HeroPracticeDataManager::cleanIndexListData()
{
    // Example: the first reply finds an empty list and leaves the mark false, so the next release
    // empties it. A second reply that finds one record sets the mark; the next release then only
    // clears the mark, and the one after that empties the list.
    indexKept = indexList->count() > 0;
    indexList->removeAllObjects();
}

void HeroPracticeDataManager::releaseIndexListData()
{
    if (!indexKept) indexList->removeAllObjects();
    indexKept = false;
}

HeroPracticeIndexData* HeroPracticeDataManager::getIndexListAt(int index) const
{
    return dynamic_cast<HeroPracticeIndexData*>(recordAt<engine::Ref>(indexList, index));
}

int HeroPracticeDataManager::getIndexistSize() const
{
    return recordCount(indexList);
}

// Zeroes the existing record in place instead of replacing it, so a pointer obtained from
// getResultData stays good across replies until releaseResultData drops the record.
void HeroPracticeDataManager::cleanResultData()
{
    resultKept = resultData != nullptr;
    if (resultData) {
        resultData->cleanData();
    } else {
        engine::assignRetained(resultData, HeroPracticeResultData::create());
    }
}

// Same rule as for the index list, but a release that is not held back sets the record to null, so
// getResultData can return null afterwards.
void HeroPracticeDataManager::releaseResultData()
{
    if (!resultKept) engine::assignRetained<HeroPracticeResultData>(resultData, nullptr);
    resultKept = false;
}
