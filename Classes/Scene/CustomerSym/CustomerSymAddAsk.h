#pragma once

#include "Business/CustomerSymBLL/CustomerSymCheckBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

namespace engine {
class ControlButton;
class Menu;
class NineSliceSprite;
} // namespace engine

// The follow-up box over the thread: the player asks again under the opened question, and an
// accepted follow-up reloads the thread, whose new screen closes the box. Shown by
// CustomerSymSceneManager as a pop-up. Main thread only.
class CustomerSymAddAsk : public SetPage, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Part/GM_Part02.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymAddAsk";

    static CustomerSymAddAsk* create();

    CUIEditBox* getInputBox() const { return m_EditBox; }

    // Send: the touch sound; an empty text, or no opened question, sends nothing; else the text
    // goes as a question under the opened one. (Close is the page's return.)
    void onSubmitButton(engine::Ref* sender, unsigned int controlEvent);
    // The next frame after an accepted follow-up: the thread's first page, without the overlay.
    void onSendCustomerSymDescReq(float dt);

    // Replies go to the shared logic (a thread page replaces the thread and closes this box); a
    // transport failure takes the overlay away and toasts its text, the box staying with its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the box is made on the first entry; the pop-up holds the reply slot while shown and
    // is forgotten by the navigator on leaving.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymAddAsk() : SetPage(Shown::AsSubLayer) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<engine::NineSliceSprite> m_InputBox;
    engine::Retained<engine::Menu> m_OnCloseMenu;
    engine::Retained<engine::ControlButton> m_OnSubmitButton;
    // A child of the box once made.
    CUIEditBox* m_EditBox = nullptr;
    CustomerSYm_Check_Req_Type m_Pending = CHECK_REQ_ADD_ASK;
};

// Reads the follow-up box with a fresh loader registered under its class name.
class CustomerSymAddAskLoader : public engine::CustomNodeLoader<CustomerSymAddAsk, engine::LayerLoader> {
public:
    static CustomerSymAddAskLoader* loader();
    // The box; null when the file does not read as one.
    static CustomerSymAddAsk* load();
};
