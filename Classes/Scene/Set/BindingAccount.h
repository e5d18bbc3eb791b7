#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

#include <map>
#include <string>

// The pop-up in which a player whose account is not bound yet names an account and a password
// to bind it to: the platform service's binding request, then on its answer a fresh settings
// screen, which closes this pop-up. Opened by SetScene::intoAccountBinding over the settings
// screen. Its messages are its layout file's text properties. Main thread only.
class BindingAccount : public SetPage, public engine::LayoutMemberAssigner, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiSheZhiPart_02.ccbi";
    static constexpr const char* kLayoutClass = "BindingAccount";

    static BindingAccount* create();

    // Binding: the touch sound; an empty name or password, or a confirmation that differs from
    // the password, is told and nothing is sent; else the overlay shows and the request goes.
    void onBindingPressed(engine::Ref* sender, unsigned int controlEvent);
    // A one-button message box with the text over the running scene.
    void showTips(const char* text);

    // Only the platform service's reply is the answer. Bound: both bound flags are set and the
    // account record is kept under the new name; refused: its reason is toasted. Every answer
    // then shows a fresh settings screen (this is freed at the end of the frame). A failure only
    // takes the overlay away: the pop-up stays with its entries.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: shows the player's current account and holds the reply slot while shown.
    void onEnter() override;
    void onExit() override;

    // Layout: the five texts are kept, any other property is refused; the three boxes are made
    // once the file is read.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUIEditBox* getAccountBox() const { return m_AccountBox; }
    CUIEditBox* getPasswordBox() const { return m_PasswordBox; }
    CUIEditBox* getPassConfirmBox() const { return m_PassConfirmBox; }
    // A text property of the file; "" when it gave none.
    const std::string& textProperty(const std::string& name) const;

protected:
    BindingAccount() : SetPage(Shown::AsSubLayer) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    // The entries' first fault's text property, or null when they may be sent.
    const char* entryFault(const std::string& account, const std::string& password,
                           const std::string& confirmation) const;
    // The platform answered yes: the player is bound and the record names the new account.
    void keepBinding();

    engine::Retained<engine::Label> m_CurrentAccount;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::NineSliceSprite> m_Account;
    engine::Retained<engine::NineSliceSprite> m_Password;
    engine::Retained<engine::NineSliceSprite> m_PassConfirm;
    engine::Retained<engine::ControlButton> m_Binding;
    std::map<std::string, std::string> m_Texts;
    // Children of the pop-up, made once the layout is read.
    CUIEditBox* m_AccountBox = nullptr;
    CUIEditBox* m_PasswordBox = nullptr;
    CUIEditBox* m_PassConfirmBox = nullptr;
};

// Reads the binding pop-up with a fresh loader registered under its class name.
class BindingAccountLoader : public engine::CustomNodeLoader<BindingAccount, engine::LayerLoader> {
public:
    static BindingAccountLoader* loader();
    // The pop-up; null when the file does not read as one.
    static BindingAccount* load();
};
