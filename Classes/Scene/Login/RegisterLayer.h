#pragma once

#include "Scene/Login/AccountLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
class Sprite;
} // namespace engine

// The game's own registration form: account, password and phone boxes, the create-account button
// (the platform's registration, then the game login with the new account), the password change
// form and return. A confirmed login keeps the account and opens the enter-game layer; a refusal
// empties the three boxes. Shown by the navigator on a login background; read from its layout
// file (kLayoutPath). Main thread only.
class RegisterLayer : public AccountLayer {
public:
    static constexpr const char* kLayoutPath = "Layer/LoginScene_03.ccbi";
    static constexpr const char* kLayoutClass = "RegisterLayer";
    enum Box : std::size_t { kAccountBox = 0, kPasswordBox = 1, kPhoneBox = 2 };
    // Lengths in bytes the platform takes.
    static constexpr std::size_t kAccountMinLength = 6;
    static constexpr std::size_t kAccountMaxLength = 20;
    static constexpr std::size_t kPasswordMinLength = 6;
    static constexpr std::size_t kPasswordMaxLength = 16;

    static RegisterLayer* create();

    // Create account: the first failed check is told and nothing is sent; the phone is free.
    void onBuildAccountPressed(engine::Ref* sender, unsigned int controlEvent);
    void onChangePressed(engine::Ref* sender, unsigned int controlEvent);
    // Return: the enter-game layer with a whole login at hand, else the manual login.
    void onReturnPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    RegisterLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void onGameLoginResult(int result) override;

private:
    // The message of the first failed check, or null.
    const char* firstFailedCheck(const std::string& account, const std::string& password) const;

    engine::Retained<engine::ControlButton> m_BuildAccount;
    engine::Retained<engine::Sprite> m_EmailSprite;
    engine::Retained<engine::Sprite> m_PasswordSprite;
    engine::Retained<engine::Sprite> m_PhoneSprite;
};

// Reads the registration form with a fresh loader registered under its class name.
class RegisterLayerLoader : public engine::CustomNodeLoader<RegisterLayer, engine::LayerLoader> {
public:
    static RegisterLayerLoader* loader();
    // The form; null when the file does not read as one.
    static RegisterLayer* load();
};
