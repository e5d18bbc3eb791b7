#pragma once

#include "Net/HttpDelegate.h"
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

// The horn dialog over the chat screen: a count input each for golden and small horns with its
// buy button, and close. A typed count buys that many horns of the kind from the mall; a purchase
// taken is toasted, the dialog closes and the chat screen asks for its channel again, whose reply
// brings the new horn counts; a refusal shows its reason. Opened from the chat screen's horns.
// Main thread only.
class BuyHornLayer : public SubLayer,
                     public engine::LayoutBound,
                     public engine::LayoutNodeLoadedListener,
                     public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/LiaoTianPart_03";
    static constexpr const char* kLayoutClass = "BuyHornLayer";
    // The mall's goods a purchase names, after the horn counts of a chat reply.
    static constexpr const char* kGoldenHorn = "jinlaba";
    static constexpr const char* kSmallHorn = "xiaolaba";
    // Which reply the dialog waits for.
    enum Awaited : int { kNothing = 0, kPurchase = 1 };

    static BuyHornLayer* create();

    CUIEditBox* getBigHornInput() const { return m_BigHornInput; }
    CUIEditBox* getSmallHornInput() const { return m_SmallHornInput; }

    Awaited getAwaited() const { return m_Awaited; }

    // Handlers: a buy plays the touch sound and shows an empty message box while its input is
    // empty; a count of one or more buys that many, anything else sends nothing. Close plays the
    // return sound and removes the dialog (this lives on until the end of the frame).
    void onBuyBigHornPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuySmallHornPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender, unsigned int controlEvent);
    // A message box with the text over the running scene.
    static void showTips(const std::string& text);

    // Replies: a purchase of the mall's command that is taken is toasted over the running scene,
    // the dialog removed (this lives on until the end of the frame) and the chat's channel asked
    // again; a refused one shows its reason. A failure shows the connection's box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering pops the dialog up over its backdrop; the inputs and buttons go one priority
    // ahead of it. Leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Makes the two inputs over their markers, once.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BuyHornLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void buyTyped(CUIEditBox* input, const char* horn);

    Awaited m_Awaited = kNothing;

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
