/*
 * Checks that a sorted array keeps its objects in ascending unsigned ID order and finds and
 * removes them by ID, and that a table cell's index and its object ID are one value.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Scene/UI/CUIArrayForObjectSorting.h"
#include "Scene/UI/CUISortedObject.h"
#include "Scene/UI/CUITableViewCell.h"
#include "support/EngineHarness.h"

namespace {

CUITableViewCell* cellWithID(unsigned int id)
{
    CUITableViewCell* cell = CUITableViewCell::create();
    cell->setObjectID(id);
    return cell;
}

std::vector<unsigned int> ids(const CUIArrayForObjectSorting& array)
{
    std::vector<unsigned int> out;
    for (engine::Ref* object : array) out.push_back(dynamic_cast<CUISortableObject*>(object)->getObjectID());
    return out;
}

TEST(CUIArrayForObjectSortingTest, InsertsInAscendingIDAndFindsAndRemovesByID)
{
    testsupport::EngineHarness harness;
    CUIArrayForObjectSorting* array = CUIArrayForObjectSorting::create();
    // 0xFFFFFFF0 would sort first if IDs were compared as signed numbers; it has to come last.
    for (unsigned int id : {5u, 2u, 9u, 3u, 0xFFFFFFF0u, 0u}) array->insertSortedObject(cellWithID(id));
    EXPECT_EQ(ids(*array), (std::vector<unsigned int>{0, 2, 3, 5, 9, 0xFFFFFFF0u}));

    CUISortedObject key;
    key.setObjectID(4);
    // An absent ID gives the place of the first larger one: 4 gives index 3, where 5 sits, and 100
    // gives index 5. A result in range is therefore no proof that the ID is present.
    EXPECT_EQ(array->indexOfSortedObject(&key), 3u);
    key.setObjectID(100);
    EXPECT_EQ(array->indexOfSortedObject(&key), 5u);
    EXPECT_EQ(array->indexOfSortedObject(nullptr), kCUIInvalidIndex);

    EXPECT_EQ(array->objectWithObjectID(9)->getObjectID(), 9u);
    EXPECT_EQ(array->objectWithObjectID(4), nullptr);

    key.setObjectID(3);
    array->removeSortedObject(&key);
    key.setObjectID(4);
    // ID 4 is absent although its search lands on 5, so removal must compare the ID found and
    // leave 5 in place.
    array->removeSortedObject(&key);
    EXPECT_EQ(ids(*array), (std::vector<unsigned int>{0, 2, 5, 9, 0xFFFFFFF0u}));
}

TEST(CUIArrayForObjectSortingTest, ACellsIndexIsItsObjectIDAndResetMakesItInvalid)
{
    testsupport::EngineHarness harness;
    CUITableViewCell* cell = cellWithID(7);
    EXPECT_EQ(cell->getIdx(), 7u);
    cell->setIdx(8);
    EXPECT_EQ(cell->getObjectID(), 8u);
    cell->reset();
    EXPECT_EQ(cell->getIdx(), kCUIInvalidIndex);
}

} // namespace
