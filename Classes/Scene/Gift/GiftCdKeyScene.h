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
class Menu;
class NineSliceSprite;
} // namespace engine

// The gift-code entry over the gift list: the player types a code of up to 30 characters and
// sends it as typed; the server's answer, acceptance or refusal, is toasted and the entry stays
// open with the code for another try. The code is a redeemable secret: it is never logged.
// Main thread only.
class GiftCdKeyScene : public SubLayer,
                       public engine::LayoutBound,
                       public engine::LayoutNodeLoadedListener,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/LiBao_02.ccbi";
    static constexpr const char* kLayoutClass = "GiftCdKeyScene";
    static constexpr int kMaxCodeLength = 30;
    static constexpr const char* kEmptyCodeTips = "CD-KEY不能为空";

    static GiftCdKeyScene* create();

    CUIEditBox* getCodeBox() const { return m_CodeBox; }

    // Handlers. Confirm sends the code unless it is empty; close removes the entry (this lives on
    // until the end of the frame).
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);

    // The server's text in a toast (none when it has no text); a reply of another service is
    // ignored. An error toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the scale-in over a half-dark backdrop; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // The laid-out frame becomes the background of the code box, in its place.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GiftCdKeyScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the entry once built.
    CUIEditBox* m_CodeBox = nullptr;

    engine::Retained<engine::Menu> m_OnReturnMenu;
    engine::Retained<engine::NineSliceSprite> m_EditBox;
    engine::Retained<engine::ControlButton> m_OnSureButton;
};

// Reads the entry with a fresh loader registered under its class name.
class GiftCdKeySceneNodeLoader : public engine::CustomNodeLoader<GiftCdKeyScene, engine::LayerLoader> {
public:
    static GiftCdKeySceneNodeLoader* loader();
    // The entry; null when the file does not read as one.
    static GiftCdKeyScene* load();
};
