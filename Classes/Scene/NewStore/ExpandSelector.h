#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

class GoodsData;

namespace engine {
class ControlButton;
class Label;
class LayoutAttributes;
class LayoutReader;
} // namespace engine

// A confirmation for one bag extension: the bag data's last result text and, by its mode, a sure
// button (a notice that sure closes, or a confirm whose sure buys `extensionCount` steps with one
// Extend request) or the recharge button. Its buttons are chosen when its file is read, so the
// loader gives it its mode. Main thread only.
class ExpandSelector : public SubLayer,
                       public engine::LayoutBound,
                       public engine::LayoutMemberAssigner,
                       public engine::LayoutNodeLoadedListener,
                       public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/store_selector1";
    static constexpr const char* kLayoutClass = "ExpandSelector";

    enum Mode : int { kNotice = 0, kRecharge = 1, kConfirm = 2 };

    static ExpandSelector* create();
    bool init() override;

    int mode = kNotice;
    // The extendTimes a confirm's sure sends.
    int extensionCount = 0;
    // Whether a confirm's Extend request is out.
    bool isSent() const { return m_Sent; }

    // Handlers: sure by the mode (a notice closes, freeing this at the end of the frame; a
    // confirm sends once while none is out), cancel closes.
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    // The recharge list over the offers held, in the running scene's place.
    void onChargePressed(engine::Ref* sender, unsigned int controlEvent);

    // The Extend reply: its text toasted over the opener, the bag's capacity label refreshed on a
    // success, and the dialog closes (this is freed at the end of the frame); a reply that does
    // not read closes it without a toast. Replies before sure, or to another request, change
    // nothing. An error shows its text in a message box and the dialog stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the result text is shown on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Every custom property is taken and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    // Shows the button of the mode.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ExpandSelector() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GoodsData* m_Data = nullptr;
    bool m_Sent = false;

    engine::Retained<engine::Label> m_Result;
    engine::Retained<engine::ControlButton> m_Sure;
    engine::Retained<engine::ControlButton> m_Cancel;
    engine::Retained<engine::ControlButton> m_Charge;
};

// Reads the dialog with a fresh loader registered under its class name; the dialog it makes has
// the loader's mode and count before the file's members are bound.
class ExpandSelectorLoader : public engine::CustomNodeLoader<ExpandSelector, engine::LayerLoader> {
public:
    static ExpandSelectorLoader* loader();
    // The dialog in the mode; null when the file does not read as one.
    static ExpandSelector* load(int mode, int extensionCount);

    engine::Node* createNode(const engine::LayoutAttributes& attributes, engine::LayoutReader& reader) override;

protected:
    ExpandSelectorLoader() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    int m_Mode = ExpandSelector::kNotice;
    int m_ExtensionCount = 0;
};
