#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Selectors.h"

// The loading overlay screens put up while a request is outstanding: a transparent layer over
// the whole design area that blocks every touch at once, shows the spinner after 0.6 s and
// leaves the running scene after 65 s if nobody dismissed it. The navigator builds
// it (tag 999) in showLoading. Main thread only.
class LoadingLayer : public SubLayer {
public:
    static constexpr float kFlowerDelay = 0.6f;
    static constexpr float kSelfRemovalDelay = 65.0f;
    // The tag of the spinner among the overlay's children.
    static constexpr int kFlowerTag = 1;

    static LoadingLayer* create();
    bool init() override;
    void onEnter() override;
    // Leaving the stage cancels the spinner and the self-removal.
    void onExit() override;

    // The overlay shows no text.
    void setTipsText(const char* text);
    // Calls the target's method 0.6 s after the overlay is shown; nothing without both.
    void excuteLoadingEvent(engine::Ref* target, engine::CallFuncSelector selector);

    // Nothing to lift: the overlay blocks every touch inside the window.
    void onSubItemsPriorityUpdate(float) override {}

protected:
    LoadingLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showFlower(float dt);
    void deleteLoading(float dt);
};

// Builds the overlay; it reads no layout file.
class LoadingLayerLoader {
public:
    static LoadingLayer* load() { return LoadingLayer::create(); }
};
