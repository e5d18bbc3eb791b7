#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
} // namespace engine

// The declaration panel of the guild's declaration tab: the guild's declaration wrapped at 350
// points and the button that opens the text box to change it; the server judges who may. Main
// thread only.
class CliqueDeclarationPart : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_07";
    static constexpr const char* kLayoutClass = "CliqueDeclarationPart";
    static constexpr float kDeclarationWidth = 350.0f;

    static CliqueDeclarationPart* create();

    // A new declaration, after the server took it.
    void setDeclarationContent(const char* text);

    // With the touch sound: the text box in declaration mode over the panel.
    void onModifyPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage: the guild record's declaration is shown on entering.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueDeclarationPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::NineSliceSprite> m_DeclarationBG;
    engine::Retained<engine::Label> m_Declaration;
    engine::Retained<engine::ControlButton> m_Modify;
};

class CliqueDeclarationPartLoader : public engine::CustomNodeLoader<CliqueDeclarationPart, engine::LayerLoader> {
public:
    static CliqueDeclarationPartLoader* loader();
    // The panel; null when the file does not read as one.
    static CliqueDeclarationPart* load();
};
