/*
 * Lets a hero attempt a realm crossing, with an optional helper shown beside him. The cross button
 * and a touch on the helper picture both go through send, which admits one request at a time and
 * notes its kind. The receive handler uses that kind to open the helper selection or to record the
 * fight and move on to the battle scene. The hero, crossing, has to be set before the layer is
 * entered for his picture to appear, and heroIndex is handed on to the battle.
 */
#include "Scene/Realm/RealmCross.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Realm/RealmSelectPartner.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include "RealmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

RealmCross* RealmCross::create()
{
    return engine::createAutoreleased<RealmCross>();
}

// Refuses to start without the realm data manager, since the reply handler uses m_Data unchecked.
bool RealmCross::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getRealmDataManager();
    return m_Data != nullptr;
}

// Puts the current helper's head on the second picture. m_Helper exists from onEnter to onExit;
// outside that span the call does nothing.
void RealmCross::setCrossHelpHero()
{
    if (m_CrossTwo && m_Helper) {
        m_CrossTwo->setDisplayFrame(ToolsUtil::createSpriteFromPng(m_Helper->headSpriteId)->displayFrame());
    }
}

// A second tap while a request is open is dropped, not queued. m_RequestKind changes only for an
// accepted request, so the pending reply is still read as what was asked for.
void RealmCross::send(RequestKind kind)
{
    // Without the hero about to cross there is nothing to ask.
    if (!crossing || m_Busy) return;
    m_Busy = true;
    m_RequestKind = kind;
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    if (kind == kHelperList) {
        connection->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_HEROLIST, crossing->roleId, "");
    } else {
        connection->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_CROSSINGDISASTER, crossing->roleId,
                                         m_Helper ? m_Helper->roleId : std::string());
    }
}

void RealmCross::onCrossButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    send(kCrossing);
    engine::log("onCrossButton~");
}

void RealmCross::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
    engine::log("onReturnMenu~");
}

// Takes the picture's position as its middle and excludes the edges. At (100, 200) with a size of
// 80 by 80, x must lie between 60 and 140, and y between 160 and 240, both raised by
// kHelperTouchLift.
void RealmCross::onTouchUp(engine::Touch* touch)
{
    if (!touch || !m_CrossTwo) return;
    const engine::Point at = touch->getLocation();
    const engine::Point place = m_CrossTwo->getPosition();
    const engine::Size size = m_CrossTwo->getContentSize();
    const bool inX = place.x - size.width / 2 < at.x && at.x < place.x + size.width / 2;
    const bool inY = place.y - size.height / 2 + kHelperTouchLift < at.y && at.y < place.y + size.height / 2 + kHelperTouchLift;
    if (inX && inY) send(kHelperList);
}

// Sets both controls one below the layer's own priority, so -10 gives -11. The value is read at
// the call, so a later change of the layer's priority needs another call.
void RealmCross::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    if (m_OnCrossButton) dispatcher.setPriority(getTouchPriority() - 1, m_OnCrossButton);
    if (m_OnReturnMenu) dispatcher.setPriority(getTouchPriority() - 1, m_OnReturnMenu);
}

void RealmCross::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Whatever the reply says, the request it answers is over.
    m_Busy = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_RealmService, header)) return;
    if (m_RequestKind == kHelperList) {
        // A helper list that does not decode leaves this layer as it is, ready for another touch.
        if (!m_Data->decodeGetRealmHerolistData(content)) return;
        if (RealmSelectPartner* helperScreen = RealmSelectPartnerLoader::load()) {
            helperScreen->setPosition(engine::Point(0.0f, 0.0f));
            ScenesManager::shareManage()->addSubLayer(helperScreen);
        }
        return;
    }
    if (!m_Data->decodeGetRealmCrossingdisasterData(content)) return;
    RealmFightResult* fight = m_Data->getRealmDataFightResultIndexAt(0);
    if (!fight) return;
    // Raises the local hero's level to match a won fight: level 3 becomes 4, while a lost fight
    // leaves it. The cross state below is set in both cases.
    if (fight->won && crossing) crossing->level += 1;
    m_Data->setCrossState(true);
    RealmSceneManager::shareManager()->showRealmBattleScene(fight, heroIndex); // replaces the running scene
}

void RealmCross::onExecuteHttpError(int, const char* text)
{
    // Without this, one failed request would make send ignore all further taps.
    m_Busy = false;
    WindowsTips::showTextAfterLoading(text);
}

void RealmCross::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // A fresh hero at each entry, so a helper chosen during an earlier showing is not carried
    // over.
    m_Helper = RealmSelectHero::create();
    if (m_CrossOne && crossing) {
        m_CrossOne->setDisplayFrame(ToolsUtil::createSpriteFromPng(crossing->headSpriteId)->displayFrame());
    }
    SubLayer::onEnter();
    ToolsUtil::setScaleAction(this, 0.0f, true);
}

void RealmCross::onExit()
{
    // After a crossing request the image info stays loaded, as a decoded fight leads on to the
    // battle scene; leaving in any other way releases what onEnter loaded.
    if (m_RequestKind != kCrossing) GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    m_Helper = nullptr;
    // Stops a late reply from being delivered to a layer that has left.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

const engine::LayoutBindingTable& RealmCross::layoutBindings() const
{
    // Binds the layout's names to members and handlers once for all instances; a changed string
    // here has to change in the layout too.
    static const auto table = engine::LayoutBindings<RealmCross>()
                                  .member("m_CrossOne", &RealmCross::m_CrossOne)
                                  .member("m_CrossTwo", &RealmCross::m_CrossTwo)
                                  .member("m_Ties", &RealmCross::m_Ties)
                                  .member("m_OnReturnMenu", &RealmCross::m_OnReturnMenu)
                                  .member("m_OnCrossButton", &RealmCross::m_OnCrossButton)
                                  .menu("onReturnMenu", &RealmCross::onReturnMenu)
                                  .control("onCrossButton", &RealmCross::onCrossButton);
    return table;
}

RealmCrossLoader* RealmCrossLoader::loader()
{
    return engine::createAutoreleased<RealmCrossLoader>();
}

RealmCross* RealmCrossLoader::load()
{
    return LayoutLoader::load<RealmCross>(loader());
}
