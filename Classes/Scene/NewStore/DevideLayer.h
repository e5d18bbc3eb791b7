#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"

#include <string>

class GoodsData;
class NewStoreLayer;

namespace engine {
class ControlButton;
class ControlSlider;
class Label;
class NineSliceSprite;
} // namespace engine

enum StoreEnum_GoodsTypeBuf : int;
enum StoreEnum_StoreRequestType : int;

// The count dialog over one bag stack: a slider picks how many to use (a power tool), sell or
// open (a box), sure sends that one Store request and its reply is toasted, handed to the bag and
// closes the dialog. The opener reads it from its file, fills the input fields and adds it as a
// pop-up. Main thread only.
class DevideLayer : public SubLayer,
                    public engine::LayoutBound,
                    public engine::LayoutMemberAssigner,
                    public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/CangKUPart_06";
    static constexpr const char* kLayoutClass = "DevideLayer";
    static constexpr const char* kLoadingText = "...";

    // What sure does with the chosen count (`devideType`).
    enum Mode : int { kUsePowerTool = 0, kRecycle = 1, kOpenBox = 2 };

    static DevideLayer* create();
    bool init() override;

    // Input fields, read when the dialog enters the stage. The key is the goods id, or a power
    // tool's model id; the row is the record's index in the bag's current tab (-1: none), so the
    // bag applies the result to the record the dialog was opened for.
    int goodsCount = 0;
    int maxUseCount = 0;
    StoreEnum_GoodsTypeBuf goodsType{};
    std::string goodsId;
    int devideType = kRecycle;
    int goodsIndex = -1;
    NewStoreLayer* storeLayer = nullptr;

    bool isRequesting() const { return m_Requesting; }
    int getUseCount() const { return m_UseCount; }
    engine::ControlSlider* getSlider() const { return m_Slider; }

    // Handlers. Sure sends once while no request is out (a count that is not a number or is 0
    // only explains itself); cancel closes unless a request is out (this is then freed at the end
    // of the frame).
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);
    // The slider's count, whole, in the count label.
    void valueChanged(engine::Ref* sender, unsigned int controlEvent);

    // The Store reply to the request sent: toasted, the bag told on success, and the dialog
    // closes (this is freed at the end of the frame); an unreadable one leaves it open. Another
    // request's reply is not the dialog's and changes nothing. An error shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the slider is made on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // "OpenTips", "Input_Error" and "Input_Count" are the dialog's texts; "InputX", "InputY" and
    // "InputHitText" are taken and unused; any other property is refused.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;

protected:
    DevideLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void makeSlider();
    // Sends the request of the mode; false for a mode that sends nothing.
    bool send();
    // A success reaches the bag that opened the dialog: a use or sale changes the dialog's row,
    // an opened box re-lists the tab.
    void tellBag();

    GoodsData* m_Data = nullptr;
    StoreEnum_StoreRequestType m_RequestType{};
    int m_UseCount = 0;
    bool m_Requesting = false;
    std::string m_OpenTips;
    std::string m_InputError;
    std::string m_InputCount;

    engine::Retained<engine::ControlSlider> m_Slider;
    engine::Retained<engine::NineSliceSprite> m_InputSprite;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Tips;
    engine::Retained<engine::ControlButton> m_Sure;
    engine::Retained<engine::ControlButton> m_Cancel;
};

// Reads the dialog with a fresh loader registered under its class name.
class DevideLayerLoader : public engine::CustomNodeLoader<DevideLayer, engine::LayerLoader> {
public:
    static DevideLayerLoader* loader();
    // The dialog; null when the file does not read as one.
    static DevideLayer* load();
};
