/*
 * Runs the meal screen: it shows the state of the noon and evening windows, sends the eat request
 * and plays the reaction to its reply. The statuses live in the shared activity data, which a
 * successful decode updates before the windows are redrawn from it. One flag keeps a second
 * request from going out while the first is open, and both reply handlers clear it. Entering the
 * stage records the layout's positions and hint text first, because later redraws start from them.
 */
#include "Scene/Activity/ActivityScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "ActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
const engine::Size kWindowSize(130, 80);
const engine::Size kOpenWindowSize(160, 100);
constexpr float kOpenWindowDrop = 10.0f;
constexpr float kBreathSeconds = 0.7f;
constexpr std::uint8_t kBreathOpacity = 50;
constexpr float kFruitSeconds = 0.5f;
constexpr float kGirlJumpSeconds = 0.2f;
constexpr float kGirlJumpScale = 2.0f;
constexpr float kGirlLandSeconds = 0.1f;
constexpr const char* kEatenTips = "Activity_Tips";
constexpr const char* kTimeOutText = "NetWork_TimeOut";

std::string tableText(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

} // namespace

ActivityScene* ActivityScene::create()
{
    return engine::createAutoreleased<ActivityScene>();
}

// Fails without the activity data, so the rest of the class uses m_ActivityData unchecked.
bool ActivityScene::init()
{
    if (!engine::Layer::init()) return false;
    m_ActivityData = GameDataManager::shareManager()->getActivityData();
    return m_ActivityData != nullptr;
}

void ActivityScene::checkTimeState()
{
    showWindow(m_NoonTips, m_NoonTime, m_NoonTimeY, m_ActivityData->noon);
    showWindow(m_AfternoonTips, m_AfternoonTime, m_AfternoonTimeY, m_ActivityData->evening);
}

// Draws one meal window from its status. Label and frame are handled separately, so a layout
// lacking one still gets the other.
void ActivityScene::showWindow(engine::Label* tips, engine::NineSliceSprite* frame, float layoutY, int status)
{
    const bool open = status == ActivityEnum_ActivityEatStatus_CAN_EAT;
    if (tips) {
        // The out-of-time text is the fallback for every status the branches below do not name.
        const std::string* shown = &m_OutOfTime;
        if (open) {
            shown = &m_TimeToEat;
        } else if (status == ActivityEnum_ActivityEatStatus_NOT_THIS_TIME) {
            shown = &m_NotYet;
        } else if (status == ActivityEnum_ActivityEatStatus_HAD_EAT) {
            shown = &m_AlreadyEat;
        }
        tips->setString(shown->c_str());
    }
    if (!frame) return;
    frame->setSpriteFrame(ToolsUtil::createSpriteFromPath(open ? kOpenWindowFrame : kWindowFrame)->displayFrame());
    frame->setContentSize(open ? kOpenWindowSize : kWindowSize);
    // The height is worked out from layoutY and not from the current position, so repeated calls
    // do not push the frame further down: with layoutY 200 an open window sits at 190 however
    // often it is redrawn, and a closed one returns to 200.
    frame->setPosition(engine::Point(frame->getPosition().x, open ? layoutY - kOpenWindowDrop : layoutY));
}

bool ActivityScene::canEatNow() const
{
    return m_ActivityData->noon == ActivityEnum_ActivityEatStatus_CAN_EAT ||
           m_ActivityData->evening == ActivityEnum_ActivityEatStatus_CAN_EAT;
}

// Scheduled by the eat reply with no delay, so it runs after that handler has returned and its
// text replaces the layout hint set there.
void ActivityScene::actionAfterEat(float)
{
    unschedule(engine::scheduleSelector(&ActivityScene::actionAfterEat));
    if (m_Tips) m_Tips->setVisible(false);
    MusicUtil::shareManager()->playTouchEffect();
    if (m_Fruit) m_Fruit->runAction(getFruitAction());
    if (m_Girl) m_Girl->runAction(getGirlAction());
    if (m_Tips) {
        m_Tips->setVisible(true);
        m_Tips->setString(tableText(kEatenTips).c_str());
    }
}

engine::ActionInterval* ActivityScene::getFruitAction()
{
    return engine::EaseBackOut::create(engine::FadeTo::create(kFruitSeconds, 255));
}

// ScaleBy multiplies the current scale while ScaleTo sets an absolute one. From 1.0 the girl grows
// to 2.0 in 0.2 seconds and is back at 1.0 after another 0.1; a jump started at 1.5 would peak at
// 3.0 but still land at 1.0.
engine::ActionInterval* ActivityScene::getGirlAction()
{
    return engine::Sequence::create({engine::ScaleBy::create(kGirlJumpSeconds, kGirlJumpScale),
                                     engine::ScaleTo::create(kGirlLandSeconds, 1.0f)});
}

