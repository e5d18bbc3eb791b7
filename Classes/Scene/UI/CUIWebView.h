#pragma once

#include "engine/base/Ref.h"

// A web page in a rectangle of the screen: the host shows the page in a web view of its own over
// the game; this only asks the host, through its activity, to show the view, load an address and
// remove the view again. A missing host method is logged and skipped. Main thread only.
class CUIWebView : public engine::Ref {
public:
    static CUIWebView* create();
    bool init() { return true; }

    // The rectangle is in the host view's pixels, origin top-left; each value is truncated
    // toward zero.
    void showWebView(const char* url, float x, float y, float width, float height);
    // Another address for the view already shown.
    void updateURL(const char* url);
    void removeWebView();

protected:
    CUIWebView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
