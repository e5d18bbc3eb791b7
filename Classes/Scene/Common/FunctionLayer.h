#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

class GameAOPTips;
enum ResponseHeader_AOPTips_FunctionOpen : int;

namespace engine {
class Array;
class ControlButton;
class Label;
class Menu;
} // namespace engine

// The function-opened box: one big button per newly opened function of the queue's first
// FUNCTION_OPEN tip, each in a framed hole of the dimmed screen, and the tip's description. A
// button asks for the main-screen partners; closing the box with no guide running starts the
// guide of the last function shown. Opened by the tips dialog manager; read from its layout file
// (kLayoutPath). Main thread only.
class FunctionLayer : public SubLayer,
                      public engine::LayoutBound,
                      public engine::LayoutNodeLoadedListener,
                      public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/ShengJiPart.ccbi";
    static constexpr const char* kLayoutClass = "FunctionLayer";
    // Every function button carries it.
    static constexpr int kFunctionButtonTag = 100;

    static FunctionLayer* create();
    bool init() override;

    // The button of one function with its hole; null for a function without a picture.
    engine::ControlButton* createButtonForFunction(ResponseHeader_AOPTips_FunctionOpen function);
    // The frame of a hole at the origin and the four dimming layers around it; nothing when
    // either side is 0.
    void SetSizeAndPosition(float width, float height, const engine::Point& origin);
    int getGuideTypeToStart() const { return m_guideTypeToStart; }
    engine::Array* getFunctionButtons() const { return m_functionButtons; }

    // Handlers. Closing needs no sound (this is freed at the end of the frame).
    void onButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // Replies: the partner list opens the main screen (this is freed at the end of the frame).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding: the buttons are made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    FunctionLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Kept while the box lives, though the tip player drops it from the queue once it is shown.
    engine::Retained<GameAOPTips> m_tip;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Array> m_functionButtons;
    int m_guideTypeToStart = -1;
};

// Reads the function-opened box with a fresh loader registered under its class name.
class FunctionLayerLoader : public engine::CustomNodeLoader<FunctionLayer, engine::LayerLoader> {
public:
    static FunctionLayerLoader* loader();
    // The box; null when the file does not read as one.
    static FunctionLayer* load();
};
