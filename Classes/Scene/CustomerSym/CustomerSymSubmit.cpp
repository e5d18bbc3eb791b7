/*
 * Takes a new question from the player: a type chosen by touch and a text typed into an edit box
 * made in code. The submit, list and close handlers each note their request in m_Pending and send
 * it through CustomerSymShared with this screen as the delegate. The reply handler passes the
 * answer and m_Pending to the screen's own logic, which decides what follows. The screen must be
 * entered before it can take text or replies, as onEnter makes the box and registers the delegate,
 * and onExit takes the registration back.
 */
#include "Scene/CustomerSym/CustomerSymSubmit.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Business/CustomerSymBLL/CustomerSymSubmitProObj.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "responseheader.pb.h"

#include <string>

CustomerSymSubmit* CustomerSymSubmit::create()
{
    return engine::createAutoreleased<CustomerSymSubmit>();
}

// The type sent if the player submits without having chosen another by touch.
CustomerSymSubmit::CustomerSymSubmit() : m_QuestionType(CustomerServiceSystemEnum_QuestionType_RECHARGE) {}

bool CustomerSymSubmit::init()
{
    if (!engine::Layer::init()) return false;
    // Both are needed later without a null check: the bindings and handlers go through m_Widgets,
    // the touches and replies through m_Logic. Hence init fails when either is missing.
    m_Widgets = CustomerSymSubmitProObj::create();
    m_Logic = CustomerSymSubmitBLL::create();
    setTouchPriority(0);
    setTouchEnabled(true);
    return m_Widgets && m_Logic;
}

void CustomerSymSubmit::reSetInputBox()
{
    if (m_InputBox) m_InputBox->setText("");
}

void CustomerSymSubmit::onSubmitMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // This entry stands for the page already shown, so a tap changes nothing and only puts its
    // selected look back.
    if (m_Widgets->m_OnSubmitMenu) m_Widgets->m_OnSubmitMenu->selected();
}

void CustomerSymSubmit::onCheckMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    m_Pending = SUBMIT_REQ_INDEX;
    CustomerSymShared::sendQuestionList(this, 1);
}

// Closing only asks for the bind state. This handler leaves the screen up, and the next step is
// taken when the reply arrives, without an overlay in the meantime.
void CustomerSymSubmit::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = SUBMIT_REQ_IS_BIND;
    CustomerSymShared::sendBindState(this);
}

void CustomerSymSubmit::onSubmitButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("CustomerSymSubmit [onSubmitButton]");
    // A missing input box counts as empty text and goes through the same length check.
    const std::string text = m_InputBox ? m_InputBox->getText() : "";
    // The result is null for an acceptable text, otherwise the key of the message to toast.
    // Checked before the overlay goes up, so a refused text leaves the screen usable and m_Pending
    // unchanged.
    if (const char* problem = CustomerSymShared::questionLengthProblem(text)) {
        toastText(problem);
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    m_Pending = SUBMIT_REQ_SUBMIT;
    CustomerSymShared::sendQuestion(this, m_QuestionType, "", text);
}

void CustomerSymSubmit::toastText(const char* key)
{
    // The looked-up string is a temporary that lives until the end of this statement, so its
    // c_str() is valid during the call but must not be kept in a variable.
    PopTipsView::showPopMessage(this, GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key).c_str());
}

void CustomerSymSubmit::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The settings screen may replace this one inside the handler: the logic outlives it.
    engine::Retained<CustomerSymSubmitBLL> logic;
    logic = m_Logic.get();
    logic->onExecuteHttpReceiveData(m_Pending, header, content);
}

void CustomerSymSubmit::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

bool CustomerSymSubmit::touchBegan(engine::Touch* touch)
{
    engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted into the parent's
    // space and not into this layer's own. Without a parent the touch is refused.
    return parent && getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void CustomerSymSubmit::touchEnded(engine::Touch* touch)
{
    // The logic gets the current type and returns the one to hold, which the next submit sends.
    m_QuestionType = m_Logic->checkTouchType(m_QuestionType, touch, *m_Widgets);
}

void CustomerSymSubmit::onEnter()
{
    // Made here and not in init, because it is built from m_InputSprite, which the layout binds
    // only after the screen exists. The check keeps a second entry from adding another box and
    // losing the typed text.
    if (!m_InputBox) {
        m_InputBox = m_Logic->createCUIEditBox(m_Widgets->m_InputSprite);
        if (m_InputBox) addChild(m_InputBox);
    }
    // Marks the submit entry as the current page from the start, as onSubmitMenu does again after
    // a tap.
    if (m_Widgets->m_OnSubmitMenu) m_Widgets->m_OnSubmitMenu->selected();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
    engine::Layer::onEnter();
}

void CustomerSymSubmit::onExit()
{
    // Pairs with the registration in onEnter, so the connector does not go on holding a screen
    // that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    CustomerSymSceneManager::shareManager()->setCustomerSymSubmitNULL(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CustomerSymSubmit::layoutBindings() const
{
    using T = CustomerSymSubmit;
    using W = CustomerSymSubmitProObj;
    // One table for the whole class: it names members and handlers, and the widgets are reached
    // through m_Widgets of the instance being bound. The names must match those in the layout
    // file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Selected", &T::m_Widgets, &W::m_Selected)
                                  .row("m_SelectedBG", &T::m_Widgets, &W::m_SelectedBG, 1)
                                  .member("m_OnSubmitMenu", &T::m_Widgets, &W::m_OnSubmitMenu)
                                  .member("m_OnCheckMenu", &T::m_Widgets, &W::m_OnCheckMenu)
                                  .member("m_OnSelectMenu", &T::m_Widgets, &W::m_OnSelectMenu)
                                  .member("m_OnCloseMenu", &T::m_Widgets, &W::m_OnCloseMenu)
                                  .member("m_InputSprite", &T::m_Widgets, &W::m_InputSprite)
                                  .member("m_OnSubmitButton", &T::m_Widgets, &W::m_OnSubmitButton)
                                  .menu("onSubmitMenu", &T::onSubmitMenu)
                                  .menu("onCheckMenu", &T::onCheckMenu)
                                  .menu("onCloseMenu", &T::onCloseMenu)
                                  .control("onSubmitButton", &T::onSubmitButton);
    return table;
}

CustomerSymSubmitLoader* CustomerSymSubmitLoader::loader()
{
    return engine::createAutoreleased<CustomerSymSubmitLoader>();
}

CustomerSymSubmit* CustomerSymSubmitLoader::load()
{
    return LayoutLoader::load<CustomerSymSubmit>(loader());
}
