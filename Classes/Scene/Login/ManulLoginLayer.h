#pragma once

#include "Scene/Login/AccountLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
}

// The game's own login form: account and password boxes, Login (the platform's account login,
// then the game login) and Register (the registration form). A confirmed login keeps the account
// as typed and opens the enter-game layer; a refusal empties both boxes. Shown by the navigator
// on a login background; read from its layout file (kLayoutPath). Main thread only.
class ManulLoginLayer : public AccountLayer {
public:
    static constexpr const char* kLayoutPath = "Layer/LoginScene_01.ccbi";
    // The class name the file records.
    static constexpr const char* kLayoutClass = "ManualLoginLayer";
    enum Box : std::size_t { kAccountBox = 0, kPasswordBox = 1 };

    static ManulLoginLayer* create();

    // Login: empty boxes are told and nothing is sent.
    void onLoginPressed(engine::Ref* sender, unsigned int controlEvent);
    void onRegisterPressed(engine::Ref* sender, unsigned int controlEvent);

    // Entering puts a stored account of more than 5 bytes into the account box.
    void onEnter() override;
    // The Back key stays on the form.
    void keyBackClicked() override {}

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    ManulLoginLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void onGameLoginResult(int result) override;

private:
    engine::Retained<engine::ControlButton> m_Login;
    engine::Retained<engine::ControlButton> m_Register;
};

// Reads the manual login form with a fresh loader registered under the file's class name.
class ManulLoginLayerLoader : public engine::CustomNodeLoader<ManulLoginLayer, engine::LayerLoader> {
public:
    static ManulLoginLayerLoader* loader();
    // The form; null when the file does not read as one.
    static ManulLoginLayer* load();
};
