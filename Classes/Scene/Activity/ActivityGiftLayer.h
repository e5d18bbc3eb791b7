#pragma once

#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

class ActivityGiftData;
class CUITableView;

// The pop-up that lists the goods of a gift just taken, titled with the reason of the last
// general-activity reply: after an online-gift take (from the hub or the online gift dialog) and
// after a seven-day take. Its buttons lead back to where the gift came from, as the activity-gift
// data's request type tells. It sends nothing itself. Main thread only.
class ActivityGiftLayer : public SubLayer,
                          public engine::LayoutBound,
                          public engine::LayoutNodeLoadedListener,
                          public CUITableViewDataSource,
                          public CUITableViewDelegate {
public:
    // The file names the class "OnlineGiftLayer", as the online gift dialog's file does.
    static constexpr const char* kLayoutPath = "Layer/TiShiKuang.ccbi";
    static constexpr const char* kLayoutClass = "OnlineGiftLayer";
    // The hub's bar page an online gift's dialog leaves through: not the hub's own, so the main
    // item asks for the hub.
    static constexpr int kOnlineGiftPage = 48;

    static ActivityGiftLayer* create();
    bool init() override;

    // Reloads the goods and shows the reason as the title.
    void updateContent();
    CUITableView* getGoodsTable() const { return m_GoodsTable; }

    // The way back from an online gift's dialog: the hub is asked for, and its reply rebuilds it
    // and closes every pop-up. Nothing without a game main scene.
    static void returnToHubForOnlineGift();

    // Handlers. Close plays no sound: a seven-day gift's closes the dialog (this lives on until
    // the end of the frame), an online gift's goes back to the hub; other request types do nothing.
    void onClosePressed(engine::Ref* sender);
    // Confirm: the touch sound, then a seven-day gift's rebuilds the board (closing this dialog)
    // and an online gift's goes back to the hub.
    void onGetPressed(engine::Ref* sender, unsigned int controlEvent);

    // Goods table: one 330 x 99 row per goods line; touches do nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Stage: the content, then the pop-up's scale-in over a half-dark backdrop.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The goods table, once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ActivityGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
    // A child of the dialog once built.
    CUITableView* m_GoodsTable = nullptr;

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::ControlButton> m_Get;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::Label> m_Title;
};

// Reads the dialog with a fresh loader registered under the class name its file records.
class ActivityGiftLayerLoader : public engine::CustomNodeLoader<ActivityGiftLayer, engine::LayerLoader> {
public:
    static ActivityGiftLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static ActivityGiftLayer* load();
};
