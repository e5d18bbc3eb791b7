#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

class TopMenuView;

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The team dungeons' entry card under the activity bar: their picture and an enter button that
// asks for the team dungeons and opens their list, or the player's own room when he is in a team.
// The content of the game main scene, opened by the bar's team icon and by the room's return.
// Main thread only.
class CopyMainScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_11.ccbi";
    static constexpr const char* kLayoutClass = "CopyMainScene";

    static CopyMainScene* create();

    TopMenuView* getTopMenu() const { return m_TopMenu; }

    // The enter button asks for the list of team dungeons.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent);

    // The list or the room replaces this card (it may be freed at the end of the frame); a refusal
    // toasts the reason, a reply of another service is ignored. An error shows its text, or the
    // time-out text, in the message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the bar is added on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyMainScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the card once entered.
    TopMenuView* m_TopMenu = nullptr;

    engine::Retained<engine::Sprite> m_BG;
    engine::Retained<engine::ControlButton> m_Enter;
};

// Reads the card with a fresh loader registered under its class name.
class CopyMainSceneLoader : public engine::CustomNodeLoader<CopyMainScene, engine::LayerLoader> {
public:
    static CopyMainSceneLoader* loader();
    // The card; null when the file does not read as one.
    static CopyMainScene* load();
};
