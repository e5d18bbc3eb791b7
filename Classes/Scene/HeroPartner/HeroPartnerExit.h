#pragma once

#include "Scene/CommonItem/SubLayer.h"

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/ui/WidgetKinds.h"

class HeroPartner;

// The dismissal dialog over the partner screen: the selected partner's head, quality frame,
// career, level, combat power and how it joined; confirming sends the dismissal and, once the
// server accepts it, the partner leaves the list and the partner screen opens on the first
// partner. The own role cannot leave. Opened by the partner screen's dismissal button. Main
// thread only.
class HeroPartnerExit : public SubLayer,
                        public engine::LayoutBound,
                        public engine::LayoutMemberAssigner,
                        public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/HuoBan_10.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerExit";
    static constexpr const char* kFromInvitationKey = "HeroPartner_Exit_From_Invitation";
    static constexpr const char* kFromCardKey = "HeroPartner_Exit_From_Card";

    static HeroPartnerExit* create();

    // Writes the dialog for the partner screen's selection; nothing outside the list.
    void updateMessage();

    // Handlers. Close removes the dialog (this is freed at the end of the frame).
    void onCloseMenu(engine::Ref* sender);
    void onExitButton(engine::Ref* sender, unsigned int controlEvent);

    // The dismissal's reply: accepted, the partner screen is opened anew, which closes this
    // dialog; refused, the decoder's message box shows and the dialog stays. An error toasts.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: filled and popped in on entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    // Layout binding; custom properties are accepted and ignored.
    const engine::LayoutBindingTable& layoutBindings() const override;
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;

    // The quality frame's picture, null for a quality outside ONE_STAR 0 to FIVE_STAR 4.
    static const char* qualityPicture(int quality);

protected:
    HeroPartnerExit() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HeroPartner* selectedPartner() const;

    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Sprite> m_HeroQuality;
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_Carrer;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnExitButton;
};

// Reads the dismissal dialog with a fresh loader registered under its class name.
class HeroPartnerExitLoader : public engine::CustomNodeLoader<HeroPartnerExit, engine::LayerLoader> {
public:
    static HeroPartnerExitLoader* loader();
    // The dialog; null when the file does not read as one.
    static HeroPartnerExit* load();
};
