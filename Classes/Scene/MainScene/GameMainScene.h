#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <string>

class CUIScrollView;
class RollingTips;

namespace engine {
class Action;
class Array;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

// The persistent frame of the main screen: the window border, the bottom bar whose items send
// their feature's first request and open its screen on the reply, the rolling tips strip and the
// drifting clouds behind exactly one content layer, which the navigator swaps. It keeps the
// selected page, the command number of the bar request whose screen is shown or awaited (30 the
// hub, 31 no bar page). Main thread only.
class GameMainScene : public engine::Layer,
                      public engine::LayoutBound,
                      public engine::LayoutMemberAssigner,
                      public engine::LayoutNodeLoadedListener,
                      public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Scene/GameMainScene.ccbi";
    static constexpr const char* kLayoutClass = "GameMainScene";
    static constexpr int kHubPage = 30;
    static constexpr int kNoPage = 31;
    static constexpr int kPartnerPage = 11;
    static constexpr int kEquipmentPage = 14;
    static constexpr int kStorePage = 10;
    static constexpr int kMallPage = 34;
    static constexpr int kCliquePage = 52;
    static constexpr int kCloudCount = 20;
    static constexpr float kCloudSeconds = 150.0f;
    static constexpr int kTipsZOrder = 101;
    static constexpr const char* kCloudImage = "Texture/NEW/back_all_03.png";

    static GameMainScene* create();

    // The layer shown inside the frame (also its child); retained while it is the content, so a
    // layer removed by other hands is never reached freed.
    engine::Node* getContentLayer() const { return m_ContentLayer; }
    void setContentLayer(engine::Node* layer);
    int getSelectPage() const { return m_SelectPage; }
    void setSelectPage(int page) { m_SelectPage = page; }
    const engine::Rect& getMainPannelRect() const { return m_MainPannel; }

    // Bar items: the touch sound, then nothing more when the item's page is already selected.
    // The home item is also the back-to-hub call of the feature screens, with a null sender.
    void onMainMenuItemPressed(engine::Ref* sender);
    void sendMainSceneRequest(float dt);
    // The equipment item asks for page 1 of the equipment list; its reply opens the list.
    void onEquipmentMenuItemPressed(engine::Ref* sender);
    void sendEquipmentRequest(float dt);
    // The bag item asks for page 1 of the bag's All tab; its reply opens the bag.
    void onBackpackMenuItemPressed(engine::Ref* sender);
    void sendStoreRequest(float dt);
    // The mall item asks for page 1 of the first category; its reply opens the mall in a scene
    // of its own.
    void onMallMenuItemPressed(engine::Ref* sender);
    void sendGameMallRequest(float dt);
    // The guild item asks for the guild index; its reply opens the guild map for a member, else
    // the guild hall.
    void onCliqueMenuItemPressed(engine::Ref* sender);
    void sendCliqueRequest(float dt);
    // The partner page, which no bar item shows: every pop-up closes and the partner list is
    // asked; its reply opens the partner screen on the first partner.
    void sendHeroPatnerRequest(float dt);

    // Highlights 1 (home) to 5 (mall): all hidden, then the one numbered shown.
    void lightOnNavigationItemAt(int index);
    void initItems();

    // Decoration, once the layout has been read: the tips strip (made once) and the clouds.
    void initTipsRollView();
    void initClouds(const char* picture);
    void createMovingCloud(const char* picture, int count);
    engine::Action* createMovingAction(const engine::Size& cloudSize, float heightRatio);
    CUIScrollView* getTipsWindow() const { return m_TipsWindow; }

    // Replies of the bar requests. The home reply replaces the content (this frame stays).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GameMainScene() = default;
    ~GameMainScene() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Sprite* highlightAt(int index) const;

    engine::Retained<engine::Node> m_ContentLayer;
    int m_SelectPage = kNoPage;
    engine::Rect m_MainPannel;

    engine::Retained<engine::Node> m_TitleRect;
    engine::Retained<engine::Menu> m_FunctionMenu;
    engine::Retained<engine::MenuItemImage> m_MainMenuItem;
    engine::Retained<engine::MenuItemImage> m_EquipmentMenuItem;
    engine::Retained<engine::MenuItemImage> m_BackpackMenuItem;
    engine::Retained<engine::MenuItemImage> m_Clique;
    engine::Retained<engine::MenuItemImage> m_MallMenuItem;
    engine::Retained<engine::Sprite> m_MainBG;
    engine::Retained<engine::Sprite> m_EquipmentBG;
    engine::Retained<engine::Sprite> m_StoreBG;
    engine::Retained<engine::Sprite> m_CliqueBG;
    engine::Retained<engine::Sprite> m_MallBG;
    engine::Retained<engine::Sprite> m_WindowsUp;
    engine::Retained<engine::Sprite> m_WIndowsLeft;
    engine::Retained<engine::Sprite> m_WindowsRight;
    engine::Retained<engine::Sprite> m_WindowsDown;
    engine::Retained<engine::Sprite> m_WindowsRightUp;

    CUIScrollView* m_TipsWindow = nullptr;
    // Kept alive by its own running pass; borrowed here.
    RollingTips* m_RollingTips = nullptr;
    // The three endless drifts the clouds are run on (each cloud on its own clone).
    engine::Retained<engine::Array> m_CloudActions;
};

// Reads the frame with itself registered under the class name its file records.
class GameMainSceneLayerLoader : public engine::CustomNodeLoader<GameMainScene, engine::LayerLoader> {
public:
    static GameMainSceneLayerLoader* loader();
    // The frame; null when the file does not read as one.
    static GameMainScene* load();
};
