#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

// The practice mode dialog over the partner picker: the normal mode or the strengthened one with
// its cost. Sure practises the selected partner in the chosen mode; after the result, the
// places are asked for again and the practice places come back with the result pop-up over
// them. Main thread only.
class HeroPracticeSelectMode : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/DongFu_04";
    static constexpr const char* kLayoutClass = "HeroPracticeSelectMode";

    // 0 normal and 1 strengthened chosen, both waiting for the practice's reply; 2 waiting for
    // the places that follow a practice.
    enum ModeState : int {
        kNormalMode = 0,
        kStrengthenMode = 1,
        kAwaitingPlaces = 2,
    };

    static HeroPracticeSelectMode* create();

    int getModeState() const { return m_ModeState; }

    // The places after a practice, without the loading overlay; run once on the next frame.
    void sendHeroPracticeIndexRequest(float dt);

    // A touch ending strictly inside a mode's area chooses that mode.
    void onTouchUp(engine::Touch* touch) override;

    // Handlers: close only closes; sure practises the selected partner.
    void onCloseMenu(engine::Ref* sender);
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies: the practice's, then the places', whose success replaces the content and closes
    // every pop-up, this one included.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: pops in with the normal mode marked and the strengthened mode's cost; leaving gives
    // back the reply slot and drops the pending request.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSelectMode() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void chooseMode(ModeState mode);
    void onPracticeReply(const std::string& content);
    void onPlacesReply(const std::string& content);

    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Sprite> m_Selected;
    engine::Retained<engine::Sprite> m_SelectedBG;
    engine::Retained<engine::Sprite> m_Selected2;
    engine::Retained<engine::Sprite> m_Selected2BG;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSureButton;
    int m_ModeState = kNormalMode;
};

class HeroPracticeSelectModeLoader : public engine::CustomNodeLoader<HeroPracticeSelectMode, engine::LayerLoader> {
public:
    static HeroPracticeSelectModeLoader* loader();
    // The dialog; null when the file does not read as one.
    static HeroPracticeSelectMode* load();
};
