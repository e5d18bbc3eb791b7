#include "Business/CustomerSymBLL/CustomerSymCheckBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymHowProObj.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/base/Array.h"
#include "engine/base/RetainedRow.h"
#include "engine/ui/Sprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "requestheader.pb.h"

namespace {

CustomerSymSceneManager* screens()
{
    return CustomerSymSceneManager::shareManager();
}

} // namespace

CustomerSymCheckBLL* CustomerSymCheckBLL::create()
{
    return engine::createAutoreleased<CustomerSymCheckBLL>();
}

CUITableView* CustomerSymCheckBLL::createSceneTableView(CUITableViewDataSource* dataSource,
                                                        CUITableViewDelegate* delegate, const engine::Node* frame) const
{
    // A new table fills bottom-up already.
    return CUITableView::createOverFrame(dataSource, delegate, frame, kCUIScrollViewDirectionVertical);
}

CUITableView* CustomerSymCheckBLL::createDescTableView(CUITableViewDataSource* dataSource,
                                                       CUITableViewDelegate* delegate, const engine::Node* frame) const
{
    return createSceneTableView(dataSource, delegate, frame);
}

CustomerServiceSystemEnum_EvaluateType CustomerSymCheckBLL::checkTouchType(CustomerServiceSystemEnum_EvaluateType current,
                                                                           const engine::Touch* touch,
                                                                           const CustomerSymHowProObj& widgets) const
{
    return CustomerSymShared::chosenOption(
        current, touch, widgets.m_Selected, engine::pointersOf(widgets.m_SelectedBG),
        {CustomerServiceSystemEnum_EvaluateType_SATISFACTION, CustomerServiceSystemEnum_EvaluateType_GENERAL,
         CustomerServiceSystemEnum_EvaluateType_NOTSATISFIED});
}

void CustomerSymCheckBLL::onExecuteHttpReceiveData(CustomerSYm_Check_Req_Type code, const ResponseHeader& header,
                                                   const std::string& content) const
{
    // The reload after a follow-up showed no overlay; the evaluation's waits for its own reply.
    if (code != CHECK_REQ_DESC_FROM_ADD && code != CHECK_REQ_HOW) ScenesManager::shareManage()->dimissLoading();
    if (code == CHECK_REQ_IS_BIND) {
        CustomerSymShared::answerBindState(header, content);
        return;
    }
    if (!CustomerSymShared::answers(RequestEnum_Command_CustomerService, header)) return;
    CustomerSymDataManager* service = CustomerSymShared::data();
    switch (code) {
    case CHECK_REQ_INDEX:
        if (!service->decodeGetCustomerSymCheckIndex(content)) break;
        screens()->showCustomerSymCheckScene(); // replaces the asking screen
        return;
    case CHECK_REQ_INDEX_ADD:
        answerFurtherPage(content, Paged::Questions);
        return;
    case CHECK_REQ_DESC:
    case CHECK_REQ_DESC_FROM_ADD:
        if (!service->decodeGetCustomerSymCheckDesc(content)) break;
        screens()->showCustomerSymDescScene(); // replaces the asking screen, may let this object go
        return;
    case CHECK_REQ_DESC_ADD:
        answerFurtherPage(content, Paged::Thread);
        return;
    case CHECK_REQ_ADD_ASK:
        if (!service->decodeGetCustomerSymAddAskResult(content)) break;
        screens()->sendDescFormAdd();
        return;
    case CHECK_REQ_HOW:
        ScenesManager::shareManage()->dimissLoading();
        if (service->decodeGetCustomerSymHowResult(content)) screens()->sendCustomerSymDescReq();
        // The server's words, on acceptance as on refusal.
        CustomerSymShared::toastReason();
        return;
    default: // the bind state, answered above
        return;
    }
    CustomerSymShared::toastReason();
}

void CustomerSymCheckBLL::answerFurtherPage(const std::string& content, Paged paged) const
{
    CustomerSymDataManager* service = CustomerSymShared::data();
    CustomerSymIndex* index = service->getCustomerSymIndexData();
    const bool thread = paged == Paged::Thread;
    engine::Array* records = thread ? index->descList : index->indexList;
    const std::size_t before = records->count();
    const bool read = thread ? service->decodeGetCustomerSymCheckDescAdd(content)
                             : service->decodeGetCustomerSymCheckIndexAdd(content);
    if (!read) {
        CustomerSymShared::toastReason();
        return;
    }
    if (thread) {
        screens()->setCheckDetailTableViewOffset(static_cast<int>(before));
    } else {
        screens()->setCheckTableViewOffset(static_cast<int>(before));
    }
    if (records->count() > before) ++(thread ? index->descPageNo : index->indexPageNo);
}
