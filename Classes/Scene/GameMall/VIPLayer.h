#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <cstdint>
#include <string>

class CUITableView;
class VipInfo;
class VipListItem;

namespace engine {
class Array;
} // namespace engine

// The VIP screen, a whole scene of its own: the player's VIP level and the next one, the
// experience toward it as a text and a bar, what the next level brings, and one row per level,
// of which one at a time is expanded to its gifts. It decodes its own VIP list into the rows it
// owns. Recharge leads to the recharge list, return to the mall. Main thread only.
class VIPLayer : public engine::Layer,
                 public engine::LayoutBound,
                 public engine::LayoutMemberAssigner,
                 public CUITableViewDataSource,
                 public CUITableViewDelegate,
                 public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShangCheng_03";
    static constexpr const char* kLayoutClass = "VIPLayer";
    static constexpr int kNoRow = -1;
    // What the request out asks for.
    enum PendingRequest : int { kShopList = 0, kVipList = 1, kChargeList = 2 };

    static VIPLayer* create();
    bool init() override;
    ~VIPLayer() override;

    // The player's VIP level as the last VIP list stated it; the rows compare theirs with it.
    int getUserVipLevel() const { return m_UserLevel; }
    // After a gift was drawn: row `index` is marked drawn and the list redrawn where it stands.
    // The rows are made anew, so the row that calls this may be freed inside the call.
    void updateIndex(int index);

    CUITableView* getList() const { return m_List; }
    int getExpandedRow() const { return m_ExpandedRow; }
    int getRowCount() const;
    VipInfo* getRowAt(int index) const;
    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // Handlers, both silent: recharge asks for the charge list, return for the mall's first page;
    // their replies replace this scene.
    void onChargePressed(engine::Ref* sender, unsigned int controlEvent);
    void onMallPressed(engine::Ref* sender);

    // The list: a row per level, 444 x 140, the expanded one 400 higher. A row tap changes the
    // expansion, which the touch's end applies.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;
    void scrollViewDidScroll(CUIScrollView* view) override;
    void checkVipExtItem(CUITableViewCell* cell, VipListItem* item, unsigned int idx);

    // Touches: every one is claimed, none swallowed, so the end of a row tap reaches the screen.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Replies by the request out; an error shows its text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering collapses every row and asks for the VIP list; leaving gives back the slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Every custom property is taken and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    VIPLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void onVipListReply(const std::string& content);
    void showHeader();
    void applyToggle();

    engine::Array* m_Rows = nullptr;
    CUITableView* m_List = nullptr;
    std::string m_UpgradeDescriptionText;
    std::int64_t m_Exp = 0;
    std::int64_t m_UpgradeExp = 0;
    int m_PreviousExpandedRow = kNoRow;
    int m_ExpandedRow = kNoRow;
    int m_UserLevel = 0;
    int m_CurrentSpriteId = 0;
    // 0: there is no next level.
    int m_NextSpriteId = 0;
    PendingRequest m_PendingRequest = kVipList;
    // A row tap changed the expansion and the touch has not ended yet.
    bool m_Toggled = false;

    engine::Retained<engine::Sprite> m_UserVipLevel;
    engine::Retained<engine::Sprite> m_UserNextVipLevel;
    engine::Retained<engine::Label> m_UpgradeDescription;
    engine::Retained<engine::Label> m_ExpNeed;
    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::MenuItemImage> m_OnReturnPressed;
    engine::Retained<engine::NineSliceSprite> m_ListBg;
    engine::Retained<engine::NineSliceSprite> m_ExpNeedImage;
    engine::Retained<engine::NineSliceSprite> m_ExpNeedImageTar;
};

class VIPLayerLoader : public engine::CustomNodeLoader<VIPLayer, engine::LayerLoader> {
public:
    static VIPLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static VIPLayer* load();
};
