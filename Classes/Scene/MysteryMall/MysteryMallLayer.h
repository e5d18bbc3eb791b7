#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>

class CUITableView;
class MysteryMallData;
enum MysteriousShopEnum_MysteriousShopRequestType : int;

namespace engine {
class ControlButton;
class Label;
class Touch;
} // namespace engine

// The mystery shop, the tavern frame's mystery-shop tab content: the server's offers in a list,
// the countdown of their remaining time, a purchase from a row or its details pop-up, and the
// replacement of one or all offers after the server's question is confirmed. It reads
// MysteryMallData, which its opener filled with a good INDEX reply, and asks nothing on entry.
// Main thread only.
class MysteryMallLayer : public engine::Layer,
                         public engine::LayoutBound,
                         public engine::LayoutNodeLoadedListener,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShenMiShangDian_01";
    static constexpr const char* kLayoutClass = "MysteryMallLayer";
    // The request in flight; not the wire's request types.
    enum REQ_TYPE : int {
        REQ_BUY = 0,
        REQ_INDEX = 1,
        REQ_BEFORE_REFRESH_ONE = 2,
        REQ_BEFORE_REFRESH_ALL = 3,
        REQ_REFRESH_ONE = 4,
        REQ_REFRESH_ALL = 5,
    };

    static MysteryMallLayer* create();
    bool init() override;

    // Requests, each under the loading overlay. A null or empty offer id buys nothing.
    void sendBuySalesItemRequest(const char* salesItemId);
    // Run by the confirm box for its codes 8 and 9.
    void sendRefreshOneRequest();
    void sendRefreshAllRequest();
    // The offers asked again, on the frame after a purchase.
    void updatePageData(float dt);
    // The countdown tick, every second: 1000 ms less, shown while above 0, else the tick stops.
    void setCountDown(float dt);
    // The confirm box with the server's question for a before-refresh reply.
    void showYesOrNoBox(REQ_TYPE kind);

    // The refresh buttons play the touch sound and ask the server's question first.
    void onRefreshOnePressed(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshAllPressed(engine::Ref* sender, unsigned int controlEvent);

    CUITableView* getSalesTable() const { return m_SalesTable; }
    REQ_TYPE getPendingRequest() const { return m_PendingRequest; }
    std::int64_t getCountDown() const { return m_CountDown; }

    // The list: one row of 456 x 100 per offer. A touch on a row beside its buy button opens the
    // offer's details pop-up.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Every touch that begins is claimed, without swallowing, and kept as the last one.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    // Replies by the request in flight; every good reply has replaced the offers, so the list is
    // reloaded after each. A failure is toasted.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering copies the countdown and starts its tick; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The list is made over m_BG once the file is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MysteryMallLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void send(REQ_TYPE kind, MysteriousShopEnum_MysteriousShopRequestType type, const std::string& salesItemId);
    void showDecodedReply();
    void reloadList();

    MysteryMallData* m_Data = nullptr;
    std::int64_t m_CountDown = 0;
    engine::Retained<engine::Touch> m_LastTouch;
    REQ_TYPE m_PendingRequest = REQ_INDEX;
    // A child of this screen once made.
    CUITableView* m_SalesTable = nullptr;

    engine::Retained<engine::ControlButton> m_RefreshOne;
    engine::Retained<engine::ControlButton> m_RefreshAll;
    engine::Retained<engine::Layer> m_BG;
    engine::Retained<engine::Label> m_RemainTime;
};

class MysteryMallLayerLoader : public engine::CustomNodeLoader<MysteryMallLayer, engine::LayerLoader> {
public:
    static MysteryMallLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static MysteryMallLayer* load();
};
