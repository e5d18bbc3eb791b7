#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

enum CliqueEnum_CliqueRequestType : int;

// The guild map, a member's guild screen: the buildings on a map, the guild's name and short
// announcement, the levels of the guild and of its soul pavilion in digit pictures and the
// latest guild chat lines, all as the last guild index left them. The home building opens the
// guild home, the chat button the chat screen; close goes back to the hub.
// Main thread only.
class CliqueIndexScene : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_11";
    static constexpr const char* kLayoutClass = "CliqueIndexScene";
    static constexpr const char* kChatFont = "Helvetica-Bold";
    static constexpr int kChatFontSize = 18;
    // What the map asked last.
    enum PendingRequest : int { kFlag = 0, kHome = 1, kMountain = 2, kTemple = 3, kPavilion = 4, kChat = 5, kClose = 6 };

    static CliqueIndexScene* create();

    // The digit picture "Texture/NEW/ZT_<n>.png"; an empty sprite when it is missing.
    static engine::Sprite* createSpriteByNumber(int n);
    PendingRequest getPendingRequest() const { return m_Pending; }

    // Handlers. The flag only toasts that it is not open yet; home asks for the guild's building
    // index, whose reply replaces this map with the guild home; chat asks for the guild channel
    // from time 0, whose reply replaces this map with the chat screen; close asks for the hub's
    // line-up, whose reply replaces this map with the hub. The mine, the temple and the soul
    // pavilion (its magic souls) ask for their records, whose replies replace this map with their
    // screens.
    void onCliqueFlagPressed(engine::Ref* sender);
    void onCliqueHomePressed(engine::Ref* sender);
    void onCliqueMountainPressed(engine::Ref* sender);
    void onCliqueShrinePressed(engine::Ref* sender);
    void onCliquePavilionPressed(engine::Ref* sender);
    void onCliqueChatPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: every entering fills the map anew from the guild data.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueIndexScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The guild service's reply to a building's request: a good one opens the building's screen.
    void openBuilding(const std::string& content);
    void sendBuildingRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type);
    void initScene();
    // The guild chat lines, the last record lowest, a third of the background apart.
    void showChatLines();
    // The level's digits beside the icon: one up to 9, two up to 99, none from 100.
    void showLevel(int level, engine::Node* icon);

    PendingRequest m_Pending = kFlag;

    engine::Retained<engine::Menu> m_CliqueBranchMenu;
    engine::Retained<engine::MenuItemImage> m_CliqueFlagItem;
    engine::Retained<engine::MenuItemImage> m_CliqueHomeItem;
    engine::Retained<engine::MenuItemImage> m_CliqueMountainItem;
    engine::Retained<engine::MenuItemImage> m_CliqueShrineItem;
    engine::Retained<engine::MenuItemImage> m_CliquePavilionItem;
    engine::Retained<engine::NineSliceSprite> m_ChatBG;
    engine::Retained<engine::NineSliceSprite> m_CliqueAnnouBG;
    engine::Retained<engine::ControlButton> m_CliqueChat;
    engine::Retained<engine::Label> m_CliqueName;
    engine::Retained<engine::Label> m_CliqueAnnou;
    engine::Retained<engine::Sprite> m_CliqueLevelIcon;
    engine::Retained<engine::Sprite> m_PavilionLevelIcon;
    engine::Retained<engine::NineSliceSprite> m_CliqueChatBG;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
};

class CliqueIndexSceneLoader : public engine::CustomNodeLoader<CliqueIndexScene, engine::LayerLoader> {
public:
    static CliqueIndexSceneLoader* loader();
    // The map; null when the file does not read as one.
    static CliqueIndexScene* load();
};
