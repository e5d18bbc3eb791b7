#include "Data/AnnounceInfo.h"

#include "engine/base/Array.h"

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
    engine::assignRetained<engine::Array>(announceList, nullptr);
}

void AnnounceInfo::cleanAnnounceList()
{
    announceList->removeAllObjects();
}

int AnnounceInfo::getAnnounceListSize() const
{
    return static_cast<int>(announceList->count());
}

Announce* AnnounceInfo::getAnnounceAtIndex(int index) const
{
    if (index < 0 || index >= getAnnounceListSize()) return nullptr;
    return static_cast<Announce*>(announceList->objectAtIndex(static_cast<std::size_t>(index)));
}
