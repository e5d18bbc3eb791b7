/*
 * Lets the player rate the opened question and sends the verdict. A touch that ends on the screen
 * passes through the shared logic, which gives back the verdict to hold, and the submit button
 * sends that one. Replies come back to this object as the connector's delegate and go on to the
 * same logic together with m_Pending, which tells it what the answer belongs to. The logic is
 * borrowed from CustomerSymSceneManager, which also opens the thread again on close.
 */
#include "Scene/CustomerSym/CustomerSymHow.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymHowProObj.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"

#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "responseheader.pb.h"

CustomerSymHow* CustomerSymHow::create()
{
    return engine::createAutoreleased<CustomerSymHow>();
}

CustomerSymHow::CustomerSymHow()
    : SetPage(Shown::AsSubLayer), m_Verdict(CustomerServiceSystemEnum_EvaluateType_SATISFACTION)
{
}

bool CustomerSymHow::init()
{
    if (!SetPage::init()) return false;
    // The layout bindings write through m_Widgets, so the holder has to exist before the layout's
    // nodes are bound.
    m_Widgets = CustomerSymHowProObj::create();
    return m_Widgets != nullptr;
}

void CustomerSymHow::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("CustomerSymHow [onCloseMenu]");
    CustomerSymSceneManager::shareManager()->showCustomerSymDescScene(); // replaces this screen
}

void CustomerSymHow::onSubmitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("CustomerSymHow [onSubmitButton]");
    // Looked up before the overlay goes up: with no opened question nothing is sent, and no reply
    // would come to take the overlay away.
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    if (!question) return;
    ScenesManager::shareManage()->showLoading("");
    // Set before the request goes out, because the reply carries no such mark here and is sorted
    // by this field alone.
    m_Pending = CHECK_REQ_HOW;
    CustomerSymShared::sendEvaluation(this, question->id, m_Verdict);
}

void CustomerSymHow::sendCustomerSymDescReq(float)
{
    const CustomerSymData* question = CustomerSymShared::openedQuestion();
    if (!question) return;
    // From here on a reply counts as a thread page and no longer as the answer to the evaluation.
    m_Pending = CHECK_REQ_DESC;
    CustomerSymShared::sendThread(this, question->id, 1);
}

void CustomerSymHow::onTouchUp(engine::Touch* touch)
{
    // The current verdict goes in and the result replaces it, so what onSubmitButton sends is
    // whatever the last touch left here.
    m_Verdict = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL()->checkTouchType(m_Verdict, touch, *m_Widgets);
}

void CustomerSymHow::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Holds a reference of its own for the length of the call, so the logic stays alive even if
    // the manager lets go of it while the screens change.
    engine::Retained<CustomerSymCheckBLL> logic;
    logic = CustomerSymSceneManager::shareManager()->getCustomerSymCheckBLL();
    logic->onExecuteHttpReceiveData(m_Pending, header, content); // a thread page replaces this screen
}

void CustomerSymHow::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CustomerSymHow::onEnter()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    SetPage::onEnter();
}

void CustomerSymHow::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    CustomerSymSceneManager::shareManager()->setCustomerSymHowNULL(this);
    SetPage::onExit();
}

std::vector<engine::TouchDelegate*> CustomerSymHow::raisedItems() const
{
    return {m_Widgets->m_OnClosemenu.get(), m_Widgets->m_OnSubmitButton.get()};
}

const engine::LayoutBindingTable& CustomerSymHow::layoutBindings() const
{
    using T = CustomerSymHow;
    using W = CustomerSymHowProObj;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Selected", &T::m_Widgets, &W::m_Selected)
                                  .row("m_SelectedBG", &T::m_Widgets, &W::m_SelectedBG, 1)
                                  .member("m_OnClosemenu", &T::m_Widgets, &W::m_OnClosemenu)
                                  .member("m_OnSubmitButton", &T::m_Widgets, &W::m_OnSubmitButton)
                                  .menu("onCloseMenu", &T::onCloseMenu)
                                  .control("onSubmitButton", &T::onSubmitButton);
    return table;
}

CustomerSymHowLoader* CustomerSymHowLoader::loader()
{
    return engine::createAutoreleased<CustomerSymHowLoader>();
}

CustomerSymHow* CustomerSymHowLoader::load()
{
    return LayoutLoader::load<CustomerSymHow>(loader());
}
