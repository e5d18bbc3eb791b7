/*
 * Sends a follow-up typed into a pop-up, then asks for the refreshed thread. Each request stores
 * its kind in m_Pending before it goes out through CustomerSymShared, and the reply handler passes
 * that kind on with the content, so the shared logic knows how to read it. The opened question is
 * looked up anew for each request and not kept. The box is registered with the connector from
 * onEnter to onExit.
 */
#include "Scene/CustomerSym/CustomerSymAddAsk.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "responseheader.pb.h"

CustomerSymAddAsk* CustomerSymAddAsk::create()
{
    return engine::createAutoreleased<CustomerSymAddAsk>();
}

void CustomerSymAddAsk::onSubmitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string text = m_EditBox ? m_EditBox->getText() : "";
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    // A missing edit box reads as empty text and ends here too. The test comes before showLoading
    // because without a request no reply would come to take the overlay away.
    if (text.empty() || !question) return;
    ScenesManager::shareManage()->showLoading("");
    m_Pending = CHECK_REQ_ADD_ASK;
    // The question type is fixed here and not taken from the opened question; the id is what ties
    // the follow-up to its thread.
    CustomerSymShared::sendQuestion(this, CustomerServiceSystemEnum_QuestionType_RECHARGE, question->id, text);
}

void CustomerSymAddAsk::onSendCustomerSymDescReq(float)
{
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    if (!question) return;
    // Replaces CHECK_REQ_ADD_ASK, so the coming reply is read as a thread page and not as the
    // answer to the follow-up.
    m_Pending = CHECK_REQ_DESC_FROM_ADD;
    CustomerSymShared::sendThread(this, question->id, 1);
}

void CustomerSymAddAsk::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::Retained<CustomerSymCheckBLL> logic;
    logic = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL();
    logic->onExecuteHttpReceiveData(m_Pending, header, content); // a thread page closes this box
}

void CustomerSymAddAsk::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CustomerSymAddAsk::onEnter()
{
    // On a later entry the child made before is reused. If making it fails, the pointer stays
    // null, Send does nothing, and the next entry tries again.
    if (!m_EditBox) {
        m_EditBox = CustomerSymShared::createQuestionBox(m_InputBox, kEditBoxInputModeSingleLine);
        if (m_EditBox) addChild(m_EditBox);
    }
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    SetPage::onEnter();
}

void CustomerSymAddAsk::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    CustomerSymSceneManager::shareManager()->setCustomerSymAddAskNULL(this);
    SetPage::onExit();
}

std::vector<engine::TouchDelegate*> CustomerSymAddAsk::raisedItems() const
{
    // The edit box is not a layout member: its entry is null until onEnter has made it.
    return {m_OnCloseMenu.get(), m_OnSubmitButton.get(), m_EditBox};
}

const engine::LayoutBindingTable& CustomerSymAddAsk::layoutBindings() const
{
    using T = CustomerSymAddAsk;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_InputBox", &T::m_InputBox)
                                  .member("m_OnCloseMenu", &T::m_OnCloseMenu)
                                  .member("m_OnSubmitButton", &T::m_OnSubmitButton)
                                  .menu("onCloseMenu", &T::onReturnMenuItemPressed)
                                  .control("onSubmitButton", &T::onSubmitButton);
    return table;
}

CustomerSymAddAskLoader* CustomerSymAddAskLoader::loader()
{
    return engine::createAutoreleased<CustomerSymAddAskLoader>();
}

CustomerSymAddAsk* CustomerSymAddAskLoader::load()
{
    return LayoutLoader::load<CustomerSymAddAsk>(loader());
}
