#pragma once

#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Menu;
class MenuItemImage;
} // namespace engine

// The help page: how the game is played, as its layout file shows it, with a return. A page
// added to the settings screen by SetScene::showHelps, gone with that screen. Main thread only.
class HelpPage : public SetPage {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiSheZhi_03.ccbi";
    static constexpr const char* kLayoutClass = "HelpPage";

    static HelpPage* create();

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HelpPage() : SetPage(Shown::AsChild) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
};

// Reads the help page with a fresh loader registered under its class name.
class HelpPageLoader : public engine::CustomNodeLoader<HelpPage, engine::LayerLoader> {
public:
    static HelpPageLoader* loader();
    // The page; null when the file does not read as one.
    static HelpPage* load();
};
