/*
 * Checks that the dictionary lists its keys in the order they were first set and holds a reference
 * to each stored object until that object is removed or replaced.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DictionaryTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(DictionaryTest, KeysKeepInsertionOrderAndReplacingKeepsThePlace)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create("z"), "zeta");
    dictionary->setObject(engine::String::create("a"), "alpha");
    dictionary->setObject(engine::String::create("m"), "mu");
    // Setting an existing key swaps the object but keeps its second place and the count of 3. The
    // order is not alphabetical either, as zeta comes first.
    dictionary->setObject(engine::String::create("A"), "alpha");
    EXPECT_EQ((std::vector<std::string>{"zeta", "alpha", "mu"}), dictionary->allKeys());
    EXPECT_EQ("A", static_cast<engine::String*>(dictionary->objectForKey("alpha"))->value());
    EXPECT_EQ(3u, dictionary->count());

    dictionary->removeObjectForKey("zeta");
    EXPECT_EQ((std::vector<std::string>{"alpha", "mu"}), dictionary->allKeys());
    EXPECT_EQ("m", static_cast<engine::String*>(dictionary->objectForKey("mu"))->value());
    EXPECT_EQ(nullptr, dictionary->objectForKey("zeta"));
}

TEST_F(DictionaryTest, RetainsItsObjectsUntilRemovedOrReplaced)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    engine::String* first = engine::String::create("first");
    // The test's own reference keeps the object alive, so its count can still be read after the
    // dictionary lets go.
    first->retain();
    dictionary->setObject(first, "key");
    // One reference each for the pool, the test and the dictionary. Replacing the entry drops the
    // dictionary's.
    EXPECT_EQ(3u, first->getReferenceCount());
    dictionary->setObject(engine::String::create("second"), "key");
    EXPECT_EQ(2u, first->getReferenceCount());
    // Setting null adds no entry.
    dictionary->setObject(nullptr, "other");
    EXPECT_EQ(1u, dictionary->count());
    dictionary->removeAllObjects();
    EXPECT_EQ(0u, dictionary->count());
    // Balances the retain above; the pool's reference goes when the fixture drains it.
    first->release();
}

} // namespace
