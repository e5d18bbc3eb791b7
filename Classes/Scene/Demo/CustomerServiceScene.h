#pragma once

#if GAME_DEVELOPER_TOOLS

#include "Net/HttpDelegate.h"

#include "engine/scene/Scene.h"

class CUIEditBox;

namespace engine {
class ControlButton;
}

// The support agent's login, built in code: the player's user id and the agent's own account
// and password (prefilled from the developer settings, empty by default) are sent as an agent
// login; the server's answer is stored as the local account record and the logged-in screen goes
// on as that player. Skip starts the normal login road. Developer builds only; shown by the
// navigator. Main thread only.
class CustomerServiceScene : public engine::Scene, public HttpDelegate {
public:
    static CustomerServiceScene* create();
    bool init() override;

    CUIEditBox* getUserIdBox() const { return m_userIdBox; }
    CUIEditBox* getAccountBox() const { return m_accountBox; }
    CUIEditBox* getPasswordBox() const { return m_passwordBox; }
    engine::ControlButton* getSureButton() const { return m_sureButton; }
    engine::ControlButton* getCancelButton() const { return m_cancelButton; }

    // Buttons. Sure names the first empty box in the host's message box and sends nothing, else
    // sends the agent login; Skip shows the splash (this scene is replaced).
    void onSurePressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelPressed(engine::Ref* sender, unsigned int controlEvent);

    // Replies: only a decoded login answer counts; a refusal toasts its reason, an accepted one
    // stores the record and shows the logged-in screen (this scene is replaced). A transport
    // failure toasts its text, or the network time-out text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives back the reply slot.
    void onExit() override;

protected:
    CustomerServiceScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A box at the end of its label, on the scene above the backdrop.
    CUIEditBox* addBox(const engine::Point& labelEnd);
    engine::ControlButton* addButton(engine::Node* parent, const char* title, const engine::Point& place,
                                     void (CustomerServiceScene::*handler)(engine::Ref*, unsigned int));

    // Children of the scene or of its backdrop.
    CUIEditBox* m_userIdBox = nullptr;
    CUIEditBox* m_accountBox = nullptr;
    CUIEditBox* m_passwordBox = nullptr;
    engine::ControlButton* m_sureButton = nullptr;
    engine::ControlButton* m_cancelButton = nullptr;
};

#endif
