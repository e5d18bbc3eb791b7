#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class HeroPracticeSceneItemProObj;

// One practice place of the practice screen: the partner's image, the time label and the button
// of its state. While it cools its time counts down each second. Made by the practice logic as a
// child of the practice screen. Main thread only.
class HeroPracticeSceneItem : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/DongFuPart_04";
    static constexpr const char* kLayoutClass = "HeroPracticeSceneItem";
    static constexpr float kTickSeconds = 1.0f;

    static HeroPracticeSceneItem* create();
    bool init() override;

    // Remembers the place (from 0) and draws it.
    void updateMessage(int index);
    int getPlaceIndex() const { return m_PlaceIndex; }
    HeroPracticeSceneItemProObj* getWidgets() const { return m_Widgets; }

    // The countdown tick; the timer stops once the place no longer cools.
    void onTimeTick(float dt);

    // Stage: the countdown runs while the item is on stage.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSceneItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<HeroPracticeSceneItemProObj> m_Widgets;
    int m_PlaceIndex = 0;
};

class HeroPracticeSceneItemLoader : public engine::CustomNodeLoader<HeroPracticeSceneItem, engine::LayerLoader> {
public:
    static HeroPracticeSceneItemLoader* loader();
    // The place item; null when the file does not read as one.
    static HeroPracticeSceneItem* load();
};
