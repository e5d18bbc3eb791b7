#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ColorLayer;
}

class CUIWebView;

// A full screen showing a web page: the host lays its web view over the frame of m_BG while the
// layer is on stage, and removes it when the layer leaves. Back pops the layer's scene and runs
// the call-back it was given. Pushed on a scene of its own by ScenesManager::showWebView; read
// from its layout file (kLayoutPath), which also gives the page's https address. Main thread only.
class WebViewLayer : public engine::Layer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/Common/WebViewLayer.ccbi";
    static constexpr const char* kLayoutClass = "WebViewLayer";
    // The custom property of the file that holds the page's address.
    static constexpr const char* kPageUrlProperty = "PageUrl";
    // The height of the design area, on whose bottom edge the page's frame stands.
    static constexpr float kDesignHeight = 720.0f;

    static WebViewLayer* create();

    // The back call-back: taken only with both a target (retained while stored) and a selector.
    void setBackEvent(engine::Ref* target, engine::CallFuncSelector selector);

    // Buttons. Back asks for the pop (this goes when it takes effect, next frame), then runs the
    // call-back; refresh only notes the press: the page is not reloaded.
    void onBackPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRefreshPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: every entry shows the page over the frame as the view maps it now; leaving removes it.
    void onEnter() override;
    void onExit() override;

    // Layout binding. The page address is taken only when it is https.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    WebViewLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ColorLayer> m_BG;
    engine::Retained<engine::Ref> m_backTarget;
    engine::CallFuncSelector m_backSelector = nullptr;
    engine::Retained<CUIWebView> m_webView;
    std::string m_pageUrl;
};

// Reads the web view layer with a fresh loader registered under its class name.
class WebViewLayerLoader : public engine::CustomNodeLoader<WebViewLayer, engine::LayerLoader> {
public:
    static WebViewLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static WebViewLayer* load();
};
