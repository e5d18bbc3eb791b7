#pragma once

#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/ui/WidgetKinds.h"

// The suggestion page: a box for the player's suggestion and a send button that only plays the
// touch sound, for no request carries suggestions. A page added to the settings screen by
// SetScene::showSuggest, gone with that screen. Main thread only.
class ProposalSend : public SetPage {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiSheZhiPart_03.ccbi";
    static constexpr const char* kLayoutClass = "ProposalSend";

    static ProposalSend* create();

    // Send: the touch sound only; the box keeps what was typed.
    void onSendPressed(engine::Ref* sender, unsigned int controlEvent);

    // Layout binding; the message box is made once the file is read, over the message frame.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUIEditBox* getMsgEditBox() const { return m_MsgEditBox; }

protected:
    ProposalSend() : SetPage(Shown::AsChild) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::NineSliceSprite> m_MsgBG;
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
    engine::Retained<engine::ControlButton> m_Send;
    // A child of the page, made once the layout is read.
    CUIEditBox* m_MsgEditBox = nullptr;
};

// Reads the suggestion page with a fresh loader registered under its class name.
class ProposalSendLoader : public engine::CustomNodeLoader<ProposalSend, engine::LayerLoader> {
public:
    static ProposalSendLoader* loader();
    // The page; null when the file does not read as one.
    static ProposalSend* load();
};
