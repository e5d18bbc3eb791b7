#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <string>

enum CliqueEnum_CliqueRequestType : int;

namespace engine {
class ControlButton;
class Menu;
class MenuItemImage;
} // namespace engine

// The tab bar of the guild member screens: home, members, buildings and more, and the close back
// to the guild map. Each tab screen adds its own bar and marks its tab; a press on another tab
// asks for that tab's data and opens its screen, which replaces the whole content, this bar
// included. Main thread only.
class CliqueNavigationLayer : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/BangPai_04";
    static constexpr const char* kLayoutClass = "CliqueNavigationLayer";
    enum Tab : int { kHome = 0, kMembers = 1, kBuildings = 2, kMore = 3 };
    // What the bar asked last.
    enum PendingRequest : int { kNone = 0, kBuildingIndex = 1, kMoreMenu = 2, kMemberList = 3, kGuildMap = 4 };

    static CliqueNavigationLayer* create();
    // What every tab screen does while it enters the stage: a new bar marked on its tab, added
    // unless the screen carries one already.
    static void addToScreen(engine::Node* screen, int index);

    // Marks the open tab by disabling its button; another index marks none.
    void setIndex(int index);
    int getIndex() const { return m_Index; }
    PendingRequest getPendingRequest() const { return m_Pending; }

    // Handlers, each with the touch sound. Home opens at once (replacing this bar's screen); the
    // others ask the guild service.
    void onIntroductPressed(engine::Ref* sender, unsigned int controlEvent);
    void onMemberPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuildingPressed(engine::Ref* sender, unsigned int controlEvent);
    void onMorePressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // A good reply opens its tab's screen, which replaces this bar's; a refused one toasts its
    // reason and the screen stays.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the text table is held while the bar is shown.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueNavigationLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendUpgrade(PendingRequest pending, CliqueEnum_CliqueRequestType requestType);
    void toastReason();

    int m_Index = -1;
    PendingRequest m_Pending = kNone;
    bool m_LoadedTexts = false;

    engine::Retained<engine::ControlButton> m_Introduct;
    engine::Retained<engine::ControlButton> m_Member;
    engine::Retained<engine::ControlButton> m_Building;
    engine::Retained<engine::ControlButton> m_More;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
};

class CliqueNavigationLayerLoader : public engine::CustomNodeLoader<CliqueNavigationLayer, engine::LayerLoader> {
public:
    static CliqueNavigationLayerLoader* loader();
    // A new bar; null when the file does not read as one.
    static CliqueNavigationLayer* load();
};
