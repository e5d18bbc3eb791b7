#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/SubLayer.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/WidgetKinds.h"

#include <string>

// The player's own arena details as one block of text, with a close item and a confirm button
// that both take it away. The arena adds it as its own child under a tag it also gives as the
// removal tag; it asks the server nothing. Main thread only.
class MainRoleDetails : public SubLayer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/mainRoleDetails";
    static constexpr const char* kLayoutClass = "MainRoleDetails";

    static MainRoleDetails* create();

    // Set by the opener before the dialog enters.
    void setContentText(const std::string& text);
    // The tag the opener added the dialog under; 0 until it sets one.
    void setRemovalTag(int tag) { m_RemovalTag = tag; }
    int getRemovalTag() const { return m_RemovalTag; }

    // Handlers: both remove the parent's child with the removal tag, with no sound (this lives on
    // until the end of the frame).
    void onClosePressed(engine::Ref* sender);
    void onSureButtonPressed(engine::Ref* sender, unsigned int controlEvent);

    // Every reply is ignored; an error keeps the default (nothing).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;

    // Stage: entering pops the dialog up over its backdrop; leaving gives back the reply slot; the
    // close menu and the confirm button go one priority ahead.
    void onEnter() override;
    void onExit() override;
    void onSubItemsPriorityUpdate(float dt) override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MainRoleDetails() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void close();

    int m_RemovalTag = 0;
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::ControlButton> m_SureButton;
    engine::Retained<engine::Label> m_Content;
};

class MainRoleDetailsLoader : public engine::CustomNodeLoader<MainRoleDetails, engine::LayerLoader> {
public:
    static MainRoleDetailsLoader* loader();
    // The dialog; null when the file does not read as one.
    static MainRoleDetails* load();
};
