/*
 * Shows a web page in the host's own view, placed over the m_BG frame of a layout. The layout read
 * comes first: the binding table fills m_BG and assignCustomProperty fills m_pageUrl. onEnter
 * needs both to turn the frame from design points into host pixels and show the page, and onExit
 * takes the page down. The web view object is made on the first entry and kept for later ones.
 */
#include "Scene/CommonItem/WebViewLayer.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/UI/CUIWebView.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ColorLayer.h"

#include <cstring>

namespace {

const char* const kSecureScheme = "https://";

} // namespace

WebViewLayer* WebViewLayer::create()
{
    return engine::createAutoreleased<WebViewLayer>();
}

void WebViewLayer::setBackEvent(engine::Ref* target, engine::CallFuncSelector selector)
{
    // A call lacking either part keeps the pair stored before, so a call-back can be replaced but
    // not cleared.
    if (!target || !selector) return;
    m_backTarget = target;
    m_backSelector = selector;
}

void WebViewLayer::onBackPressed(engine::Ref*, unsigned int)
{
    engine::Director::instance().popScene();
    if (!m_backTarget || !m_backSelector) return;
    // Held through the call: the call-back may set another one.
    engine::Retained<engine::Ref> target;
    target = m_backTarget.get();
    (target.get()->*m_backSelector)();
}

void WebViewLayer::onRefreshPressed(engine::Ref*, unsigned int)
{
    engine::log("[WebViewLayer] refresh pressed");
}

void WebViewLayer::onEnter()
{
    engine::Layer::onEnter();
    if (!m_webView) m_webView = CUIWebView::create();
    if (!m_BG || m_pageUrl.empty()) {
        engine::log("[WebViewLayer] no page frame or no https address: no page is shown");
        return;
    }
    // Design points to the host's pixels, y counted from the top of the screen.
    const engine::GLView* view = engine::Director::instance().getOpenGLView();
    const float scaleX = view->getScaleX();
    const float scaleY = view->getScaleY();
    const engine::Point& origin = view->getViewPortRect().origin;
    const engine::Size& size = m_BG->getContentSize();
    const int x = static_cast<int>(m_BG->getPosition().x * scaleX + origin.x);
    // The frame is taken to stand on the bottom of the design area, so m_BG's own y is not read.
    // With a frame 600 high, scaleY 1.5 and origin.y 0, y is (720 - 600) * 1.5 = 180 and the
    // height 900, which ends at 1080.
    const int y = static_cast<int>((kDesignHeight - size.height) * scaleY + origin.y);
    const int width = static_cast<int>(size.width * scaleX);
    const int height = static_cast<int>(size.height * scaleY);
    engine::log("[WebViewLayer] page frame x %d y %d width %d height %d", x, y, width, height);
    m_webView->showWebView(m_pageUrl.c_str(), static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                           static_cast<float>(height));
}

void WebViewLayer::onExit()
{
    engine::Layer::onExit();
    if (m_webView) m_webView->removeWebView();
}

const engine::LayoutBindingTable& WebViewLayer::layoutBindings() const
{
    // Built once, on the first call, and shared by every instance: it holds member pointers, not
    // objects.
    static const auto table = engine::LayoutBindings<WebViewLayer>()
                                  .member("m_BG", &WebViewLayer::m_BG)
                                  .control("onBackPressed", &WebViewLayer::onBackPressed)
                                  .control("onRefreshPressed", &WebViewLayer::onRefreshPressed);
    return table;
}

bool WebViewLayer::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    if (std::strcmp(propertyName, kPageUrlProperty) != 0 || value.getType() != engine::LayoutPropertyValue::Type::String) {
        return false;
    }
    // A page over plain http can be read and changed on its way: only https is taken.
    if (value.stringValue().rfind(kSecureScheme, 0) != 0) return false;
    m_pageUrl = value.stringValue();
    return true;
}

WebViewLayerLoader* WebViewLayerLoader::loader()
{
    return engine::createAutoreleased<WebViewLayerLoader>();
}

WebViewLayer* WebViewLayerLoader::load()
{
    return LayoutLoader::load<WebViewLayer>(loader());
}
