/*
 * Keeps the announcement records in one retained array, made with the owner and emptied in place,
 * so the array itself stays valid between replies.
 */
#include "Data/AnnounceInfo.h"

#include "Data/RecordList.h"

Announce* Announce::create()
{
    return engine::createAutoreleased<Announce>();
}

AnnounceInfo::AnnounceInfo()
{
    engine::assignRetained(announceList, engine::Array::create());
}

AnnounceInfo::~AnnounceInfo()
{
    // Assigning null gives up the reference taken in the constructor.
    engine::assignRetained<engine::Array>(announceList, nullptr);
}

void AnnounceInfo::cleanAnnounceList()
{
    announceList->removeAllObjects();
}

int AnnounceInfo::getAnnounceListSize() const
{
    return recordCount(announceList);
}

Announce* AnnounceInfo::getAnnounceAtIndex(int index) const
{
    return recordAt<Announce>(announceList, index);
}
