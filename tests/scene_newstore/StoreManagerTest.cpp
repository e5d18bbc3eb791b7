/*
 * Drives the bag's store manager directly: each test opens a bag over a decoded page, calls one
 * manager method and then reads the result from the shared goods data, the bag's table or the
 * running scene. Item removal is judged by the list and the row count together. The openings are
 * judged by where the new layer ends up, as a sub-layer of the scene or as a child of the bag.
 */
#include "scene_newstore/BagFixture.h"

#include "support/ChildrenOf.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/StoreManager.h"
#include "Scene/NewStore/TempStoreLayer.h"

#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace storemanagertest {

using storetest::goodsList;
using storetest::idsOf;

constexpr auto kAll = StoreEnum_StoreGoodsType_ALL_TYPE;
constexpr auto kToolTab = StoreEnum_StoreGoodsType_TOOL_Type;

// The manager's own openings and removal, which no bag control reaches: driven directly on a bag.
using StoreManagerTest = BagFixture;

TEST_F(StoreManagerTest, RemovingTheCurrentItemTakesTheRowOfTheCurrentTabOnlyAndReloadsTheList)
{
    for (const int tabIndex : {int(kAll), int(kToolTab)}) {
        SCOPED_TRACE(tabIndex);
        NewStoreLayer* bag = openBag(page(goodsList("g", 3)), tabIndex);
        ASSERT_NE(nullptr, bag);
        engine::Array* list = bagData().getStoreBuf(tabIndex);
        std::vector<std::string> left = idsOf(list);
        // The expected ids are copied before the removal, because the manager changes this same
        // list. With three records, taking index 1 leaves the first and the third.
        left.erase(left.begin() + 1);
        bag->getStoreManager()->removeCurrentItem(1);
        EXPECT_EQ(left, idsOf(list));
        EXPECT_EQ(3u, bag->numberOfCellsInTableView(bag->getTable())) << "two rows and the tip row";
        // Two records remain at indexes 0 and 1, so 2 is the first index past the end and -1 lies
        // below the start.
        bag->getStoreManager()->removeCurrentItem(2);
        bag->getStoreManager()->removeCurrentItem(-1);
        EXPECT_EQ(2u, list->count()) << "an index outside the list takes nothing";
        EXPECT_EQ(3, bagData().currentCount) << "the used cells wait for the next list";
    }
}

TEST_F(StoreManagerTest, TheTemporaryStoreOpensAsASubLayerOverTheBag)
{
    NewStoreLayer* bag = openBag(page(goodsList("g", 1)));
    ASSERT_NE(nullptr, bag);
    bag->getStoreManager()->showTempStore();
    m_engine.stepFrame();
    EXPECT_NE(nullptr, newestOnRunningScene<TempStoreLayer>());
    EXPECT_EQ(bag, mainSceneContent<NewStoreLayer>()) << "the bag stays the content";
}

TEST_F(StoreManagerTest, TheRecyclePageIsACountDialogForTheDetailRecordInsideTheBag)
{
    NewStoreLayer* bag = openBag(page(goodsList("g", 1)));
    ASSERT_NE(nullptr, bag);
    GoodsDetailList& detail = *bagData().getGoodsDetailList();
    // showRecyclePage takes no arguments, so the record must be filled before the call; the
    // dialog's count, type and id are compared with these values.
    detail.count = 6;
    detail.goodsTypeBuf = StoreEnum_GoodsTypeBuf_TOOL;
    detail.id = "d1";
    bag->getStoreManager()->showRecyclePage();
    const std::vector<DevideLayer*> dialogs = testsupport::childrenOf<DevideLayer>(bag);
    ASSERT_EQ(1u, dialogs.size());
    DevideLayer* dialog = dialogs.front();
    EXPECT_EQ(6, dialog->goodsCount);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_TOOL, dialog->goodsType);
    EXPECT_EQ("d1", dialog->goodsId);
    EXPECT_EQ(DevideLayer::kRecycle, dialog->devideType);
    EXPECT_EQ(engine::Point(0, -20), dialog->getPosition());
    EXPECT_EQ(100, dialog->getZOrder());
    EXPECT_EQ(nullptr, newestOnRunningScene<DevideLayer>()) << "not a sub-layer";
}

TEST_F(StoreManagerTest, TheTipsBoxShowsTheTextGivenOrTheLayoutsOwn)
{
    NewStoreLayer* bag = openBag(page(goodsList("g", 1)));
    ASSERT_NE(nullptr, bag);
    WindowsTips* plain = WindowsTipsNodeLoader::load();
    ASSERT_NE(nullptr, plain);
    // The default text is read from a box that is never shown, so the test does not depend on the
    // layout's wording.
    const std::string layoutText = plain->getMessageLabel()->getString();

    bag->getStoreManager()->showTips("背包已满");
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("背包已满", box->getMessageLabel()->getString());
    // The first box has to go before the second call; otherwise the search could find it again and
    // hide that no new box was opened.
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();

    bag->getStoreManager()->showTips(nullptr);
    box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(layoutText, box->getMessageLabel()->getString());
}

TEST_F(StoreManagerTest, TheTemporaryStoresTipsBoxShowsTheTextGiven)
{
    // The layer is loaded but not put on the scene, so the box comes up without an open store.
    TempStoreLayer* store = TempStoreLayerLoader::load();
    ASSERT_NE(nullptr, store);
    store->showTips("仓库已满");
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("仓库已满", box->getMessageLabel()->getString());
}

} // namespace storemanagertest
} // namespace
