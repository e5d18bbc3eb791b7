#pragma once

#include "Scene/Login/AccountLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
class MenuItemImage;
} // namespace engine

// The game's own password change form: account, current password, new password and its repeat,
// Confirm (the platform's password change) and return. A confirmed change opens the enter-game
// layer; nothing of it is kept here. Shown by the navigator on a login background; read from its
// layout file (kLayoutPath). Main thread only.
class PasswordChangeLayer : public AccountLayer {
public:
    static constexpr const char* kLayoutPath = "Layer/LoginScene_07.ccbi";
    static constexpr const char* kLayoutClass = "PasswordChangeLayer";
    enum Box : std::size_t { kAccountBox = 0, kPasswordBox = 1, kNewPasswordBox = 2, kRepeatBox = 3 };

    static PasswordChangeLayer* create();

    // Confirm: the first failed check is told and nothing is sent.
    void onConfirmPressed(engine::Ref* sender, unsigned int controlEvent);
    // Return: the enter-game layer when a stored account and a zone are at hand, else the manual login.
    void onReturnMenu(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    PasswordChangeLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // The platform's answer is the whole reply: no game login follows.
    void onPlatformAnswer() override;
    void onGameLoginResult(int) override {}

private:
    // The message of the first failed check, or null.
    const char* firstFailedCheck() const;

    engine::Retained<engine::ControlButton> m_Confirm;
    engine::Retained<engine::MenuItemImage> m_Return;
};

// Reads the password change form with a fresh loader registered under its class name.
class PasswordChangeLayerLoader : public engine::CustomNodeLoader<PasswordChangeLayer, engine::LayerLoader> {
public:
    static PasswordChangeLayerLoader* loader();
    // The form; null when the file does not read as one.
    static PasswordChangeLayer* load();
};
