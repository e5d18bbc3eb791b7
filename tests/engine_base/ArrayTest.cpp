/*
 * Checks the engine's reference-counted array: where entries go, what removal does to the rest,
 * how long objects are kept and how bad arguments are handled. Entries are boxed integers, so
 * contents can be compared as plain vectors. Objects come from the autorelease pool, which the
 * fixture drains after each test; until then the pool holds one reference to each of them.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Keeps its integers in ascending order whatever the insertion point.
class SortedArray : public engine::Array {
public:
    static SortedArray* create() { return engine::createAutoreleased<SortedArray>(); }
    // Ignores the index asked for and walks past entries that are smaller or equal, so equal
    // values stay in order of arrival: a second 1 added to {1, 4, 5} goes to index 1. The cast is
    // unchecked, so the array may hold nothing but Integer objects.
    void insertObject(engine::Ref* object, std::size_t) override
    {
        const int value = static_cast<engine::Integer*>(object)->value();
        std::size_t index = 0;
        while (index < count() && static_cast<engine::Integer*>(objectAtIndex(index))->value() <= value) ++index;
        // The qualified call goes straight to the base version; an unqualified one would call this
        // override again without end.
        engine::Array::insertObject(object, index);
    }
};

// Requires an array of Integer objects, since the cast does not check.
std::vector<int> valuesOf(const engine::Array& array)
{
    std::vector<int> values;
    for (engine::Ref* object : array) values.push_back(static_cast<engine::Integer*>(object)->value());
    return values;
}

class ArrayTest : public ::testing::Test {
protected:
    // Releases the objects a test created, so none of them carry over into the next test.
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
    engine::Integer* number(int value) { return engine::Integer::create(value); }
};

TEST_F(ArrayTest, InsertsAtTheFrontAnIndexAndTheEnd)
{
    engine::Array* array = engine::Array::create();
    array->addObject(number(2));
    // The array goes from {2} to {0, 2}, then {0, 1, 2}, and the last add gives {0, 1, 2, 3}.
    array->insertObject(number(0), 0);
    array->insertObject(number(1), 1);
    array->addObject(number(3));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), valuesOf(*array));
    EXPECT_EQ(3, static_cast<engine::Integer*>(array->lastObject())->value());
}

TEST_F(ArrayTest, RemovingByIdentityTakesOnlyTheFirstMatchAndLaterEntriesMoveUp)
{
    engine::Array* array = engine::Array::create();
    engine::Integer* twice = number(7);
    array->addObject(number(1));
    array->addObject(twice);
    array->addObject(number(2));
    array->addObject(twice);
    // The same object sits at indexes 1 and 3 of {1, 7, 2, 7}. Only the first goes, and the other
    // moves down from 3 to 2.
    array->removeObject(twice);
    EXPECT_EQ((std::vector<int>{1, 2, 7}), valuesOf(*array));
    EXPECT_EQ(2u, array->indexOfObject(twice));
    array->removeObjectAtIndex(0);
    EXPECT_EQ((std::vector<int>{2, 7}), valuesOf(*array));
    array->removeLastObject();
    EXPECT_EQ((std::vector<int>{2}), valuesOf(*array));
    EXPECT_FALSE(array->containsObject(twice));
    EXPECT_EQ(engine::Array::kNotFound, array->indexOfObject(twice));
    array->removeAllObjects();
    EXPECT_EQ(0u, array->count());
    EXPECT_EQ(nullptr, array->lastObject());
}

TEST_F(ArrayTest, RetainsWhileHeldAndReleasesOnRemoval)
{
    engine::Array* array = engine::Array::create();
    engine::Integer* value = number(5);
    array->addObject(value);
    array->addObject(value);
    // One reference belongs to the pool and one to each of the two entries. Removing an entry
    // gives back exactly one.
    EXPECT_EQ(3u, value->getReferenceCount());
    array->removeObject(value);
    EXPECT_EQ(2u, value->getReferenceCount());
    array->removeAllObjects();
    EXPECT_EQ(1u, value->getReferenceCount());
}

TEST_F(ArrayTest, OutOfRangeReadsGiveNullAndLog)
{
    std::vector<std::string> lines;
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority, const std::string&, const std::string& line) { lines.push_back(line); });
    engine::Array* array = engine::Array::create();
    array->addObject(number(1));
    // With a single entry, index 1 is the first one out of range. This read, the insert at 5 and
    // the null add must log one line each and leave the count at 1.
    EXPECT_EQ(nullptr, array->objectAtIndex(1));
    array->insertObject(number(2), 5);
    array->addObject(nullptr);
    // The sink refers to the local vector, so the previous one goes back before the test returns.
    engine::setLogSink(previous);
    EXPECT_EQ(1u, array->count());
    EXPECT_EQ(3u, lines.size());
}

TEST_F(ArrayTest, WalksBothWays)
{
    engine::Array* array = engine::Array::create();
    for (int value : {1, 2, 3}) array->addObject(number(value));
    std::vector<int> backwards;
    for (auto it = array->rbegin(); it != array->rend(); ++it) backwards.push_back(static_cast<engine::Integer*>(*it)->value());
    EXPECT_EQ((std::vector<int>{3, 2, 1}), backwards);
}

TEST_F(ArrayTest, ADerivedArrayControlsWhereEntriesGo)
{
    SortedArray* array = SortedArray::create();
    for (int value : {5, 1, 4, 1, 3}) array->addObject(number(value));
    // Index 0 is ignored, and 2 lands between the second 1 and the 3. The adds above end up sorted
    // too, which shows that addObject goes through the overridden insertObject.
    array->insertObject(number(2), 0);
    EXPECT_EQ((std::vector<int>{1, 1, 2, 3, 4, 5}), valuesOf(*array));
}

} // namespace
