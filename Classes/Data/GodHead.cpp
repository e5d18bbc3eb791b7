/*
 * Creates the god-head records through the engine's autoreleasing factory, and gives a hero his
 * slot list and each slot its own stone up front, so the decoder can fill both without a null
 * check.
 */
#include "Data/GodHead.h"

#include <cstddef>

GodHead* GodHead::create()
{
    return engine::createAutoreleased<GodHead>();
}

GodHeadCfg* GodHeadCfg::create()
{
    return engine::createAutoreleased<GodHeadCfg>();
}

FairylandWrapper* FairylandWrapper::create()
{
    return engine::createAutoreleased<FairylandWrapper>();
}

RoleGodHeadLayout* RoleGodHeadLayout::create()
{
    return engine::createAutoreleased<RoleGodHeadLayout>();
}

// An entry starts with a blank stone, so one whose wire record carries no stone still has a usable
// godHead, with index -1.
bool RoleGodHeadLayout::init()
{
    godHead = GodHead::create();
    return godHead.get() != nullptr;
}

GodHeadRole* GodHeadRole::create()
{
    return engine::createAutoreleased<GodHeadRole>();
}

bool GodHeadRole::init()
{
    godHeadLayoutList = engine::Array::create();
    return godHeadLayoutList.get() != nullptr;
}

int GodHeadRole::getGodHeadLayoutSize() const
{
    return static_cast<int>(godHeadLayoutList->count());
}

RoleGodHeadLayout* GodHeadRole::getGodHeadLayoutAt(int index) const
{
    if (index < 0 || index >= getGodHeadLayoutSize()) return nullptr;
    return static_cast<RoleGodHeadLayout*>(godHeadLayoutList->objectAtIndex(static_cast<std::size_t>(index)));
}

void GodHeadRole::cleanGodHeadLayout()
{
    godHeadLayoutList->removeAllObjects();
}
