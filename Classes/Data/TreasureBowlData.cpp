#include "Data/TreasureBowlData.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"

#include "RebateService.pb.h"

namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;

TreasureBowlUnit* bowlFrom(const RebateActivityBuf& source)
{
    TreasureBowlUnit* bowl = TreasureBowlUnit::create();
    if (!bowl) return nullptr;
    if (source.has_rebateid()) bowl->rebateId = source.rebateid();
    if (source.has_rebatename()) bowl->rebateName = source.rebatename();
    if (source.has_totalrecharge()) bowl->totalRecharge = source.totalrecharge();
    if (source.has_totalrebatecount()) bowl->totalRebateCount = source.totalrebatecount();
    if (source.has_todaycantakecount()) bowl->todayCanTakeCount = source.todaycantakecount();
    return bowl;
}

} // namespace

TreasureBowlUnit* TreasureBowlUnit::create()
{
    return engine::createAutoreleased<TreasureBowlUnit>();
}

TreasureBowlData* TreasureBowlData::create()
{
    return engine::createAutoreleased<TreasureBowlData>();
}

bool TreasureBowlData::init()
{
    engine::assignRetained(bowlList, engine::Array::create());
    return bowlList != nullptr;
}

TreasureBowlData::~TreasureBowlData()
{
    engine::assignRetained<engine::Array>(bowlList, nullptr);
}

bool TreasureBowlData::decodeTreasureBowlData(std::string content)
{
    reason.clear();
    RebateResponse reply;
    if (!parseServiceReply(content, reply, "[TreasureBowlData] decodeTreasureBowlData = NULL",
                           "[TreasureBowlData] Parse RebateResponse fail")) {
        return false;
    }
    result = reply.resulttype();
    if (reply.has_reason()) reason = reply.reason();
    if (result != RebateEnum_RebateResultType_SUCCESS) return true;
    switch (reply.request().requesttype()) {
    case RebateEnum_RebateRequestType_REBATE_INDEX: clearData(); break;
    case RebateEnum_RebateRequestType_REBATE_DETAIL:
    case RebateEnum_RebateRequestType_REBATE_DRAW: break;
    default: return false;
    }
    if (reply.has_yesterdayrecharge()) yesterdayRecharge = reply.yesterdayrecharge();
    if (reply.has_datail()) description = reply.datail();
    if (reply.has_remaintime()) remainingSeconds = reply.remaintime() / kMillisecondsPerSecond;
    for (const RebateActivityBuf& source : reply.rebateactivity()) {
        if (TreasureBowlUnit* bowl = bowlFrom(source)) bowlList->addObject(bowl);
    }
    return true;
}

TreasureBowlUnit* TreasureBowlData::getCurrentBowl()
{
    const int count = recordCount(bowlList);
    if (count == 0) return nullptr;
    if (currentBowl < 0) {
        currentBowl = 0;
    } else if (currentBowl >= count) {
        currentBowl = count - 1;
    }
    return recordAt<TreasureBowlUnit>(bowlList, currentBowl);
}

void TreasureBowlData::clearData()
{
    if (bowlList->count() > 0) bowlList->removeAllObjects();
}

int TreasureBowlData::getBowlCount() const
{
    return recordCount(bowlList);
}
