#include "Data/LoginInfo.h"

#include "engine/base/Array.h"

Zone* Zone::create()
{
    return engine::createAutoreleased<Zone>();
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
