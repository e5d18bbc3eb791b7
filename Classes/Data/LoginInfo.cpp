#include "Data/LoginInfo.h"

#include "engine/base/Array.h"

Zone* Zone::create()
{
    return engine::createAutoreleased<Zone>();
}

Zone* Zone::atIndex(const engine::Array* zones, int index)
{
    if (!zones || index < 0 || static_cast<std::size_t>(index) >= zones->count()) return nullptr;
    return static_cast<Zone*>(zones->objectAtIndex(static_cast<std::size_t>(index)));
}

LoginInfo* LoginInfo::create()
{
    return engine::createAutoreleased<LoginInfo>();
}

bool LoginInfo::init()
{
    engine::assignRetained(allZone, engine::Array::create());
    engine::assignRetained(lastZone, engine::Array::create());
    return allZone && lastZone;
}

LoginInfo::~LoginInfo()
{
    engine::assignRetained<engine::Array>(allZone, nullptr);
    engine::assignRetained<engine::Array>(lastZone, nullptr);
}
