#pragma once

#include "Scene/Friend/FriendInputBox.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class CliqueHomeScene;

// The guild's one-line text box: an officer types the guild's new announcement and confirm sends
// it; after the reply the box closes and the home below shows the new text, or the server's reason.
// A touch outside closes it unsent. Opened over the home by the navigator; main thread only.
class CliqueInputBox : public FriendInputBox {
public:
    static constexpr const char* kLayoutPath = "Layer/ShuRuKuang";
    static constexpr const char* kLayoutClass = "SignatureChange";
    // What the box changes.
    enum Mode : int { kAnnouncement = 0 };

    static CliqueInputBox* create();

    // The home whose announcement the box changes (borrowed: replacing the home closes every
    // pop-up first); the box is then in announcement mode.
    void setHomeScene(CliqueHomeScene* home);
    int getMode() const { return m_Mode; }

    // Confirm, with the touch sound: an empty text closes the box (this is freed at the end of
    // the frame), another is sent.
    void onConfirmButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Any reply closes the box (this is freed at the end of the frame).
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

    CliqueHomeScene* m_HomeScene = nullptr;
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