void ActivityScene::exeEnjoyCmd(engine::Ref*, unsigned int)
{
    if (m_InFlight) return;
    // Flag and request kind are set before sending, so they already hold whenever the reply
    // arrives, and further presses are ignored until then.
    m_InFlight = true;
    m_PendingRequest = kEat;
    HttpConnectManager::shareConnectManager()->sendActivityRequest(ActivityEnum_ActivityRequestType_EAT, this);
}

void ActivityScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared ahead of all the checks below, so an early return cannot leave the button dead or
    // the loading overlay up.
    m_InFlight = false;
    ScenesManager::shareManage()->dimissLoading();
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    if (m_PendingRequest != kEat) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ActivityService, header)) {
        return;
    }
    // The content is moved into the decode and must not be read afterwards. On failure the reason
    // is taken from the activity data, not from the reply.
    if (!GameDataManager::shareManager()->decodeActivityProtoData(std::move(content))) {
        PopTipsView::showPopMessage(this, m_ActivityData->reason.c_str());
        return;
    }
    PopTipsView::showPopMessage(this, tableText(kEatenTips).c_str());
    // Asked after the decode, so it reflects the new statuses: with noon just eaten and evening
    // not open it is false, and the button loses its highlight and no animation is scheduled.
    const bool again = canEatNow();
    if (again) scheduleOnce(engine::scheduleSelector(&ActivityScene::actionAfterEat), 0.0f);
    if (m_EnjoyIt) m_EnjoyIt->setHighlighted(again);
    if (m_Tips) m_Tips->setString(m_LayoutTips.c_str());
    checkTimeState();
}

void ActivityScene::onExecuteHttpError(int, const char* text)
{
    m_InFlight = false;
    ScenesManager::shareManage()->dimissLoading();
    // Text may be null, and building a string from null is undefined, so the table's time-out text
    // stands in.
    const std::string shown = text ? std::string(text) : tableText(kTimeOutText);
    PopTipsView::showPopMessage(this, shown.c_str());
}

void ActivityScene::onEnter()
{
    // Both heights must be read before checkTimeState below, which may move the frames by 10
    // points; showWindow measures from these values.
    if (m_NoonTime) m_NoonTimeY = m_NoonTime->getPosition().y;
    if (m_AfternoonTime) m_AfternoonTimeY = m_AfternoonTime->getPosition().y;
    m_PendingRequest = kNoRequest;
    // Kept because actionAfterEat overwrites the label; the next successful eat reply puts this
    // hint back.
    if (m_Tips) m_LayoutTips = m_Tips->getString();
    engine::Layer::onEnter();
    if (m_Fruit) {
        // One breath fades to opacity 50 and back to 255, 0.7 seconds each way, so it repeats
        // every 1.4 seconds.
        m_Fruit->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::FadeTo::create(kBreathSeconds, kBreathOpacity), engine::FadeTo::create(kBreathSeconds, 255)})));
    }
    checkTimeState();
    setZOrder(kScreenZOrder);
    // The check keeps a second entry from adding another top menu.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
}

void ActivityScene::onExit()
{
    engine::Layer::onExit();
    // exeEnjoyCmd hands this scene over as the receiver of the reply, so it is withdrawn here;
    // otherwise a late reply could reach a scene that is gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& ActivityScene::layoutBindings() const
{
    using T = ActivityScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Tips", &T::m_Tips)
                                  .member("m_NoonTips", &T::m_NoonTips)
                                  .member("m_AfternoonTips", &T::m_AfternoonTips)
                                  .member("m_NoonTime", &T::m_NoonTime)
                                  .member("m_AfternoonTime", &T::m_AfternoonTime)
                                  .member("m_Girl", &T::m_Girl)
                                  .member("m_Fruit", &T::m_Fruit)
                                  .member("m_EnjoyIt", &T::m_EnjoyIt)
                                  .control("onEnjoyPressed", &T::exeEnjoyCmd);
    return table;
}

// Takes the four window texts from the layout file, which showWindow later chooses from. The names
// must match the file's exactly, case included; any other name returns false and changes nothing.
bool ActivityScene::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    std::string* slot = nullptr;
    if (name == "Not_Yet") {
        slot = &m_NotYet;
    } else if (name == "Time_To_Eat") {
        slot = &m_TimeToEat;
    } else if (name == "Already_Eat") {
        slot = &m_AlreadyEat;
    } else if (name == "Out_Of_Time") {
        slot = &m_OutOfTime;
    }
    if (!slot) return false;
    *slot = value.stringValue();
    return true;
}

ActivityLayerLoader* ActivityLayerLoader::loader()
{
    return engine::createAutoreleased<ActivityLayerLoader>();
}

ActivityScene* ActivityLayerLoader::load()
{
    return LayoutLoader::load<ActivityScene>(loader());
}
