#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class EquipmentData;

namespace engine {
class Menu;
class MenuItemImage;
class NineSliceSprite;
} // namespace engine

// The enhance container: a title bar with the return button and the Enhance and Synthesise tabs
// over one panel, the enhance or the synthesis panel (child tag 10001), both working on the
// current item of EquipmentData. The opener decodes the item's EnhanceIndex reply, loads the
// container, sets where return leads and shows it as the game main scene's content. Main thread
// only.
class EquipmentEnhanceLayer : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_02";
    static constexpr const char* kLayoutClass = "EquipmentEnhanceLayer";
    static constexpr int kPanelTag = 10001;

    enum EquipmentEnhanceLayer_RETURN_TYPE {
        RETURN_TYPE_PARTNER = 0,
        RETURN_TYPE_STORE = 1,
        RETURN_TYPE_EQUIPMENT_LIST = 2,
    };
    // Which reply the container waits for.
    enum PendingCode {
        kPendingEnhanceIndex = 0,
        kPendingSynthetizeIndex = 1,
        kPendingEquipmentList = 2,
        kPendingStoreList = 3,
        kPendingPartnerList = 4,
    };

    static EquipmentEnhanceLayer* create();
    bool init() override;

    // Set by the opener after loading and before showing; the partner index is read only for the
    // partner return.
    void setEquipmentEnhanceLayerReturnType(EquipmentEnhanceLayer_RETURN_TYPE type);
    void setSelectHero(int index);
    int getPending() const { return m_Pending; }

    // Handlers. A tab asks for its panel's data; return asks for the data of the screen it goes
    // back to, whose reply replaces this screen.
    void onReturnPressed(engine::Ref* sender);
    void onEnhanceButtonPressed(engine::Ref* sender);
    void onSynthetizeButtonPressed(engine::Ref* sender);
    // The back key does nothing on this screen.
    void keyBackClicked() override;

    // Replies by the pending code; one of another command is dropped.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the enhance panel at every entry, from the data the opener decoded; leaving gives
    // back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    EquipmentEnhanceLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum class Tab { Enhance, Synthetize };
    // Replaces the panel child, then marks the tab of the panel shown.
    void showPanel(engine::Node* panel, Tab tab);
    void markTabs(Tab shown);

    EquipmentEnhanceLayer_RETURN_TYPE m_ReturnType = RETURN_TYPE_EQUIPMENT_LIST;
    EquipmentData* m_Data = nullptr;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_Return;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::MenuItemImage> m_EnhanceButton;
    engine::Retained<engine::MenuItemImage> m_SynthetizeButton;
    int m_Pending = kPendingEnhanceIndex;
    int m_SelectHero = 0;
};

class EquipmentEnhanceLayerLoader : public engine::CustomNodeLoader<EquipmentEnhanceLayer, engine::LayerLoader> {
public:
    static EquipmentEnhanceLayerLoader* loader();
    // The container; null when the file does not read as one.
    static EquipmentEnhanceLayer* load();
};
