/*
 * Shows one practice place and turns its buttons into requests. The widget holder is made in init,
 * the layout bindings fill it, and updateMessage then sets the place index and lets the practice
 * logic draw into it. While the item is on stage, a timer asks the same logic to move the
 * countdown on. Cooling and unlock presses go through askTips, which notes the kind of request so
 * that the reply can be passed on with it.
 */
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/base/Log.h"

#include "HeroPracticeService.pb.h"
#include "responseheader.pb.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

HeroPracticeSceneItem* HeroPracticeSceneItem::create()
{
    return engine::createAutoreleased<HeroPracticeSceneItem>();
}

bool HeroPracticeSceneItem::init()
{
    if (!engine::Layer::init()) return false;
    // Must exist before the layout is bound, because each member row in layoutBindings is reached
    // through m_Widgets. If it cannot be made, init fails.
    m_Widgets = HeroPracticeSceneItemProObj::create();
    return m_Widgets;
}

void HeroPracticeSceneItem::updateMessage(int index)
{
    // The timer tick and askTips use this stored index, so a call with another index moves the
    // whole item to that place.
    m_PlaceIndex = index;
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL()->updateItemMessage(m_Widgets, index);
}

void HeroPracticeSceneItem::onTimeTick(float)
{
    HeroPracticeSceneBLL* logic = HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL();
    // Once the logic returns false the timer is gone. A later updateMessage does not start it
    // again; the next onEnter does.
    if (!logic->changeItemTime(m_Widgets, m_PlaceIndex)) unscheduleAllSelectors();
}

void HeroPracticeSceneItem::onCoolingButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("HeroPracticeSceneItem [onCoolingButton]");
    askTips(HeroPractice_Index_Request_CleanTime, HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
}

void HeroPracticeSceneItem::onUnLockButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("HeroPracticeSceneItem [onUnLockButton]");
    askTips(HeroPractice_Index_Request_UnLock, HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY);
}

void HeroPracticeSceneItem::onPracticeButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("HeroPracticeSceneItem [onPracticeButton]");
}

void HeroPracticeSceneItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The content is passed on unread; m_Pending, set by askTips, tells the logic which kind of
    // request it answers.
    HeroPracticeSceneManager::shareManager()->getHeroPracticeSceneBLL()->onExecuteSceneHttpReceiveData(m_Pending, header,
                                                                                                       content);
}

void HeroPracticeSceneItem::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroPracticeSceneItem::onEnter()
{
    engine::Layer::onEnter();
    // Started on every entry, because onExit removes it. A place that is not cooling costs one
    // tick, after which onTimeTick stops the timer.
    schedule(engine::scheduleSelector(&HeroPracticeSceneItem::onTimeTick), kTickSeconds);
}

void HeroPracticeSceneItem::onExit()
{
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPracticeSceneItem::layoutBindings() const
{
    using I = HeroPracticeSceneItem;
    using W = HeroPracticeSceneItemProObj;
    // The member rows go through m_Widgets to a field of the object it holds. The table is shared
    // by all items, so it holds member pointers and never the address of one item.
    static const auto table = engine::LayoutBindings<I>()
                                  .member("m_Image", &I::m_Widgets, &W::m_Image)
                                  .member("m_Time", &I::m_Widgets, &W::m_Time)
                                  .member("m_OnCoolingButton", &I::m_Widgets, &W::m_OnCoolingButton)
                                  .member("m_OnPracticeButton", &I::m_Widgets, &W::m_OnPracticeButton)
                                  .member("m_OnUnLockButton", &I::m_Widgets, &W::m_OnUnLockButton)
                                  .control("onCoolingButton", &I::onCoolingButton)
                                  .control("onUnLockButton", &I::onUnLockButton)
                                  .control("onPracticeButton", &I::onPracticeButton);
    return table;
}

void HeroPracticeSceneItem::askTips(HeroPractice_Index_Request_Type pending,
                                    HeroPracticeEnum_HeroPracticeRequestType request)
{
    // The item and its index are stored before the request goes out, as a pair:
    // updateHeroPracticeSceneItemMsg later redraws this item with that index.
    HeroPracticeSceneManager::shareManager()->setHeroPracticeSceneItem(this);
    GameDataManager::shareManager()->getHeroPracticeDataManager()->setSelectItem(m_PlaceIndex);
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("");
    // Places count from 0 in this class and from 1 in the request, so the item with index 2 asks
    // for place 3, and 0 stays free for requests without a place.
    HeroPracticeSceneManager::sendPracticeRequest(this, request, m_PlaceIndex + 1);
}

HeroPracticeSceneItemLoader* HeroPracticeSceneItemLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSceneItemLoader>();
}

HeroPracticeSceneItem* HeroPracticeSceneItemLoader::load()
{
    return LayoutLoader::load<HeroPracticeSceneItem>(loader());
}
