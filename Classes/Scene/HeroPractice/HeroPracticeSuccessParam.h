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

// The money or spirit row of the practice result: the currency's icon and the amount gained,
// read from the result when the row enters the stage. Main thread only.
class HeroPracticeSuccessParam : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/DongFu_03";
    static constexpr const char* kLayoutClass = "HeroPracticeSuccessParam";

    static HeroPracticeSuccessParam* create();

    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroPracticeSuccessParam() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Count;
};

class HeroPracticeSuccessParamLoader : public engine::CustomNodeLoader<HeroPracticeSuccessParam, engine::LayerLoader> {
public:
    static HeroPracticeSuccessParamLoader* loader();
    // The row; null when the file does not read as one.
    static HeroPracticeSuccessParam* load();
};
