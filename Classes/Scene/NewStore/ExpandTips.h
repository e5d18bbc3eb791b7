#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"

#include <string>

class TempStoreLayer;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The temporary store's bag-full notice: says the bag has no free cell and offers to extend it;
// sure asks the temporary store for the expansion options, whose reply opens the expansion
// dialog. Opened by a temporary-store row as a pop-up; main thread only.
class ExpandTips : public SubLayer, public engine::LayoutBound, public engine::LayoutMemberAssigner {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_08";
    static constexpr const char* kLayoutClass = "ExpandTips";

    static ExpandTips* create();

    // The temporary store that asks for the options (not owned).
    TempStoreLayer* owner = nullptr;

    // The notice shows the bag-full text of the layout.
    void showBagFull();
    const std::string& getFullTips() const { return m_NoEmptyTips; }

    // Handlers; each closes the notice (this is then freed at the end of the frame).
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);

    // Stage
    void onEnter() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "NoEmpty_Tips", the bag-full text, and "Empty_Tips", taken and unused; any other property
    // is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    ExpandTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    std::string m_NoEmptyTips;

    engine::Retained<engine::Label> m_Result;
    engine::Retained<engine::ControlButton> m_Sure;
    engine::Retained<engine::ControlButton> m_Cancel;
};

// Reads the notice with a fresh loader registered under its class name.
class ExpandTipsLoader : public engine::CustomNodeLoader<ExpandTips, engine::LayerLoader> {
public:
    static ExpandTipsLoader* loader();
    // The notice; null when the file does not read as one.
    static ExpandTips* load();
};
