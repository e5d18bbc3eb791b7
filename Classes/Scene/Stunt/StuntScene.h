#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class StuntData;

namespace engine {
class Menu;
class MenuItemImage;
class MenuItemSprite;
} // namespace engine

// The skill school screen: the seven school buttons, lit and tappable for the schools the skill
// data holds, each opening the detail screen on its school; return goes back to the school it
// came from. The game main scene's content, shown by the navigator after a fresh skill index.
// It sends nothing, so it never takes the reply slot. Main thread only.
class StuntScene : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Layer/JueZhao_02";
    static constexpr const char* kLayoutClass = "StuntScene";
    static constexpr int kSchoolCount = 7;

    static StuntScene* create();
    bool init() override;

    // Every school button unselected, then disabled; then the first N lit for N skills, 1 to 7.
    void updateScene();
    void unselectItems();

    // Handlers: each opens the detail screen on its school, or on the current one for return
    // (each may replace this screen).
    void onFanPressed(engine::Ref* sender);
    void onWuPressed(engine::Ref* sender);
    void onZongPressed(engine::Ref* sender);
    void onDaoPressed(engine::Ref* sender);
    void onYaoPressed(engine::Ref* sender);
    void onMoPressed(engine::Ref* sender);
    void onXianPressed(engine::Ref* sender);
    void onReturnMenuItemPressed(engine::Ref* sender);

    // Touch: every touch is claimed at priority 0, without swallowing, and does nothing.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: entering lights the schools.
    void onEnter() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    StuntScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The school buttons in the order Fan, Wu, Zong, Dao, Yao, Mo, Xian.
    engine::MenuItemSprite* schoolItemAt(int index) const;
    // The touch sound, then the detail screen on the school (this may be replaced).
    void openSchool(const char* handler, int index);

    StuntData* m_Data = nullptr;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::MenuItemSprite> m_FanItem;
    engine::Retained<engine::MenuItemSprite> m_WuItem;
    engine::Retained<engine::MenuItemSprite> m_ZongItem;
    engine::Retained<engine::MenuItemSprite> m_DaoItem;
    engine::Retained<engine::MenuItemSprite> m_YaoItem;
    engine::Retained<engine::MenuItemSprite> m_MoItem;
    engine::Retained<engine::MenuItemSprite> m_XianItem;
};

class StuntSceneLoader : public engine::CustomNodeLoader<StuntScene, engine::LayerLoader> {
public:
    static StuntSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static StuntScene* load();
};
