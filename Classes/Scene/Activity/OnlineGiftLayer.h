#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

class ActivityGiftData;
class ActivityGiftItem;
class CUITableView;

// The online gift the server would not give yet: the reason as title, the gift's goods and the
// time left, counted down once a second on online record 0 of the activity-gift data itself (the
// hub reads the same value). Take asks for it again; a gift given opens the activity gift dialog
// in this one's place, anything else goes back to the hub. The hub opens it after a refused take.
// Main thread only.
class OnlineGiftLayer : public SubLayer,
                        public engine::LayoutBound,
                        public engine::LayoutNodeLoadedListener,
                        public CUITableViewDataSource,
                        public CUITableViewDelegate,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZaiXianLiBaoPart.ccbi";
    static constexpr const char* kLayoutClass = "OnlineGiftLayer";
    static constexpr const char* kReadyTitle = "领取奖励";
    static constexpr float kTickSeconds = 1.0f;
    // Each tick takes a second off; the count stops at a second or less.
    static constexpr long long kTickMs = 1000;

    static OnlineGiftLayer* create();
    bool init() override;

    // Reloads the goods, shows the reason and, for an online reply whose gift is not complete,
    // starts the count.
    void updateContent();
    // Counts only with more than a second left.
    void downTimeCounterBegin();
    void downTimeCounterEnd(float dt);
    CUITableView* getGoodsTable() const { return m_GoodsTable; }

    // Handlers. Take asks for online record 0 (nothing without one), whatever the count shows.
    void onGetPressed(engine::Ref* sender, unsigned int controlEvent);
    // Close goes back to the hub.
    void onClosePressed(engine::Ref* sender);

    // The take's reply: a gift given (an online list left and result 0) replaces this dialog by
    // the activity gift dialog (this lives on until the end of the frame), any other goes back to
    // the hub; a reply that does not read, or of another service, changes nothing. An error shows
    // its text in the message box and the count goes on.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Goods table: one 330 x 99 row per goods line; touches do nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;

    // Stage: the content (and the count), then the scale-in; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The goods table, once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    OnlineGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Online record 0, or null: any general-activity reply may have emptied the list.
    ActivityGiftItem* onlineGift() const;
    void showTimeLeft(long long ms);

    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
    // A child of the dialog once built.
    CUITableView* m_GoodsTable = nullptr;

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::ControlButton> m_Get;
    engine::Retained<engine::Label> m_LeftTime;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::Label> m_Title;
};

// Reads the dialog with a fresh loader registered under its class name.
class OnlineGiftLayerLoader : public engine::CustomNodeLoader<OnlineGiftLayer, engine::LayerLoader> {
public:
    static OnlineGiftLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static OnlineGiftLayer* load();
};
