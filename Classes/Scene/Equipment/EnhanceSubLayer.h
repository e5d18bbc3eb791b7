#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <sstream>

class Equipment;
class EquipmentData;
class EquipmentEnhance;
class UserInfo;

namespace engine {
class ControlButton;
class ControlSlider;
class Label;
class Sprite;
} // namespace engine

// The Enhance tab of the enhance container: the current item of EquipmentData as it is and as a
// chosen number of enhance levels would make it, with the cost, and the Enhance request. The
// count is picked on a slider over steps 1 .. n - 1 of the held steps. The container's panel
// child; its replies come to it. Main thread only.
class EnhanceSubLayer : public engine::Layer,
                        public engine::LayoutBound,
                        public engine::LayoutNodeLoadedListener,
                        public HttpDelegate,
                        public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/ZhuangBei_03";
    static constexpr const char* kLayoutClass = "EnhanceSubLayer";
    static constexpr const char* kEffectPath = "Animation/QiangHuaTeXiao";
    static constexpr int kEffectTag = 1000;

    static EnhanceSubLayer* create();
    bool init() override;

    // Every view from the data, the count back to 1.
    void initUpdate();
    // One column of stat lines: the item's stat plus the target step's minus the base step's.
    void updateAddOnProperty(Equipment* item, EquipmentEnhance* base, EquipmentEnhance* target,
                             std::stringstream& buffer, engine::Label* title1, engine::Label* value1,
                             engine::Label* title2, engine::Label* value2);
    engine::ControlSlider* getSlider() const { return slider; }
    int getEnhanceCount() const { return enhanceCount; }

    // Handlers: the Enhance button and the slider's value-changed event.
    void onEnhancePressed(engine::Ref* sender, unsigned int controlEvent);
    void valueChanged(engine::Ref* sender, unsigned int controlEvent);

    // The Enhance reply: the panel refreshes, a success plays its effect, the text always toasts.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Guide type 10, steps 3 and 13: the mask over the Enhance tab's place, on the next frame.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: filled on entering; leaving gives back the reply slot and drops the guide check.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    // Makes the slider once; a later read only sets its range.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    EnhanceSubLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The held step at the index, or null past either end of the list.
    EquipmentEnhance* stepAt(int index) const;
    // The target column, level name and cost for the step (blank without one).
    void showTarget(EquipmentEnhance* step);
    // The slider's range over the held steps.
    void updateSliderRange();

    EquipmentData* m_Data = nullptr;
    UserInfo* m_Player = nullptr;
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_PrevLevel;
    engine::Retained<engine::Label> m_PrevNormalAttackTitle;
    engine::Retained<engine::Label> m_PrevTrickAttackTitle;
    engine::Retained<engine::Label> m_PrevNormalAttack;
    engine::Retained<engine::Label> m_PrevTrickAttack;
    engine::Retained<engine::Label> m_NextLevel;
    engine::Retained<engine::Label> m_NextNormalAttackTitle;
    engine::Retained<engine::Label> m_NextTrickAttackTitle;
    engine::Retained<engine::Label> m_NextNormalAttack;
    engine::Retained<engine::Label> m_NextTrickAttack;
    engine::Retained<engine::Label> m_Money;
    engine::Retained<engine::ControlButton> m_Enhance;
    engine::ControlSlider* slider = nullptr;
    int enhanceCount = 0;
    engine::Retained<engine::Label> m_TotalCoupon;
};

class EnhanceSubLayerLoader : public engine::CustomNodeLoader<EnhanceSubLayer, engine::LayerLoader> {
public:
    static EnhanceSubLayerLoader* loader();
    // The panel; null when the file does not read as one.
    static EnhanceSubLayer* load();
};
