/*
 * Builds the index record autoreleased; whoever keeps it must retain it.
 */
#include "Data/ConsumeActivityIndexData.h"

ConsumeActivityIndexData* ConsumeActivityIndexData::create()
{
    return engine::createAutoreleased<ConsumeActivityIndexData>();
}
