#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The experience row of the practice result: the partner's image, the experience gained and the
// levels before and after, read from the result when the row enters the stage. Main thread only.
class HeroPracticeSuccessPart : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/DongFu_02";
    static constexpr const char* kLayoutClass = "HeroPracticeSuccessPart";

    static HeroPracticeSuccessPart* create();

    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSuccessPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_GetExp;
    engine::Retained<engine::Label> m_Level;
};

class HeroPracticeSuccessPartLoader : public engine::CustomNodeLoader<HeroPracticeSuccessPart, engine::LayerLoader> {
public:
    static HeroPracticeSuccessPartLoader* loader();
    // The row; null when the file does not read as one.
    static HeroPracticeSuccessPart* load();
};
