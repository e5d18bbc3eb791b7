#pragma once

#include "Business/CustomerSymBLL/CustomerSymCheckBLL.h"
#include "Net/HttpDelegate.h"
#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

#include <string>

struct CustomerSymHowProObj;
enum CustomerServiceSystemEnum_EvaluateType : int;

// The evaluation of the opened question, shown in place of the thread: the player picks one of
// three verdicts and sends it; an accepted one toasts the server's words and reloads the thread,
// whose new screen replaces this one. Back shows the stored thread again. Shown by
// CustomerSymSceneManager. Main thread only.
class CustomerSymHow : public SetPage, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/GM_04.ccbi";
    static constexpr const char* kLayoutClass = "CustomerSymHow";

    static CustomerSymHow* create();
    bool init() override;

    CustomerServiceSystemEnum_EvaluateType getEvaluateType() const { return m_Verdict; }

    // Handlers. Close shows the stored thread without a request (replacing this screen); send
    // evaluates the opened question with the chosen verdict, nothing without one.
    void onCloseMenu(engine::Ref* sender);
    void onSubmitButton(engine::Ref* sender, unsigned int controlEvent);
    // The next frame after an accepted evaluation: the thread's first page, without the overlay.
    void sendCustomerSymDescReq(float dt);

    // Where a touch inside the screen ends may choose the verdict.
    void onTouchUp(engine::Touch* touch) override;

    // Replies go to the shared logic (a thread page replaces this screen); a transport failure
    // takes the overlay away and toasts its text.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the screen holds the reply slot while shown and is forgotten by the navigator on
    // leaving.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CustomerSymHow();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<CustomerSymHowProObj> m_Widgets;
    // Whatever the layout marks at first.
    CustomerServiceSystemEnum_EvaluateType m_Verdict;
    CustomerSYm_Check_Req_Type m_Pending = CHECK_REQ_HOW;
};

// Reads the evaluation screen with a fresh loader registered under its class name.
class CustomerSymHowLoader : public engine::CustomNodeLoader<CustomerSymHow, engine::LayerLoader> {
public:
    static CustomerSymHowLoader* loader();
    // The screen; null when the file does not read as one.
    static CustomerSymHow* load();
};
