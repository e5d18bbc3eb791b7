#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <array>

class MaterialData;
class MaterialPlace;

// The material-source pop-up: the material the opener wrote into MaterialData, the first place
// that yields it and a Get button that leads into that place's dungeon map. Shown by
// ScenesManager::showMaterialSubLayer over the screen that asked for the places. Main thread only.
class MaterialSubLayer : public SubLayer,
                         public engine::LayoutBound,
                         public HttpDelegate,
                         public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/CaiLiao";
    static constexpr const char* kLayoutClass = "MaterialSubLayer";
    // Which map reply the pop-up waits for.
    static constexpr int kPendingNormalMapIndex = 0;
    static constexpr int kPendingEliteMapList = 2;

    static MaterialSubLayer* create();
    bool init() override;

    // Fills the views from the material and, when given, the place.
    void updateMaterialMessage(const MaterialPlace* place);

    // Handlers. Return closes the pop-up (it lives on until the frame ends).
    void onReturnPressed(engine::Ref* sender);
    void onGetPressed(engine::Ref* sender, unsigned int controlEvent);

    // Map replies; the dungeon screen they open replaces the content and closes this pop-up.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 10, step 6: the mask over Get, on the frame after entering.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: without a place the pop-up closes itself once listed; leaving gives back the reply
    // slot and drops the guide check.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MaterialSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Goes to the elite map the place names once the elite list has come.
    void enterEliteMap();

    MaterialData* m_Data = nullptr;
    int m_Pending = kPendingNormalMapIndex;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    std::array<engine::Retained<engine::Label>, 2> m_Desc;
    engine::Retained<engine::ControlButton> m_Get;
};

class MaterialSubLayerLoader : public engine::CustomNodeLoader<MaterialSubLayer, engine::LayerLoader> {
public:
    static MaterialSubLayerLoader* loader();
    // The pop-up; null when the file does not read as one.
    static MaterialSubLayer* load();
};
