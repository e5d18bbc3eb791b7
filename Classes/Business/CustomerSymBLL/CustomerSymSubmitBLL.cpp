#include "Business/CustomerSymBLL/CustomerSymSubmitBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Business/CustomerSymBLL/CustomerSymSubmitProObj.h"
#include "Data/CustomerSymDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/RetainedRow.h"
#include "engine/ui/NineSliceSprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "requestheader.pb.h"

CustomerSymSubmitBLL* CustomerSymSubmitBLL::create()
{
    return engine::createAutoreleased<CustomerSymSubmitBLL>();
}

CUIEditBox* CustomerSymSubmitBLL::createCUIEditBox(const engine::NineSliceSprite* frame) const
{
    return CustomerSymShared::createQuestionBox(frame, kEditBoxInputModeAny);
}

CustomerServiceSystemEnum_QuestionType CustomerSymSubmitBLL::checkTouchType(CustomerServiceSystemEnum_QuestionType current,
                                                                           const engine::Touch* touch,
                                                                           const CustomerSymSubmitProObj& widgets) const
{
    return CustomerSymShared::chosenOption(
        current, touch, widgets.m_Selected, engine::pointersOf(widgets.m_SelectedBG),
        {CustomerServiceSystemEnum_QuestionType_RECHARGE, CustomerServiceSystemEnum_QuestionType_LOSE,
         CustomerServiceSystemEnum_QuestionType_OTHER});
}

void CustomerSymSubmitBLL::onExecuteHttpReceiveData(CustomerSym_Submit_Req_Type code, const ResponseHeader& header,
                                                    const std::string& content) const
{
    ScenesManager::shareManage()->dimissLoading();
    if (code == SUBMIT_REQ_IS_BIND) {
        CustomerSymShared::answerBindState(header, content);
        return;
    }
    if (!CustomerSymShared::answers(RequestEnum_Command_CustomerService, header)) return;
    CustomerSymDataManager* service = CustomerSymShared::data();
    if (code == SUBMIT_REQ_INDEX) {
        if (service->decodeGetCustomerSymCheckIndex(content)) {
            CustomerSymSceneManager::shareManager()->showCustomerSymCheckScene(); // replaces the submit screen
        } else {
            CustomerSymShared::toastReason();
        }
        return;
    }
    const bool accepted = service->decodeGetCustomerSymSubmitResult(content);
    if (!accepted) {
        CustomerSymShared::toastReason();
        return;
    }
    CustomerSymSceneManager::shareManager()->reSetCustomerSymSubmitInputBox();
    // A reply without a reason has nothing to tell.
    const std::string reason = service->getErrorMessage();
    if (!reason.empty()) WindowsTips::showMessageBox(reason.c_str());
}
