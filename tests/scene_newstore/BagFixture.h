#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/StoreReplies.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"

#include "requestheader.pb.h"
#include "storeService.pb.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The bag as the player reaches it: the game main scene's content over the loopback game server,
// opened on the page an opener decoded into the goods data.
class BagFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kStore = RequestEnum_Command_Store;
    static constexpr float kRowHeight = 104.0f;

    static GoodsData& bagData() { return *GameDataManager::shareManager()->getGoodsData(); }

    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // A List page of the tab as the server sends it, with the capacity.
    static StoreResponse page(const std::vector<GoodsBuf>& items,
                              std::optional<StoreEnum_StoreResulttType> result = StoreEnum_StoreResulttType_Success)
    {
        StoreResponse reply = storetest::reply(StoreEnum_StoreRequestType_List, items, result);
        reply.set_currentcount(static_cast<int>(items.size()));
        reply.set_maxcount(50);
        return reply;
    }

    // Decodes page 1 of the tab as an opener does, opens the bag and waits until its rows have
    // slid in and take touches.
    NewStoreLayer* openBag(const StoreResponse& first, int tab = StoreEnum_StoreGoodsType_ALL_TYPE)
    {
        bagData().storeGoodsType = tab;
        eCleanStoresEmpty = true;
        EXPECT_TRUE(GameDataManager::shareManager()->decodeGoodsProtoData(testsupport::contentOf(first)));
        ScenesManager::shareManage()->showNewStoreScene();
        if (!stepUntil([] { return content<NewStoreLayer>() != nullptr; })) return nullptr;
        NewStoreLayer* bag = content<NewStoreLayer>();
        awaitRows(bag);
        return bag;
    }

    void awaitRows(NewStoreLayer* bag)
    {
        ASSERT_NE(nullptr, bag);
        ASSERT_TRUE(stepUntil([bag] { return !bag->getTable()->isShowInPending(); }));
        m_engine.stepFrame();
    }

    // Runs the press and waits until the server has its request and the reply has been handled.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }

    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

    // The row content of table row `index`, or null while it has no cell on screen.
    template <class Row>
    static Row* rowOf(NewStoreLayer* bag, unsigned int index)
    {
        CUITableViewCell* cell = bag->getTable()->cellAtIndex(index);
        return cell ? dynamic_cast<Row*>(cell->getFirstChild()) : nullptr;
    }
    // The text of the first label of the extension tip row, when row 0 is one.
    static std::string tipsText(NewStoreLayer* bag)
    {
        CUITableViewCell* cell = bag->getTable()->cellAtIndex(0);
        if (!cell || !cell->getFirstChild()) return "<no row>";
        for (engine::Node* child : cell->getFirstChild()->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "<no tips>";
    }
    static std::string text(engine::Ref* node, const char* name)
    {
        engine::Label* label = member<engine::Label>(node, name);
        return label ? label->getString() : std::string("<no label>");
    }
    static std::string textOf(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }

    // Pulls the table's content to the offset, as a finger dragging it past its end does.
    static void pullTo(NewStoreLayer* bag, float y) { bag->getTable()->setContentOffset(engine::Point(0.0f, y), false); }
    static float offsetY(NewStoreLayer* bag) { return bag->getTable()->getContentOffset().y; }
};
