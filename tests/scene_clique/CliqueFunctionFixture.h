#pragma once

#include "scene_clique/CliqueHomeFixture.h"

#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/CommonGetGoodsTipsItem.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/Clique/CliqueMore.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>
#include <utility>
#include <vector>

// The guild's mine, temple and soul buildings: the goods their replies carry, the goods box they
// show and the two ways in, the guild map and the more menu.
class CliqueFunctionFixture : public CliqueHomeFixture {
protected:
    struct Goods {
        std::string name;
        int spriteId;
        int count;
    };
    static void addGoods(CliqueResponse& response, const std::vector<Goods>& goods)
    {
        for (const Goods& g : goods) {
            CliqueResBuf* entry = response.add_cliqueres();
            entry->set_name(g.name);
            entry->set_spriteid(g.spriteId);
            entry->set_count(g.count);
        }
    }
    // The goods box shown last, or null.
    static CommonGetGoodsTips* goodsBox() { return newestOnRunningScene<CommonGetGoodsTips>(); }
    // Name and count of each row of the box, in row order.
    static std::vector<std::pair<std::string, std::string>> goodsRows(CommonGetGoodsTips* box)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        if (!box || !box->getGoodsTable()) return rows;
        const unsigned int count = box->numberOfCellsInTableView(box->getGoodsTable());
        for (unsigned int i = 0; i < count; ++i) {
            CUITableViewCell* cell = box->getGoodsTable()->cellAtIndex(i);
            auto* row = cell ? dynamic_cast<CommonGetGoodsTipsItem*>(cell->getFirstChild()) : nullptr;
            if (!row) {
                rows.emplace_back("(no row)", "");
                continue;
            }
            rows.emplace_back(labelText(row, "m_Name"), labelText(row, "m_Count"));
        }
        return rows;
    }

    // The guild map of a member, as the hub's guild entry opens it.
    CliqueIndexScene* openMap()
    {
        if (!ScenesManager::shareManage()->getGameMainScene()) showFrame();
        CliqueResponse index = reply(CliqueEnum_CliqueRequestType_INDEX);
        index.add_clique()->set_name("逍遥派");
        EXPECT_TRUE(guild().decodeCliqueIndex(testsupport::contentOf(index)));
        guild().setReturnType(Clique_Return_Scene_Index);
        ScenesManager::shareManage()->showCliqueIndexScene();
        return awaitContent<CliqueIndexScene>();
    }
    // The more menu over a MORE reply's counts.
    CliqueMore* openMore()
    {
        if (!ScenesManager::shareManage()->getGameMainScene()) showFrame();
        EXPECT_TRUE(guild().decodeCliqueUpgradeProtoData(testsupport::contentOf(moreReply())));
        CliqueSceneManager::shareManager()->showCliqueMore();
        return awaitContent<CliqueMore>();
    }
    // The image items of the screen's menus, in the order of the layout.
    static std::vector<engine::MenuItemImage*> menuItemsOf(engine::Node* screen)
    {
        std::vector<engine::MenuItemImage*> items;
        for (engine::Node* child : screen->getChildren()) {
            if (!dynamic_cast<engine::Menu*>(child)) continue;
            for (engine::Node* item : child->getChildren()) {
                if (auto* image = dynamic_cast<engine::MenuItemImage*>(item)) items.push_back(image);
            }
        }
        return items;
    }
    // The control button of the screen whose title is given (the more menu's entries too).
    static engine::ControlButton* titled(engine::Node* screen, const std::string& title)
    {
        for (engine::Node* child : screen->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->getTitleForState(engine::kControlStateNormal) == title) return button;
        }
        return nullptr;
    }
};
