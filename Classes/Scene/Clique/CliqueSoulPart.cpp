/*
 * Shows one soul in a dialog and sends the practise request for it. The soul logic fills the
 * widgets in m_Holder and hands back the soul's id, which lets a later refresh find the soul by id
 * rather than by place. A practise records its kind in m_Pending before it is sent, and the reply
 * goes to the logic together with that kind. Leaving the stage drops the reply slot, and
 * destruction clears the navigator's pointer.
 */
#include "Scene/Clique/CliqueSoulPart.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CliqueBLL/CliqueSoulPartProObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueSoulIndexData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

CliqueSoulBLL* logic()
{
    return CliqueSceneManager::shareManager()->getCliqueSoulBLL();
}

} // namespace

CliqueSoulPart* CliqueSoulPart::create()
{
    return engine::createAutoreleased<CliqueSoulPart>();
}

bool CliqueSoulPart::init()
{
    if (!SubLayer::init()) return false;
    m_Holder = CliqueSoulPartProObj::create();
    return true;
}

CliqueSoulPart::~CliqueSoulPart()
{
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // The comparison matters when another dialog has already taken the navigator's slot:
    // destroying this one must not clear the pointer to the newer one.
    if (screens->getCliqueSoulPart() == this) screens->sendCliqueSoulPartNULL();
}

void CliqueSoulPart::updateMessage(int index)
{
    m_Index = index;
    // The id comes from the same call that fills the widgets, so it names the soul shown at that
    // moment.
    m_SoulId = logic()->updatePartMessage(index, m_Holder);
}

void CliqueSoulPart::updateMessageById()
{
    // The id is empty until updateMessage has stored one, and then there is no soul to look up and
    // the widgets stay as they are.
    if (!m_SoulId.empty()) logic()->updatePartMessage(m_SoulId, m_Holder);
}

void CliqueSoulPart::onSoulButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const CliqueSoulIndexData* souls = GameDataManager::shareManager()->getCliqueDataManager()->getSoulIndexData();
    // The list can be shorter than when the dialog was filled. With 3 souls, indexes 0 to 2 pass
    // and 3 returns here, after the touch sound but before the overlay is shown, so no overlay is
    // left waiting for a reply.
    if (m_Index < 0 || static_cast<std::size_t>(m_Index) >= souls->soulItemList->count()) return;
    const auto* soul = static_cast<const CliqueSoulItemData*>(souls->soulItemList->objectAtIndex(static_cast<std::size_t>(m_Index)));
    // Set before sending, since the reply handler passes this value on to tell the logic what was
    // asked.
    m_Pending = Clique_Soul_Practice;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueSceneManager::sendCliqueFunctionRequest(this, CliqueEnum_CliqueRequestType_SOUL_PRA,
                                                  CliqueEnum_CliqueExploitType_NORMAL, CliqueEnum_CliqueMammonType_LOWER,
                                                  CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, soul->id);
}

void CliqueSoulPart::onCloseMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CliqueSoulPart::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Holds a reference for the length of the call, so the logic stays alive even if handling the
    // reply makes its manager let go of it.
    engine::Retained<CliqueSoulBLL> kept;
    kept = logic();
    kept->onExecuteSceneHttpReceiveData(m_Pending, header, content);
}

void CliqueSoulPart::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueSoulPart::onEnter()
{
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void CliqueSoulPart::onExit()
{
    // A reply that arrives after the dialog has left the stage must not be delivered to it.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void CliqueSoulPart::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A smaller number is served first, so with a dialog at -10 these widgets get -11 and see a
    // touch before the dialog does. Each one is checked because a widget the layout did not bind
    // is null.
    const int priority = getTouchPriority() - 1;
    if (m_Holder->m_OnSoulButton) dispatcher.setPriority(priority, m_Holder->m_OnSoulButton);
    if (m_Holder->m_OnNotOpenButton) dispatcher.setPriority(priority, m_Holder->m_OnNotOpenButton);
    if (m_Holder->m_OnFullButton) dispatcher.setPriority(priority, m_Holder->m_OnFullButton);
    if (m_Holder->m_OnCloseMenu) dispatcher.setPriority(priority, m_Holder->m_OnCloseMenu);
}

const engine::LayoutBindingTable& CliqueSoulPart::layoutBindings() const
{
    using T = CliqueSoulPart;
    using H = CliqueSoulPartProObj;
    // The shared soul widgets are bound first, then the ones only the dialog has. The table is
    // static, so it is built once and serves every dialog.
    static const auto table = bindCliqueSoulWidgets(engine::LayoutBindings<T>(), &T::m_Holder)
                                  .member("m_OnCloseMenu", &T::m_Holder, &H::m_OnCloseMenu)
                                  .member("m_NeedContribution", &T::m_Holder, &H::m_NeedContribution)
                                  .member("m_CanUseContribution", &T::m_Holder, &H::m_CanUseContribution)
                                  .member("m_Desc", &T::m_Holder, &H::m_Desc)
                                  .control("onSoulButton", &T::onSoulButton)
                                  .control("onNotOpenButton", &T::onSoulButton)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}

CliqueSoulPartLoader* CliqueSoulPartLoader::loader()
{
    return engine::createAutoreleased<CliqueSoulPartLoader>();
}

CliqueSoulPart* CliqueSoulPartLoader::load()
{
    return LayoutLoader::load<CliqueSoulPart>(loader());
}
