#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/ui/WidgetKinds.h"

#include <array>

class CopyDataManager;
class CopyFightResult;

// What a won team fight brought: experience, spirit and up to four goods of the holder's fight
// result, zero gains hidden. Shown by CopySceneManager over the team room; sends nothing. Main
// thread only.
class CopyGetAwardTips : public SubLayer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    static constexpr const char* kLayoutPath = "Part/CopyArmyAwardTips";
    static constexpr const char* kLayoutClass = "CopyGetAwardTips";
    static constexpr int kGoodsSlots = 4;

    static CopyGetAwardTips* create();
    bool init() override;

    // The first fight result; without one the main screen is shown instead.
    void updateMessage();
    void setGoodsForIndex(CopyFightResult* result, int index, engine::Array* icons, engine::Array* frames,
                          engine::Array* counts);
    void hideGoods(engine::Array* icons, engine::Array* frames, engine::Array* counts);

    // Handlers: both close the pop-up (this lives on until the end of the frame).
    void onSureButton(engine::Ref* sender, unsigned int controlEvent);
    void onCloseMenu(engine::Ref* sender);

    // Stage: fills and pops in; leaving lets the slot arrays go.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    CopyGetAwardTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showGameMainSceneInstead(float dt);

    engine::Retained<engine::Sprite> m_ExpPic;
    engine::Retained<engine::Label> m_ExpAdd;
    engine::Retained<engine::Sprite> m_GodGasPic;
    engine::Retained<engine::Label> m_GodGasAdd;
    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoods;
    std::array<engine::Retained<engine::Sprite>, 4> m_GetGoodsBG;
    std::array<engine::Retained<engine::Label>, 4> m_GetGoodsCount;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSureButton;

    engine::Retained<engine::Array> m_GoodsIcons;
    engine::Retained<engine::Array> m_GoodsFrames;
    engine::Retained<engine::Array> m_GoodsCounts;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyGetAwardTipsLoader : public engine::CustomNodeLoader<CopyGetAwardTips, engine::LayerLoader> {
public:
    static CopyGetAwardTipsLoader* loader();
    // The pop-up; null when the file does not read as one.
    static CopyGetAwardTips* load();
};
