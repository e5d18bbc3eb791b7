/*
 * Lets the player choose how many raids to run, shows their time and stamina cost, and starts them
 * on the server. The edit box, the slider and the maximum button all end in updateMessage, which
 * keeps the count that onBeginButton sends. Replies are told apart by the kind recorded in send,
 * so one request should be in flight at a time. An accepted begin schedules a poll, and an
 * accepted poll opens the result screen; an accepted return goes back to the map.
 */
#include "Scene/Copy/CopyMode.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <climits>
#include <cstdlib>
#include <string>

namespace {

const engine::Size kCountBoxSize(120, 49);
const engine::Point kCountBoxPosition(182, 431);
// Three characters cap the typed count at 999.
constexpr int kCountBoxMaxLength = 3;
const engine::Point kSliderPosition(96, 373);
constexpr int kSliderZOrder = 10;
const char* const kMinutes = "分钟";
const char* const kShortOfStamina = "（体力不足）";
const engine::Color3B kCovered(0, 255, 0);
const engine::Color3B kShort(255, 0, 0);

int stamina()
{
    return GameDataManager::shareManager()->getPlayerInfo()->power;
}

// The whole number the text starts with (blanks skipped, a sign allowed); 0 when there is none.
int leadingInteger(const char* text)
{
    // Where long is wider than int, the two limits below keep the cast from changing the value.
    // Where both have the same size, strtol has already capped it. Null text is read as empty and
    // gives 0.
    const long value = std::strtol(text ? text : "", nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The sprite of the file, or an empty one when it cannot be loaded.
engine::Sprite* spriteOrEmpty(const char* path)
{
    engine::Sprite* sprite = engine::Sprite::create(path);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

CopyMode::CopyMode()
    : m_CopyData(GameDataManager::shareManager()->getCopyDataManager())
{
}

CopyMode* CopyMode::create()
{
    return engine::createAutoreleased<CopyMode>();
}

// The cost is passed in, not worked out here, so callers pair the count with costOf. The count is
// stored even when the cost label is missing or the stamina falls short, because onBeginButton
// reads it from m_RaidCount.
void CopyMode::updateMessage(int count, std::int64_t cost)
{
    if (m_NeedTime) m_NeedTime->setString((std::to_string(count) + kMinutes).c_str());
    m_RaidCount = count;
    if (!m_NeedPower) return;
    // A cost equal to the stamina still counts as covered. With 50 stamina, a cost of 50 is green,
    // while 60 is red and carries the shortage note.
    if (stamina() < cost) {
        m_NeedPower->setString((std::to_string(cost) + kShortOfStamina).c_str());
        m_NeedPower->setColor(kShort);
    } else {
        m_NeedPower->setString(std::to_string(cost).c_str());
        m_NeedPower->setColor(kCovered);
    }
}

void CopyMode::onMaxButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const int maximum = maximumCount();
    if (m_CountEditBox) m_CountEditBox->setText(std::to_string(maximum).c_str());
    if (m_CountSlider) m_CountSlider->setValue(static_cast<float>(maximum));
    // This runs after the slider is set because the slider's change handler also calls
    // updateMessage; the last call decides, so the count is the maximum computed above.
    updateMessage(maximum, costOf(maximum));
}

void CopyMode::onBeginButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A count below 1 ends here, before the loading display is raised and anything is sent.
    if (m_RaidCount < 1) return;
    ScenesManager::shareManage()->showLoading("");
    send(kBegin, MapEnum_MapRequestType_NORMALCOPY_ONHOOK, m_CopyData->getMapId(), m_RaidCount);
}

void CopyMode::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showLoading("");
    // The return asks for the map by its node map id, unlike the begin request, which names the
    // checkpoint map itself.
    send(kReturn, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, m_CopyData->getNodeMapId(), 0);
}

void CopyMode::valueChanged(engine::Ref* sender, unsigned int)
{
    auto* slider = dynamic_cast<engine::ControlSlider*>(sender);
    if (!slider) return;
    // The slider works in floats and the cast cuts the fraction, so 3.7 counts as 3 raids in the
    // box, the labels and the cost.
    const int value = static_cast<int>(slider->getValue());
    if (m_CountEditBox) m_CountEditBox->setText(std::to_string(value).c_str());
    updateMessage(value, costOf(value));
}

void CopyMode::editBoxEditingDidEnd(CUIEditBox* editBox)
{
    const int typed = leadingInteger(editBox ? editBox->getText() : "");
    // The slider keeps its range and reports the change, so the box shows the slider's value...
    if (m_CountSlider) m_CountSlider->setValue(static_cast<float>(typed));
    // ...while the count stays the one typed; the server judges a count the stamina cannot pay.
    updateMessage(typed, costOf(typed));
}

void CopyMode::editBoxReturn(CUIEditBox*) {}

void CopyMode::send(PendingRequestKind kind, int type, const std::string& first, int number)
{
    // Recorded before sending, since the reply handler has nothing else to tell it which decoder
    // fits.
    m_PendingRequestKind = kind;
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, static_cast<MapEnum_MapRequestType>(type), first, "", number);
}

void CopyMode::sendGetOnHookRequest(float)
{
    send(kPoll, MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, "", 0);
}

