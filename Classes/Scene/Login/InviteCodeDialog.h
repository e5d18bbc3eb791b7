#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <string>

namespace engine {
class ControlButton;
}

class CUIEditBox;

// The modal pop-up in which a player whose account is not yet verified enters an invite code.
// A code the login service accepts closes it for a player without a role, or opens a fresh
// enter-game layer for one with a role; its back button, for a player without a code the service
// takes, opens a fresh enter-game layer too, where he can change account or zone. Opened by the
// enter-game layer's Enter and by role creation; read from its layout file (kLayoutPath); main
// thread only.
class InviteCodeDialog : public SubLayer,
                         public engine::LayoutBound,
                         public engine::LayoutNodeLoadedListener,
                         public HttpDelegate {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/LoginScene_10.ccbi";
    static constexpr const char* kLayoutClass = "InviteCodeDialog";

    static InviteCodeDialog* create();

    // OK: the touch sound; an empty code does nothing, else the code goes as typed.
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    // Back: the touch sound, and the enter-game layer again; nothing is sent.
    void onBackPressed(engine::Ref* sender, unsigned int controlEvent);
    // The OK and back buttons and the code box go three priorities ahead of the pop-up.
    void onSubItemsPriorityUpdate(float dt) override;

    // Replies: only the login service's answer is read; a refusal says so in a message box and
    // keeps the dialog. A failure shows its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the reply slot is held while on stage.
    void onEnter() override;
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    // Builds the code box and the back button once the layout is read.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUIEditBox* getCodeBox() const { return m_codeBox; }
    engine::ControlButton* getBackButton() const { return m_backButton; }

protected:
    InviteCodeDialog() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void addBackButton();

    engine::Retained<engine::ControlButton> m_ButtonSure;
    // A child of the dialog, made once the layout is read.
    CUIEditBox* m_codeBox = nullptr;
    // A child of the dialog beside OK, made once the layout is read.
    engine::ControlButton* m_backButton = nullptr;
};

// Reads the invite code dialog with a fresh loader registered under its class name.
class InviteCodeDialogNodeLoader : public engine::CustomNodeLoader<InviteCodeDialog, engine::LayerLoader> {
public:
    static InviteCodeDialogNodeLoader* loader();
    // The dialog; null when the file does not read as one.
    static InviteCodeDialog* load();
};
