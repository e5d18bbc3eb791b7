#pragma once

#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

// The customer-service page: how to reach the game's service, as its layout file shows it, with
// a return. A page added to the settings screen by SetScene::showGM, gone with that screen.
// Main thread only.
class CustomService : public SetPage {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiSheZhi_02.ccbi";
    static constexpr const char* kLayoutClass = "CustomService";

    static CustomService* create();

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomService() : SetPage(Shown::AsChild) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<engine::Sprite> m_LOGO;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
};

// Reads the customer-service page with a fresh loader registered under its class name.
class CustomServiceLoader : public engine::CustomNodeLoader<CustomService, engine::LayerLoader> {
public:
    static CustomServiceLoader* loader();
    // The page; null when the file does not read as one.
    static CustomService* load();
};
