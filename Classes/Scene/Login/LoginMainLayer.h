#pragma once

#include "Scene/Login/AccountLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

namespace engine {
class ControlButton;
}

// The game's own first login screen: one button logs in again with the account kept in the local
// records, the other asks the platform for a quick account and logs in with it. A confirmed login
// keeps the account and opens the enter-game layer; a refused one, or no stored account, opens
// the host's login view. Shown by the navigator on a login background; read from its layout file
// (kLayoutPath), which gives it no custom properties. Main thread only.
class LoginMainLayer : public AccountLayer {
public:
    static constexpr const char* kLayoutPath = "Layer/LoginScene_02.ccbi";
    static constexpr const char* kLayoutClass = "LoginMainLayer";

    static LoginMainLayer* create();

    // The stored account's token login; without a stored account the host's login view, nothing sent.
    void onAccountLoginPressed(engine::Ref* sender, unsigned int controlEvent);
    // The platform's quick login.
    void onQuickLoginPressed(engine::Ref* sender, unsigned int controlEvent);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    LoginMainLayer();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void onGameLoginResult(int result) override;

private:
    engine::Retained<engine::ControlButton> m_Login;
    engine::Retained<engine::ControlButton> m_QuickLogin;
};

// Reads the login choice layer with a fresh loader registered under its class name.
class LoginMainLayerLoader : public engine::CustomNodeLoader<LoginMainLayer, engine::LayerLoader> {
public:
    static LoginMainLayerLoader* loader();
    // The layer; null when the file does not read as one.
    static LoginMainLayer* load();
};
