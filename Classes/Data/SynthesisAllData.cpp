/*
 * Creates the nested records of a synthesis page: a page holds recipes, and a recipe holds
 * ingredients. The two containers make their arrays in init, and the getters cast the entries back
 * to their record type.
 */
#include "Data/SynthesisAllData.h"

#include "Data/RecordList.h"

SynthesisCellPartData* SynthesisCellPartData::create()
{
    return engine::createAutoreleased<SynthesisCellPartData>();
}

SynthesisSrcItem* SynthesisSrcItem::create()
{
    return engine::createAutoreleased<SynthesisSrcItem>();
}

SynthesisDstList* SynthesisDstList::create()
{
    return engine::createAutoreleased<SynthesisDstList>();
}

bool SynthesisDstList::init()
{
    // Ingredients are added straight to this array, so a recipe is usable only after init has
    // succeeded.
    srcItems = engine::Array::create();
    return srcItems != nullptr;
}

SynthesisSrcItem* SynthesisDstList::getSrcItemAt(int index) const
{
    return recordAt<SynthesisSrcItem>(srcItems, index);
}

int SynthesisDstList::getSrcItemCount() const
{
    return recordCount(srcItems);
}

SynthesisAllData* SynthesisAllData::create()
{
    return engine::createAutoreleased<SynthesisAllData>();
}

bool SynthesisAllData::init()
{
    // It starts empty; the manager appends recipes here, for the first page and for those merged
    // in later.
    dstList = engine::Array::create();
    return dstList != nullptr;
}

SynthesisDstList* SynthesisAllData::getDstAt(int index) const
{
    return recordAt<SynthesisDstList>(dstList, index);
}

int SynthesisAllData::getDstCount() const
{
    return recordCount(dstList);
}
