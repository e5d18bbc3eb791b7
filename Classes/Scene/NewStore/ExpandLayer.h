#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"

#include <array>
#include <cstddef>
#include <string>

class ExtendDes;
class GoodsData;
class NewStoreLayer;

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// The bag expansion dialog: up to four of the server's expansion options from the bag data, each
// with its button, and the server's tip; choosing one buys it with one Extend request. Opened
// by the bag, the temporary store or the navigator after an ExtendIndex reply was decoded; the
// opener sets who opened it. Main thread only.
class ExpandLayer : public SubLayer,
                    public engine::LayoutBound,
                    public engine::LayoutMemberAssigner,
                    public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/CangKuPart_03";
    static constexpr const char* kLayoutClass = "ExpandLayer";
    static constexpr std::size_t kOptionSlots = 4;

    // Who opened the dialog (`openType`): what closing it does.
    enum OpenType : int { kOpenedByBag = 0, kOpenedByTempStore = 1, kOpenedByNavigator = 2 };

    static ExpandLayer* create();
    bool init() override;

    // Input fields: the opener, and the bag screen when the bag opened it (not owned).
    int openType = kOpenedByBag;
    NewStoreLayer* storeLayer = nullptr;
    // The amount of the option chosen last, sent as the Extend request's extendTimes.
    int extendTimes = 0;

    // Shows the options the bag data holds: all of them when there are one to four, none
    // otherwise, and the server's tip text.
    void setPage();
    void initButtons();
    // The option at the index of the bag data's list, or null.
    ExtendDes* getDes(int index) const;
    bool isRequesting() const { return m_Requesting; }

    // Handlers: an option buys its amount, unless a purchase is out already; close (this is then
    // freed at the end of the frame).
    void onExpand1Pressed(engine::Ref* sender, unsigned int controlEvent);
    void onExpand2Pressed(engine::Ref* sender, unsigned int controlEvent);
    void onExpand3Pressed(engine::Ref* sender, unsigned int controlEvent);
    void onExpand4Pressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender, unsigned int controlEvent);

    // The Extend reply: its text is toasted; a success or a refusal closes the dialog (this is
    // freed at the end of the frame), too little money keeps it. Another request's reply changes
    // nothing; an error is toasted and the dialog stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the options are shown on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Every custom property is taken and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    ExpandLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void chooseOption(int index);
    void close();
    // The bag's capacity label, when the bag opened the dialog.
    void refreshBagCapacity();

    GoodsData* m_Data = nullptr;
    bool m_Requesting = false;

    std::array<engine::Retained<engine::ControlButton>, kOptionSlots> m_Expand;
    std::array<engine::Retained<engine::Label>, kOptionSlots> m_ExtendDes;
    engine::Retained<engine::Label> m_ExtendTips;
    engine::Retained<engine::ControlButton> m_Close;
};

// Reads the dialog with a fresh loader registered under its class name.
class ExpandLayerLoader : public engine::CustomNodeLoader<ExpandLayer, engine::LayerLoader> {
public:
    static ExpandLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static ExpandLayer* load();
};
