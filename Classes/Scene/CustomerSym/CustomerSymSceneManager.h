#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

class CustomerSymAddAsk;
class CustomerSymCheck;
class CustomerSymCheckBLL;
class CustomerSymCheckDesc;
class CustomerSymHow;
class CustomerSymSubmit;

// The navigator of the customer-service screens: shows them as the game main scene's content
// (the follow-up box as a pop-up over the thread), remembers the ones shown so that reply
// results reach them only while they are on the stage, and owns the logic the list, thread,
// evaluation and follow-up screens share. Created on first use and kept for the process. Main
// thread only.
class CustomerSymSceneManager : public engine::Ref {
public:
    static CustomerSymSceneManager* shareManager();

    // Show operations. Each remembers the new screen before the old content leaves, so a leaving
    // screen of the same kind cannot forget its successor; a file that gives no screen of the
    // kind shows nothing and leaves none remembered. Every one but the follow-up box replaces
    // the content, which closes the pop-ups and with them an open follow-up box.
    void showCustomerSymSubmitScene();
    void showCustomerSymCheckScene();
    void showCustomerSymDescScene();
    void showCustomerSymHowScene();
    void showCustomerSymAddAskScene();

    CustomerSymSubmit* getCustomerSymSubmit() const { return m_Submit; }
    CustomerSymCheck* getCustomerSymCheck() const { return m_Check; }
    CustomerSymCheckDesc* getCustomerSymDesc() const { return m_Desc; }
    CustomerSymHow* getCustomerSymHow() const { return m_How; }
    CustomerSymAddAsk* getCustomerSymAddAsk() const { return m_AddAsk; }

    // Called by a leaving screen: forgotten only while it is still the one remembered.
    void setCustomerSymSubmitNULL(const CustomerSymSubmit* leaving);
    void setCustomerSymCheckNULL(const CustomerSymCheck* leaving);
    void setCustomerSymDescNULL(const CustomerSymCheckDesc* leaving);
    void setCustomerSymHowNULL(const CustomerSymHow* leaving);
    void setCustomerSymAddAskNULL(const CustomerSymAddAsk* leaving);

    // Relays to the screen shown; each does nothing while that screen is not open. The
    // submit's question box is emptied; the list or the thread keeps its rows in place after a
    // further page; the evaluation screen or the follow-up box reloads the thread on the next
    // frame, after the reply handler that asked has returned.
    void reSetCustomerSymSubmitInputBox();
    void setCheckTableViewOffset(int rowsBefore);
    void setCheckDetailTableViewOffset(int rowsBefore);
    void sendCustomerSymDescReq();
    void sendDescFormAdd();

    // The logic of the list, thread, evaluation and follow-up screens, made when none is held;
    // let go when the list leaves. It holds no state, so a new one serves as well.
    CustomerSymCheckBLL* getCustomerSymCheckBLL();
    void deleteCustomerSymCheckBLL();

private:
    CustomerSymSceneManager() = default;

    engine::Retained<CustomerSymCheckBLL> m_CheckBLL;
    // Borrowed: the scene graph owns the screens, which forget themselves when they leave.
    CustomerSymSubmit* m_Submit = nullptr;
    CustomerSymCheck* m_Check = nullptr;
    CustomerSymCheckDesc* m_Desc = nullptr;
    CustomerSymHow* m_How = nullptr;
    CustomerSymAddAsk* m_AddAsk = nullptr;
};
