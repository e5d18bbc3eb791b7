#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

namespace engine {
class ControlSlider;
class Touch;
} // namespace engine

class YesNoBox;

// The settings screen, the game main scene's content: the effects and music volumes on two
// sliders (kept in the local records when the screen leaves), the stored account with its
// binding entry while the account is not bound, the customer-service contact, and entries whose
// functions are not open. It sends nothing; it holds the reply slot only so that no reply meant
// for a screen gone reaches it. Opened by the more menu and after every binding answer. Main
// thread only.
class SetScene : public engine::Layer,
                 public engine::LayoutBound,
                 public engine::LayoutNodeLoadedListener,
                 public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/YouXiSheZhi_01.ccbi";
    static constexpr const char* kLayoutClass = "SetScene";

    static SetScene* create();

    // Sliders. Without the full sound pack a change offers its download (one box at a time) and
    // changes no volume; with it the engine's volume follows at once.
    void soundChanged(engine::Ref* sender, unsigned int controlEvent);
    void musicChanged(engine::Ref* sender, unsigned int controlEvent);

    // Pop-ups and pages: the binding and microblog pop-ups over the running scene; the
    // customer-service, help and suggestion pages as children of this screen.
    void intoAccountBinding();
    void intoMicroBlogBinding();
    void showGM();
    void showHelps();
    void showSuggest();

    // Handlers. Binding: the touch sound, then a bound player is told so and anyone else gets the
    // binding pop-up; the microblog, activity, help and suggestion entries toast that the function
    // is not open; customer service shows the ticket submit screen and return the more menu (both
    // replace this screen, which is freed at the end of the frame).
    void onBindingAccountPressed(engine::Ref* sender, unsigned int controlEvent);
    void onGMPressed(engine::Ref* sender, unsigned int controlEvent);
    void onBindingMicroBlogPressed(engine::Ref* sender, unsigned int controlEvent);
    void onActivityPressed(engine::Ref* sender, unsigned int controlEvent);
    void onHelpPressed(engine::Ref* sender, unsigned int controlEvent);
    void onSuggestPressed(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenuItemPressed(engine::Ref* sender);

    // Replies: the screen asks nothing, so nothing is done.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: every one is claimed and none swallowed; one that begins on the contact icon
    // shows the host's message box.
    bool touchBegan(engine::Touch* touch) override;

    // Stage: entering shows a pending login reason once, the contact, the stored account and the
    // binding entry, and reads the stored volumes; leaving stores the volumes.
    void onEnter() override;
    void onExit() override;

    // Layout binding; the sliders are made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    engine::ControlSlider* getSoundSlider() const { return m_SoundSlider; }
    engine::ControlSlider* getMusicSlider() const { return m_MusicSlider; }
    double getSoundVolume() const { return m_SoundVolume; }
    double getMusicVolume() const { return m_MusicVolume; }

protected:
    SetScene() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A slider at the picture's place from 0 to 1 showing the volume, calling `changed`.
    engine::ControlSlider* addVolumeSlider(const engine::Sprite* place, double volume,
                                           engine::ControlSelector changed);
    // True when the full sound pack is here; else its download is offered, unless it is already.
    bool haveFullSound();
    void toastText(const char* key);
    void showContact();
    void showStoredAccount();

    engine::Retained<engine::ControlButton> m_GM;
    engine::Retained<engine::ControlButton> m_Help;
    engine::Retained<engine::ControlButton> m_Suggest;
    engine::Retained<engine::ControlButton> m_Activity;
    engine::Retained<engine::ControlButton> m_BindingMicroBlog;
    engine::Retained<engine::ControlButton> m_BindingAccount;
    engine::Retained<engine::ControlButton> m_OnChangeAccountButton;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::Sprite> m_ReturnSprite;
    engine::Retained<engine::Sprite> m_SoundOpenBG;
    engine::Retained<engine::Sprite> m_MusicOpenBG;
    engine::Retained<engine::Sprite> m_ContactIcon;
    engine::Retained<engine::Label> m_CurrentAccountTips;
    engine::Retained<engine::Label> m_CurrentAccount;
    engine::Retained<engine::Label> m_ContactName;
    engine::Retained<engine::Label> m_OtherContactName;
    // Children of the screen, made once the layout is read.
    engine::ControlSlider* m_SoundSlider = nullptr;
    engine::ControlSlider* m_MusicSlider = nullptr;
    // The download offer shown last; a new one waits until it has closed.
    engine::Retained<YesNoBox> m_DownloadBox;
    double m_SoundVolume = 0.0;
    double m_MusicVolume = 0.0;
};

// Reads the settings screen with a fresh loader registered under its class name.
class SetSceneLoader : public engine::CustomNodeLoader<SetScene, engine::LayerLoader> {
public:
    static SetSceneLoader* loader();
    // The screen; null when the file does not read as one.
    static SetScene* load();
};
