#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"

namespace engine {
class ControlButton;
class Menu;
class MenuItemImage;
} // namespace engine

// What the arena's two sending dialogs share: a child of the arena screen with sure, cancel and
// close, whose sure sends one arena request on the arena's behalf (its reply goes to the arena)
// and closes at once; cancel and close only close. Under another parent sure only closes too.
// Main thread only.
class ArenaRequestTips : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    // Handlers; each removes the dialog from its parent (this lives on until the end of the frame).
    // Sure plays the touch sound, the others the return sound.
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onCancelButtonPressed(engine::Ref* sender, unsigned int controlEvent);
    void onClosePressed(engine::Ref* sender);

    // The dialog asks nothing for itself: a reply reaching it is ignored, an error keeps the
    // default (nothing).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: entering pops the dialog up over its backdrop; leaving gives back the reply slot; the
    // close menu and both buttons go one priority ahead.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

protected:
    // `requestType` is the ArenaEnum.ArenaRequestType sure sends.
    explicit ArenaRequestTips(int requestType) : m_RequestType(requestType) {}

    // The four shared members and three handlers, for a subclass's table to go on from.
    template <class T>
    static engine::LayoutBindings<T> sharedBindings()
    {
        return engine::LayoutBindings<T>()
            .template member<engine::Menu>("m_CloseMenu", &T::m_CloseMenu)
            .template member<engine::MenuItemImage>("m_CloseItem", &T::m_CloseItem)
            .template member<engine::ControlButton>("m_SureButton", &T::m_SureButton)
            .template member<engine::ControlButton>("m_CancelButton", &T::m_CancelButton)
            .menu("onClosePressed", &T::onClosePressed)
            .control("onSureButtonPressed", &T::onSureButtonPressed)
            .control("onCancelButtonPressed", &T::onCancelButtonPressed);
    }

    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::ControlButton> m_CancelButton;

private:
    void closeWithReturnSound();

    int m_RequestType;
};
