#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
} // namespace engine

// The one-button message box: a title, a message and a confirm button over the running scene.
// The button plays the touch sound, runs the follow-up action of the box's type and closes the
// box through the navigator. Read from its layout file (kLayoutPath); main thread only.
class WindowsTips : public SubLayer, public engine::LayoutBound, public engine::LayoutNodeLoadedListener {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Layer/Common/TongYongTiShi.ccbi";
    static constexpr const char* kLayoutClass = "WindowsTips";

    // Follow-up types of the confirm button.
    enum : int {
        // The pop-up beneath asks its screen for fresh data (MainRequestTarget).
        kTypeMainRequest = 0,
        // The application update: the target downloads the package.
        kTypeUpdateDownload = 1,
        kTypeNone = 2,
        // The god-head upgrade after its preview: the sure action sends it.
        kTypeGodHeadUpgrade = 3,
        // Back to the host's channel login view (the server no longer knows the session).
        kTypeChannelLogin = 4,
    };

    static WindowsTips* create();
    // A box with the text over the running scene, as a pop-up of the navigator; null when the
    // box does not load. A null text shows an empty box.
    static WindowsTips* showMessageBox(const char* text);
    // A failed request's box: its text, or the network time-out text when it brings none.
    static WindowsTips* showErrorBox(const char* text);
    // A failed request: the loading overlay goes and its error box shows.
    static void showRequestError(const char* text);
    // A failed request's text as it came: the loading overlay goes and a box shows the text, or
    // `fallback` (an empty box unless given) when there is none.
    static void showTextAfterLoading(const char* text, const char* fallback = "");
    // What a screen does with a failed request: the loading overlay goes and the text is shown;
    // a null text (a resource pack is needed) shows nothing, the connection has asked already.
    static void showFailure(const char* text);

    // Content
    virtual void setMessage(std::string text);
    // The whole image becomes the box's background; the title moves to its top edge.
    virtual void setBackGround(const char* path);
    // The image becomes the button's background when normal, highlighted and disabled.
    virtual void setBtnBackGround(const char* path);
    void setType(int type) { m_Type = type; }
    int getType() const { return m_Type; }
    // The screen the follow-up action acts on, retained while the box lives.
    void setTarget(engine::Ref* target) { m_Target = target; }
    // What the god-head upgrade type runs on sure; the screen that gives it makes it harmless
    // once it has gone.
    void setSureAction(std::function<void()> action) { m_SureAction = std::move(action); }

    // Confirm: the touch sound, the follow-up action, then the box closes (this is freed at the
    // end of the frame).
    virtual void onSurePressed(engine::Ref* sender, unsigned int controlEvent);

    // The confirm button goes three priorities ahead of the box.
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;
    // The message is cleared and wraps within 300 x 81, centred.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Widgets, for tests and callers that style the box.
    engine::Label* getTitle() const { return m_Title; }
    engine::Label* getMessageLabel() const { return m_GiftResult; }
    engine::ControlButton* getSureButton() const { return m_ButtonSure; }
    engine::NineSliceSprite* getBackground() const { return m_BG; }

protected:
    WindowsTips() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    int m_Type = kTypeNone;
    engine::Retained<engine::Ref> m_Target;
    std::function<void()> m_SureAction;
    engine::Retained<engine::NineSliceSprite> m_BG;
    engine::Retained<engine::Label> m_GiftResult;
    engine::Retained<engine::Label> m_Title;
    engine::Retained<engine::ControlButton> m_ButtonSure;
};

// Reads the message box with a fresh loader registered under its class name.
class WindowsTipsNodeLoader : public engine::CustomNodeLoader<WindowsTips, engine::LayerLoader> {
public:
    static WindowsTipsNodeLoader* loader();
    // The box; null when the file does not read as one.
    static WindowsTips* load();
};
