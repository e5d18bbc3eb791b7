#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <string>

class CUIEditBox;

namespace engine {
class ControlButton;
class NineSliceSprite;
} // namespace engine

// The horn dialog: a count input each for golden and small horns with its buy button, and close.
// Buying horns is not offered by the game: nothing opens the dialog (the navigator can), and a
// buy only checks that its count was typed; it sends nothing, so it takes no reply slot either.
// Main thread only.
class BuyHornLayer : public SubLayer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/LiaoTianPart_03";
    static constexpr const char* kLayoutClass = "BuyHornLayer";

    static BuyHornLayer* create();

    CUIEditBox* getBigHornInput() const { return m_BigHornInput; }
    CUIEditBox* getSmallHornInput() const { return m_SmallHornInput; }

    // Handlers: a buy plays the touch sound and shows an empty message box while its input is
    // empty; close plays the return sound and removes the dialog (this lives on until the end of
    // the frame).
    void onBuyBigHornPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuySmallHornPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender, unsigned int controlEvent);
    // A message box with the text over the running scene.
    static void showTips(const std::string& text);

    // Stage: entering pops the dialog up over its backdrop; the inputs and buttons go one priority
    // ahead of it.
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Makes the two inputs over their markers, once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BuyHornLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void checkTyped(CUIEditBox* input);

    // Children of the dialog, made once the layout is read.
    CUIEditBox* m_BigHornInput = nullptr;
    CUIEditBox* m_SmallHornInput = nullptr;

    engine::Retained<engine::NineSliceSprite> m_BigHornBG;
    engine::Retained<engine::NineSliceSprite> m_SmallHornBG;
    engine::Retained<engine::ControlButton> m_BuyBigHorn;
    engine::Retained<engine::ControlButton> m_BuySmallHorn;
    engine::Retained<engine::ControlButton> m_Close;
};

class BuyHornLayerLoader : public engine::CustomNodeLoader<BuyHornLayer, engine::LayerLoader> {
public:
    static BuyHornLayerLoader* loader();
    // The horn dialog; null when the file does not read as one.
    static BuyHornLayer* load();
};
