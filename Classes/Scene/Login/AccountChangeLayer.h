#pragma once

#include "Scene/Login/AccountLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
class Menu;
class MenuItemImage;
} // namespace engine

// The game's own account switch: account and password boxes, Enter (the platform's account login,
// then the game login), the password change and registration forms, and two return controls that
// act alike. A confirmed login keeps the account and opens the enter-game layer; a refusal leaves
// the boxes as typed. Shown by the navigator on a login background; read from its layout file
// (kLayoutPath). Main thread only.
class AccountChangeLayer : public AccountLayer {
public:
    static constexpr const char* kLayoutPath = "Layer/LoginScene_06.ccbi";
    static constexpr const char* kLayoutClass = "AccountChangeLayer";
    enum Box : std::size_t { kAccountBox = 0, kPasswordBox = 1 };

    static AccountChangeLayer* create();

    // Enter: empty boxes are told and nothing is sent.
    void onEnterPressed(engine::Ref* sender, unsigned int controlEvent);
    void onChangePressed(engine::Ref* sender, unsigned int controlEvent);
    void onBuildPressed(engine::Ref* sender, unsigned int controlEvent);
    // Return: the enter-game layer when a stored account and a zone are at hand, else the manual login.
    void onReturnButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnPressed(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    AccountChangeLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void onGameLoginResult(int result) override;

private:
    engine::Retained<engine::ControlButton> m_Enter;
    engine::Retained<engine::ControlButton> m_Change;
    engine::Retained<engine::ControlButton> m_Build;
    engine::Retained<engine::Menu> m_SelectMenu;
    engine::Retained<engine::MenuItemImage> m_MenuItem;
};

// Reads the account change layer with a fresh loader registered under its class name.
class AccountChangeLayerLoader : public engine::CustomNodeLoader<AccountChangeLayer, engine::LayerLoader> {
public:
    static AccountChangeLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static AccountChangeLayer* load();
};