void CopyMode::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The loading display goes first, so neither a reply for another command nor a refused one
    // leaves it covering the screen.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MapService, header)) return;
    bool accepted = false;
    switch (m_PendingRequestKind) {
    case kReturn:
        accepted = m_CopyData->decodeGetCopyMapNormalIndex(content);
        if (accepted) CopySceneManager::shareManager()->showCopyScene(); // replaces this screen
        break;
    case kBegin:
        accepted = m_CopyData->decodeGetCopyMapOnHook(content);
        if (accepted) handleBeginAccepted();
        break;
    case kPoll:
        accepted = m_CopyData->decodeGetCopyMapOnHook(content);
        if (accepted) CopySceneManager::shareManager()->showCopyModeResultScene(); // replaces this screen
        break;
    }
    // Reached with accepted false when decoding fails; the screen then stays and shows the error
    // text held by the copy data.
    if (!accepted) PopTipsView::showPopMessage(this, m_CopyData->getErrorMessage());
}

void CopyMode::handleBeginAccepted()
{
    // Progress grows only when the raided map is the current target checkpoint; raids on other
    // maps leave the target alone.
    if (m_CopyData->getMapId() == m_CopyData->getCheckPointId()) {
        m_CopyData->growthCompleteProgress(m_RaidCount);
        // The target is let go one fight before its required count.
        if (m_CopyData->getCompleteProgress() >= m_CopyData->getAttackNumber() - 1) {
            m_CopyData->setCheckPointId("", 0, 0);
        }
    }
    m_PendingRequestKind = kPoll;
    // The poll waits for the scheduler, so it is sent after the handling of the begin reply has
    // returned.
    scheduleOnce(engine::scheduleSelector(&CopyMode::sendGetOnHookRequest), 0.0f);
}

void CopyMode::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CopyMode::onEnter()
{
    // Both widgets are kept as members and built only while absent, so entering again adds no
    // second copy. The slider's upper end is therefore fixed by the stamina at the time it is
    // built.
    if (!m_CountEditBox) buildCountEditBox();
    const int maximum = maximumCount();
    if (!m_CountSlider) buildCountSlider(maximum);
    engine::Layer::onEnter();
}

void CopyMode::onExit()
{
    // A poll still waiting is cancelled and the delegate removed, so that a late reply is not
    // delivered to a screen that has left.
    unschedule(engine::scheduleSelector(&CopyMode::sendGetOnHookRequest));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

void CopyMode::buildCountEditBox()
{
    m_CountEditBox = CUIEditBox::create(kCountBoxSize, engine::NineSliceSprite::create("Texture/NEW/UI_0033.png"));
    // A box that cannot be created leaves the member null; the handlers check for that and work
    // with the slider alone.
    if (!m_CountEditBox) return;
    m_CountEditBox->setAnchorPoint(engine::Point(0, 0));
    m_CountEditBox->setDelegate(this);
    m_CountEditBox->setPosition(kCountBoxPosition);
    m_CountEditBox->setInputMode(kEditBoxInputModePhoneNumber);
    m_CountEditBox->setMaxLength(kCountBoxMaxLength);
    addChild(m_CountEditBox, 0);
}

void CopyMode::buildCountSlider(int maximum)
{
    m_CountSlider = engine::ControlSlider::create(spriteOrEmpty("Texture/NEW/UI_0035.png"),
                                                  spriteOrEmpty("Texture/NEW/UI_0036.png"),
                                                  spriteOrEmpty("Texture/NEW/UI_0037.png"));
    if (!m_CountSlider) return;
    m_CountSlider->setAnchorPoint(engine::Point(0, 0));
    m_CountSlider->setPosition(kSliderPosition);
    m_CountSlider->setMinimumValue(0);
    m_CountSlider->setMaximumValue(static_cast<float>(maximum));
    // Set before the handler is added, so the first value runs no handler.
    m_CountSlider->setValue(1.0f);
    m_CountSlider->addTargetWithActionForControlEvents(this, engine::controlSelector(&CopyMode::valueChanged),
                                                       engine::kControlEventValueChanged);
    addChild(m_CountSlider, kSliderZOrder);
}

int CopyMode::maximumCount() const
{
    const int cost = m_CopyData->getNeedPower();
    // The division rounds down: 50 stamina at 12 a raid gives 4, costing 48. A cost of 0 or less
    // gives 0, which also avoids dividing by zero.
    return cost > 0 ? stamina() / cost : 0;
}

std::int64_t CopyMode::costOf(int count) const
{
    // Widened before multiplying, because a typed count times the cost could exceed an int.
    return static_cast<std::int64_t>(count) * m_CopyData->getNeedPower();
}

const engine::LayoutBindingTable& CopyMode::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CopyMode>()
                                  .member("m_NeedPower", &CopyMode::m_NeedPower)
                                  .member("m_NeedTime", &CopyMode::m_NeedTime)
                                  .member("m_OnReturnMenu", &CopyMode::m_OnReturnMenu)
                                  .member("m_OnMaxButton", &CopyMode::m_OnMaxButton)
                                  .member("m_OnBeginButton", &CopyMode::m_OnBeginButton)
                                  .menu("onReturnMenu", &CopyMode::onReturnMenu)
                                  .control("onMaxButton", &CopyMode::onMaxButton)
                                  .control("onBeginButton", &CopyMode::onBeginButton);
    return table;
}

bool CopyMode::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    // Each custom property is reported as handled and its value dropped.
    return true;
}

CopyModeLoader* CopyModeLoader::loader()
{
    return engine::createAutoreleased<CopyModeLoader>();
}

CopyMode* CopyModeLoader::load()
{
    return LayoutLoader::load<CopyMode>(loader());
}
