/*
 * Runs the form for founding a guild: it takes the typed name, sends it and hands the replies to a
 * logic object. That object also builds the name box and writes the founding conditions into the
 * labels, so the form itself keeps only the widgets and the kind of the last request. Both buttons
 * set m_Pending before sending, and the reply handler passes it on with the answer. The label
 * object and the logic are made in init, since the layout bindings and onEnter depend on them.
 */
#include "Scene/Clique/CliqueHallCreate.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallCreateBLL.h"
#include "Business/CliqueBLL/CliqueHallCreateLabelObj.h"
#include "Business/CliqueBLL/CliqueHallReplies.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;

} // namespace

CliqueHallCreate* CliqueHallCreate::create()
{
    return engine::createAutoreleased<CliqueHallCreate>();
}

bool CliqueHallCreate::init()
{
    if (!engine::Layer::init()) return false;
    m_Labels = CliqueHallCreateLabelObj::create();
    auto* logic = new CliqueHallCreateBLL();
    m_Logic = logic;
    // The new object starts with one reference and m_Logic adds its own. Releasing the first
    // leaves m_Logic as the only owner; without this the logic would never be freed.
    logic->release();
    return true;
}

void CliqueHallCreate::onCreateButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_NameBox) return;
    const std::string name = m_NameBox->getText();
    // An empty name ends here, before the pending request changes or the loading view appears. Any
    // other rule for names is left to the server.
    if (name.empty()) return;
    // Has to be set before the reply comes in, because the logic is told by this value which
    // request was answered.
    m_Pending = Clique_Hall_Request_Create;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CREATE_CLIQUE, "", name);
}

void CliqueHallCreate::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    m_Pending = Clique_Hall_Request_BackToHall;
    CliqueHallReplies::sendBackToHall(this);
}

void CliqueHallCreate::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic is held past a reply that replaces this form.
    engine::Retained<CliqueHallCreateBLL> logic;
    logic = m_Logic.get();
    logic->onExecuteSceneHttpReceiveData(m_Pending, header, content); // the way back replaces this form
}

void CliqueHallCreate::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueHallCreate::onEnter()
{
    // The box is made here and not in init because it needs the background that the layout binds.
    // The check on m_NameBox keeps a later entering from adding a second box and losing the typed
    // name.
    if (!m_NameBox && m_InputBoxBG) {
        m_NameBox = m_Logic->createCUIEditBox(m_InputBoxBG);
        if (m_NameBox) addChild(m_NameBox);
    }
    // Runs on each entering, so the conditions are written anew even when the name box is already
    // there.
    m_Logic->updateSceneMessage(m_Labels);
    setZOrder(kZOrder);
    engine::Layer::onEnter();
}

void CliqueHallCreate::onExit()
{
    CliqueSceneManager::shareManager()->sendCliqueHallCreateNULL();
    GameDataManager::shareManager()->getCliqueDataManager()->releaseHallCondition();
    // Takes the form off the connector's delegates, so that a late reply is not delivered to a
    // form that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueHallCreate::layoutBindings() const
{
    using T = CliqueHallCreate;
    using L = CliqueHallCreateLabelObj;
    // The two label rows are reached through m_Labels, so that object must exist before the layout
    // is read. The remaining names bind straight to the form.
    static const auto table = engine::LayoutBindings<T>()
                                  .row("m_Condition", &T::m_Labels, &L::m_Condition, 1)
                                  .row("m_IsComplete", &T::m_Labels, &L::m_IsComplete, 1)
                                  .member("m_InputBoxBG", &T::m_InputBoxBG)
                                  .member("m_OnCreateButton", &T::m_OnCreateButton)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .control("onCreateButton", &T::onCreateButton);
    return table;
}

CliqueHallCreateLoader* CliqueHallCreateLoader::loader()
{
    return engine::createAutoreleased<CliqueHallCreateLoader>();
}

CliqueHallCreate* CliqueHallCreateLoader::load()
{
    return LayoutLoader::load<CliqueHallCreate>(loader());
}
