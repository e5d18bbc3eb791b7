#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/GameMallLayer.h"
#include "Scene/GameMall/MallListItem.h"
#include "Scene/GameMall/ShopListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "ShopService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The mall as its openers show it: a shop-list page decoded into the mall data, then the
// navigator's show operation, on the loopback game server.
class MallFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kShop = RequestEnum_Command_ShopService;
    static constexpr int kCategories = 3;

    static MallData& mall() { return *GameDataManager::shareManager()->getMallData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // An item on sale with the current prices given (0: none).
    static void addItem(ShopResponse& reply, const std::string& id, int coupon, int shenbi)
    {
        SalesItem* item = reply.add_salesitem();
        item->set_id(id);
        item->set_title("about " + id);
        item->set_spriteid(0);
        item->set_name("name " + id);
        item->set_count(1);
        if (coupon > 0) item->mutable_current()->set_coupon(coupon);
        if (shenbi > 0) item->mutable_current()->set_shenbi(shenbi);
    }
    // A shop-list reply echoing page `pageNo` of `type`, with the three categories (types equal to
    // their positions) and `items` items "<prefix>0".., item n priced 100 + n in coupon.
    static ShopResponse page(int type, int pageNo, int items, const std::string& prefix = "s",
                             ShopEnum_ShopResultTypeBuf result = ShopEnum_ShopResultTypeBuf_SUCCESS)
    {
        ShopResponse reply;
        ShopRequest* request = reply.mutable_request();
        request->set_requesttype(ShopEnum_ShopRequestType_INDEX);
        request->set_shopitemtype(type);
        request->set_pageno(pageNo);
        reply.set_result(result);
        const char* titles[kCategories] = {"热卖", "道具", "装备"};
        for (int i = 0; i < kCategories; ++i) {
            ShopItem* category = reply.add_shopitem();
            category->set_id("c" + std::to_string(i));
            category->set_title(titles[i]);
            category->set_spriteid(0);
            category->set_type(i);
        }
        for (int i = 0; i < items; ++i) addItem(reply, prefix + std::to_string(i), 100 + i, 0);
        return reply;
    }

    // Decodes the page as an opener does and shows the mall; null when it does not come up.
    GameMallLayer* openMall(const ShopResponse& first)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeShopListData(testsupport::contentOf(first)));
        ScenesManager::shareManage()->showGameMallScene();
        return awaitMall();
    }
    GameMallLayer* openMall(int items = 10) { return openMall(page(0, 1, items)); }
    // Steps until a mall is shown on the running scene, one frame past its entering.
    GameMallLayer* awaitMall()
    {
        if (!stepUntil([] { return shownMall() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return shownMall();
    }
    static GameMallLayer* shownMall() { return newestOnRunningScene<GameMallLayer>(); }

    static ShopListItem* tabAt(GameMallLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getShopTable()->cellAtIndex(index);
        return cell ? dynamic_cast<ShopListItem*>(cell->getFirstChild()) : nullptr;
    }
    static MallListItem* itemAt(GameMallLayer* screen, unsigned int index)
    {
        CUITableViewCell* cell = screen->getSalesTable()->cellAtIndex(index);
        return cell ? dynamic_cast<MallListItem*>(cell->getFirstChild()) : nullptr;
    }
    static unsigned int rows(GameMallLayer* screen)
    {
        return screen->numberOfCellsInTableView(screen->getSalesTable());
    }

    // Runs the press and waits until its request was answered and the overlay is gone.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }
    // Pulls the list past its end, as a finger dragging it up does.
    static void pull(GameMallLayer* screen, float y = 11.0f)
    {
        screen->getSalesTable()->setContentOffset(engine::Point(0.0f, y), false);
    }

    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    // A "200" reply carrying the content, under another command than the one asked.
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }
    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static std::vector<std::string> toasts(engine::Node* parent) { return testsupport::toastsOver(parent); }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }
};
