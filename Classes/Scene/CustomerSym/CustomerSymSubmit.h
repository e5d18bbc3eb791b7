#pragma once

#include "Business/CustomerSymBLL/CustomerSymSubmitBLL.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CUIEditBox;
struct CustomerSymSubmitProObj;
enum CustomerServiceSystemEnum_QuestionType : int;

namespace engine {
class Touch;
}

// The customer-service submit screen, the game main scene's content: the player picks the
// question's type, types it and sends it as a new ticket; close asks for the account's bind
// state and returns to the settings screen. Shown by CustomerSymSceneManager. Main thread only.
class CustomerSymSubmit : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GM_01.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymSubmit";

    static CustomerSymSubmit* create();
    bool init() override;

    // Empties the question box, when there is one.
    void reSetInputBox();
    CUIEditBox* getInputBox() const { return m_InputBox; }
    CustomerServiceSystemEnum_QuestionType getQuestionType() const { return m_QuestionType; }

    // Handlers. The submit tab only shows itself chosen; my questions asks for the first list
    // page, whose answer replaces this screen with the list; close asks for the bind state, whose
    // answer replaces this screen with the settings; send checks the text's length in bytes and
    // sends the question with the chosen type.
    void onSubmitMenu(engine::Ref* sender);
    void onCheckMenu(engine::Ref* sender);
    void onCloseMenu(engine::Ref* sender);
    void onSubmitButton(engine::Ref* sender, unsigned int controlEvent);

    // Replies: read by the code of the last request (may replace this screen); a transport
    // failure takes the overlay away and toasts its text, keeping the text and the type.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: one beginning on the screen is claimed, none swallowed; where it ends may choose
    // the type.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Stage: the question box is made on the first entry; the screen holds the reply slot while
    // on the stage and is forgotten by the navigator on leaving.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymSubmit();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void toastText(const char* key);

    engine::Retained<CustomerSymSubmitProObj> m_Widgets;
    engine::Retained<CustomerSymSubmitBLL> m_Logic;
    // A child of the screen once made.
    CUIEditBox* m_InputBox = nullptr;
    CustomerServiceSystemEnum_QuestionType m_QuestionType;
    CustomerSym_Submit_Req_Type m_Pending = SUBMIT_REQ_SUBMIT;
};

// Reads the submit screen with a fresh loader registered under its class name.
class CustomerSymSubmitLoader : public engine::CustomNodeLoader<CustomerSymSubmit, engine::LayerLoader> {
public:
    static CustomerSymSubmitLoader* loader();
    // The screen; null when the file does not read as one.
    static CustomerSymSubmit* load();
};
