#pragma once

#include "Scene/Friend/FriendInputBox.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class CliqueDeclarationPart;
class CliqueHomeScene;

// The guild's one-line text box: an officer types the guild's new announcement or declaration and
// confirm sends it; after the reply the box closes and the screen below shows the new text, or the
// server's reason. A touch outside closes it unsent. Opened over the home or the declaration
// panel by the navigator; main thread only.
class CliqueInputBox : public FriendInputBox {
public:
    static constexpr const char* kLayoutPath = "Layer/ShuRuKuang";
    static constexpr const char* kLayoutClass = "SignatureChange";
    // What the box changes.
    enum Mode : int { kAnnouncement = 0, kDeclaration = 1 };

    static CliqueInputBox* create();

    // The home whose announcement the box changes (borrowed: replacing the home closes every
    // pop-up first); the box is then in announcement mode.
    void setHomeScene(CliqueHomeScene* home);
    // The declaration panel the box changes (borrowed likewise); the box is then in declaration
    // mode.
    void setDeclarationPart(CliqueDeclarationPart* part);
    int getMode() const { return m_Mode; }

    // Confirm, with the touch sound: an empty text closes the box (this is freed at the end of
    // the frame), another is sent.
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Any reply closes the box (this is freed at the end of the frame). An accepted declaration
    // is kept in the player's guild record too.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: the hint of the mode; the text table is held while the box is shown.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueInputBox();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::ControlButton* button() const override;

private:
    void close();
    void showDeclarationReply(const std::string& content);

    CliqueHomeScene* m_HomeScene = nullptr;
    CliqueDeclarationPart* m_DeclarationPart = nullptr;
    int m_Mode = kAnnouncement;
    bool m_LoadedTexts = false;
    engine::Retained<engine::ControlButton> m_Confirm;
};

class CliqueInputBoxLoader : public engine::CustomNodeLoader<CliqueInputBox, engine::LayerLoader> {
public:
    static CliqueInputBoxLoader* loader();
    // A new box; null when the file does not read as one.
    static CliqueInputBox* load();
};
