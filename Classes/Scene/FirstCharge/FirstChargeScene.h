#pragma once

#include "Business/FirstChargeBLL/FirstChargeSceneBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class CUITableView;

namespace engine {
class ColorLayer;
}

// The first-recharge gift under the activity bar: its awards in a horizontal strip, the take
// button (the already-got one once the gift is taken) and the recharge button. The content of the
// game main scene, opened by FirstChargeSceneManager after an accepted index; its logic lives in
// FirstChargeSceneBLL. Main thread only.
class FirstChargeScene : public engine::Layer,
                         public engine::LayoutBound,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ShouChonLiBao.ccbi";
    // The layout names the screen by this class name, not its own.
    static constexpr const char* kLayoutClass = "FirstCharge";
    static constexpr float kCellWidth = 100.0f;
    static constexpr float kCellHeight = 71.0f;

    static FirstChargeScene* create();
    bool init() override;

    CUITableView* getTableView() const { return m_TableView; }
    FirstChargeSceneBLL* getLogic() const { return m_Logic; }
    FirstCharge_Request_Type getPendingRequest() const { return m_PendingRequest; }

    // Handlers: take the gift; the recharge list. Both show an overlay without text.
    void onTakeAwardButton(engine::Ref* sender, unsigned int controlEvent);
    void onChargeButton(engine::Ref* sender, unsigned int controlEvent);

    // Table: one 100 x 71 cell per award; touches, scrolling and zooming do nothing.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    engine::Size tableCellSizeForIndex(CUITableView* table, unsigned int idx) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

    // Replies go to the logic; after a take's, the buttons follow the drawn flag whatever came.
    // An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the strip (made once), the bar and the buttons; leaving releases the awards, makes
    // the manager forget the screen and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    FirstChargeScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<FirstChargeButtonObj> m_Buttons;
    engine::Retained<FirstChargeSceneBLL> m_Logic;
    engine::Retained<engine::ColorLayer> m_ContentBG;
    // A child of the screen once entered.
    CUITableView* m_TableView = nullptr;
    FirstCharge_Request_Type m_PendingRequest = kFirstChargeTakeAward;
};

// Reads the screen with a fresh loader registered under the layout's class name.
class FirstChargeSceneLoader : public engine::CustomNodeLoader<FirstChargeScene, engine::LayerLoader> {
public:
    static FirstChargeSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static FirstChargeScene* load();
};
