/*
 * Keeps three ranking lists, total, male and female, with a no-more mark for each. The named
 * methods reach one list directly, while the numbered ones choose it by a switch, so code that
 * holds a list number needs no branches of its own. Emptying drops rows only: the marks, the list
 * type and the player's own row stay, so a mark needs its own setNoMore call to be reset.
 */
#include "Data/FlowerStore.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"

Flower* Flower::create()
{
    return engine::createAutoreleased<Flower>();
}

FlowerStore::FlowerStore()
{
    engine::assignRetained(allFlowerList, engine::Array::create());
    engine::assignRetained(maleFlowerList, engine::Array::create());
    engine::assignRetained(femaleFlowerList, engine::Array::create());
}

FlowerStore::~FlowerStore()
{
    // Assigning null gives up the store's reference to the list, and with it the list's hold on
    // its rows.
    engine::assignRetained<engine::Array>(allFlowerList, nullptr);
    engine::assignRetained<engine::Array>(maleFlowerList, nullptr);
    engine::assignRetained<engine::Array>(femaleFlowerList, nullptr);
}

void FlowerStore::cleanAllFlowerList()
{
    allFlowerList->removeAllObjects();
}

void FlowerStore::cleanMaleFlowerList()
{
    maleFlowerList->removeAllObjects();
}

void FlowerStore::cleanFemaleFlowerList()
{
    femaleFlowerList->removeAllObjects();
}

void FlowerStore::cleanFlowerList()
{
    cleanAllFlowerList();
    cleanMaleFlowerList();
    cleanFemaleFlowerList();
}

Flower* FlowerStore::getAllFlowerListAt(int index) const
{
    return recordAt<Flower>(allFlowerList, index);
}

Flower* FlowerStore::getMaleFlowerListAt(int index) const
{
    return recordAt<Flower>(maleFlowerList, index);
}

Flower* FlowerStore::getFemaleFlowerListAt(int index) const
{
    return recordAt<Flower>(femaleFlowerList, index);
}

int FlowerStore::getAllFlowerListSize() const
{
    return recordCount(allFlowerList);
}

int FlowerStore::getMaleFlowerListSize() const
{
    return recordCount(maleFlowerList);
}

int FlowerStore::getFemaleFlowerListSize() const
{
    return recordCount(femaleFlowerList);
}

engine::Array* FlowerStore::listOf(int list) const
{
    switch (list) {
    case kAllList: return allFlowerList;
    case kMaleList: return maleFlowerList;
    case kFemaleList: return femaleFlowerList;
    // Number 1 gives the male list, but 3 or -1 ends here, so a caller must test the result before
    // using it.
    default: return nullptr;
    }
}

bool FlowerStore::getNoMore(int list) const
{
    switch (list) {
    case kAllList: return allNoMore;
    case kMaleList: return maleNoMore;
    case kFemaleList: return femaleNoMore;
    // An unknown number reads the same as a list with more pages; only listOf tells the two apart.
    default: return false;
    }
}

void FlowerStore::setNoMore(int list, bool ended)
{
    switch (list) {
    case kAllList: allNoMore = ended; break;
    case kMaleList: maleNoMore = ended; break;
    case kFemaleList: femaleNoMore = ended; break;
    default: break;
    }
}

void FlowerStore::cleanList(int list)
{
    // An unknown number gives null here and is skipped, so cleanList(3) changes nothing.
    if (engine::Array* rows = listOf(list)) rows->removeAllObjects();
}
