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

class CUITableView;
class GodHeadData;
class UserInfo;

namespace engine {
class Label;
} // namespace engine

// The god-head exchange screen: every offer of the holder in a list, top-down, with the player's
// silver, ingots and fragments; a tapped row asks the server to exchange it, the return button
// goes back to the hunting screen. The game main scene's content, shown by GodHeadSceneManager.
// Main thread only.
class GodHeadExchangeLayer : public engine::Layer,
                             public engine::LayoutBound,
                             public engine::LayoutNodeLoadedListener,
                             public CUITableViewDataSource,
                             public CUITableViewDelegate,
                             public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GodHead_03";
    static constexpr const char* kLayoutClass = "GodHeadExchangeLayer";
    static constexpr float kRowWidth = 460.0f;
    static constexpr float kRowHeight = 100.0f;

    static GodHeadExchangeLayer* create();
    bool init() override;

    void updatePlayerInfo(engine::Label* silverLabel, engine::Label* ingotLabel, engine::Label* fragmentLabel);
    CUITableView* getList() const { return m_List; }
    int getPendingRequestType() const { return m_PendingRequestType; }

    // List: one row per offer, each 460 x 100; a tap sends the exchange of its offer.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    void onReturnPressed(engine::Ref* sender);

    // Replies of the god-head service; another command is ignored. The return's reply replaces
    // this screen.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the labels are filled on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Makes the list once, over the content area.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GodHeadExchangeLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Silver;
    engine::Retained<engine::Label> m_Ingot;
    engine::Retained<engine::Label> m_Fragment;
    engine::Retained<engine::Layer> m_ContentBG;
    CUITableView* m_List = nullptr;
    UserInfo* m_Player = nullptr;
    GodHeadData* m_Data = nullptr;
    int m_PendingRequestType = 0;
};

class GodHeadExchangeLayerLoader : public engine::CustomNodeLoader<GodHeadExchangeLayer, engine::LayerLoader> {
public:
    static GodHeadExchangeLayerLoader* loader();
    // The screen; null when the file does not read as one.
    static GodHeadExchangeLayer* load();
};
