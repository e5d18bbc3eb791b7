#include "Data/InheritanceInfo.h"

InheritanceInfo* InheritanceInfo::create()
{
    return engine::createAutoreleased<InheritanceInfo>();
}
