/*
 * Drives a panel that previews and requests equipment enhancement. The shared equipment data holds
 * a list of steps in which entry 0 is the item's present state and entry n is its state after n
 * more levels, so the slider's whole-number value serves both as the list index to preview and as
 * the count to send. Entering the stage fills both columns from that list. A reply is decoded into
 * the same data first, and then the slider range and all views are rebuilt from it. After entering
 * and after a decoded reply, touches stay off until a guide check has run.
 */
#include "Scene/Equipment/EnhanceSubLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/EquipmentEnhance.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"
#include "Scene/Equipment/EquipmentSuccessEffect.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "EquipmentEnhanceService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kLoading = "Loading...";
constexpr const char* kSliderTrack = "Texture/NEW/UI_0035.png";
constexpr const char* kSliderProgress = "Texture/NEW/UI_0036.png";
constexpr const char* kSliderThumb = "Texture/NEW/UI_0037.png";
constexpr float kSliderX = 240.0f;
constexpr float kSliderY = 193.0f;
constexpr int kSliderZOrder = 10;
constexpr int kGuideType = 10;
constexpr float kGuideHoleWidth = 100.0f;
constexpr float kGuideHoleHeight = 42.0f;
constexpr float kGuideHoleX = 122.0f;
constexpr float kGuideHoleY = 610.0f;

// The stats of `target` less those of `base`, a missing step counting as all 0.
EquipmentEnhance* differenceOf(const EquipmentEnhance* base, const EquipmentEnhance* target)
{
    // The subtraction goes target minus base, so with a life of 100 in the base and 130 in the
    // target the record holds 30. Passing the same step twice gives zeros, which is how the column
    // for the present state is made.
    EquipmentEnhance* difference = EquipmentEnhance::create();
    auto minus = [&](int EquipmentEnhance::*field) {
        difference->*field = (target ? target->*field : 0) - (base ? base->*field : 0);
    };
    // Only the fields named here are subtracted. A stat added to the record has to be added to
    // this list too, or its difference keeps whatever value create() gave it.
    for (int EquipmentEnhance::*field :
         {&EquipmentEnhance::life, &EquipmentEnhance::normalAttack, &EquipmentEnhance::normalDefense,
          &EquipmentEnhance::trickAttack, &EquipmentEnhance::trickDefense, &EquipmentEnhance::spellAttack,
          &EquipmentEnhance::spellDefense}) {
        minus(field);
    }
    return difference;
}

// The cost in white when the player's money covers it, in red when it does not.
void showCost(engine::Label* label, int money, std::int64_t coupon)
{
    if (!label) return;
    label->setString(std::to_string(money).c_str());
    // Equality counts as covered: a cost of 500 is white with 500 in hand and red with 499. The
    // comparison is made in 64 bits, so a large balance is not cut down to int.
    const bool covered = coupon >= static_cast<std::int64_t>(money);
    label->setColor(covered ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 0, 0});
}

void showText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

EnhanceSubLayer* EnhanceSubLayer::create()
{
    return engine::createAutoreleased<EnhanceSubLayer>();
}

// Fails when either data object is missing. The other methods use both pointers without a check,
// so they rely on this having succeeded.
bool EnhanceSubLayer::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_Data = hub->getEquipmentData();
    m_Player = hub->getPlayerInfo();
    return m_Data && m_Player;
}

void EnhanceSubLayer::initUpdate()
{
    // Runs on entering and after each decoded reply, so it must cope with a list that has changed
    // length or become empty.
    Equipment* item = m_Data->getEquipment();
    EquipmentEnhance* base = stepAt(0);
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(item->spriteId);
    // The new sprite only lends its frame; the node from the layout stays in place. If the picture
    // or its frame is missing, the former image remains.
    if (m_Image && picture && picture->displayFrame()) m_Image->setDisplayFrame(picture->displayFrame());
    showText(m_Name, item->name);
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(m_Name, item->quality);
    showText(m_PrevLevel, base ? base->enhanceName : std::string());
    std::stringstream buffer;
    updateAddOnProperty(item, base, base, buffer, m_PrevNormalAttackTitle, m_PrevNormalAttack,
                        m_PrevTrickAttackTitle, m_PrevTrickAttack);
    // The first level up is previewed. With one held step the target column repeats the present
    // state, and with none it receives null and goes blank.
    showTarget(stepAt(1) ? stepAt(1) : base);
    // Without steps there is nothing to enhance to.
    if (m_Enhance) m_Enhance->setEnabled(base != nullptr);
    if (slider) slider->setValue(1.0f); // fires valueChanged at once
    // The slider's event has already stored 1 when there is a slider; this line covers the case
    // without one.
    enhanceCount = 1;
    showText(m_TotalCoupon, ToolsUtil::convertNumberToUnit(m_Player->coupon));
}

void EnhanceSubLayer::updateAddOnProperty(Equipment* item, EquipmentEnhance* base, EquipmentEnhance* target,
                                          std::stringstream& buffer, engine::Label* title1, engine::Label* value1,
                                          engine::Label* title2, engine::Label* value2)
{
    // Only the difference between the steps is handed on, together with the item whose own stats
    // it is added to. Equal steps therefore show the item as it is.
    EquipmentPropertyUpdateUtil().updateAddOnProperty(item, differenceOf(base, target), buffer, title1, value1,
                                                      title2, value2);
}

void EnhanceSubLayer::onEnhancePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // An empty list means there is no level to ask for, so no request goes out and the loading
    // display is not raised.
    if (!stepAt(0)) return;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendEquipmentEnhanceRequest(m_Data->getEquipment()->id, enhanceCount,
                                                                           true, this);
}

void EnhanceSubLayer::valueChanged(engine::Ref*, unsigned int)
{
    if (!slider) return;
    // The cast drops the fraction: at 2.9 the count is 2, and entry 2 is previewed. The thumb
    // itself is not moved to the whole number.
    const int count = static_cast<int>(slider->getValue());
    // With a single step the slider cannot leave 1: the one step there is stands for it.
    const int last = m_Data->getEquipmentEnhanceListSize() - 1;
    // With five steps the last index is 4, so a count of 2 shows entry 2. With one step the last
    // index is 0, so a count of 1 falls back to entry 0. With none the index is -1, for which
    // stepAt gives null.
    showTarget(stepAt(count < last ? count : last));
    enhanceCount = count;
}

void EnhanceSubLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before the checks, so a reply that is turned down below still takes away the loading
    // display raised by the button.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_EquipmentEnhance,
                                                                          header)) {
        return;
    }
    std::string text;
    // When decoding fails, the views are not redrawn, no text pops up and no guide check is
    // scheduled.
    if (!m_Data->decodeEquipmentEnhanceListProtoData(content, text)) return;
    // The range has to follow the new list before initUpdate sets the slider back to 1 and reads
    // the steps again.
    updateSliderRange();
    initUpdate();
    // The result type is read only after decoding. Any other result still refreshes the panel and
    // shows the text, but without the sound, effect and tip.
    if (m_Data->enhanceResultType == EquipmentEnhanceEnum_ResulttType_Success) {
        MusicUtil::shareManager()->playEquipEnhanceEffect();
        EquipmentSuccessEffect::show(this, kEffectPath, m_Image, kEffectTag);
        HttpHandleEvent::shareManage()->insertTips(ResponseHeader_AOPTips_TipsType_EQUIPMENT_ENHANCE, false);
    }
    PopTipsView::showPopMessage(this, text.c_str());
    checkPlayerGuideInTheFuture();
}

void EnhanceSubLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void EnhanceSubLayer::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    // A delay of 0 runs the check on the next frame. That check is what turns touches back on, so
    // the two methods must stay paired.
    scheduleOnce(engine::scheduleSelector(&EnhanceSubLayer::checkPlayerGuide), 0.0f);
}

void EnhanceSubLayer::checkPlayerGuide(float)
{
    if (m_Player->guideType == kGuideType && (m_Player->guideStep == 3 || m_Player->guideStep == 13)) {
        PlayerGuideManager::shareManage()->newShowActionGuide(kGuideHoleWidth, kGuideHoleHeight,
                                                              engine::Point(kGuideHoleX, kGuideHoleY), false);
        PlayerGuideManager::updateGuideData();
    }
    // Stands outside the condition because touches were turned off whether or not a guide step is
    // due.
    setTouchEnabled(true);
}

void EnhanceSubLayer::onEnter()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    engine::Layer::onEnter();
    initUpdate();
    checkPlayerGuideInTheFuture();
}

void EnhanceSubLayer::onExit()
{
    // A dropped check also means touches are not turned back on here; the next onEnter schedules a
    // new one that does so.
    unschedule(engine::scheduleSelector(&EnhanceSubLayer::checkPlayerGuide));
    // Taken off the connector so that it does not keep this panel as the receiver of a reply after
    // it has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& EnhanceSubLayer::layoutBindings() const
{
    // Built on the first call and shared by all instances. The strings must match the names used
    // in the layout file. The slider has no entry because onNodeLoaded makes it in code.
    static const auto table = engine::LayoutBindings<EnhanceSubLayer>()
                                  .member("m_Image", &EnhanceSubLayer::m_Image)
                                  .member("m_Name", &EnhanceSubLayer::m_Name)
                                  .member("m_PrevLevel", &EnhanceSubLayer::m_PrevLevel)
                                  .member("m_PrevNormalAttackTitle", &EnhanceSubLayer::m_PrevNormalAttackTitle)
                                  .member("m_PrevTrickAttackTitle", &EnhanceSubLayer::m_PrevTrickAttackTitle)
                                  .member("m_PrevNormalAttack", &EnhanceSubLayer::m_PrevNormalAttack)
                                  .member("m_PrevTrickAttack", &EnhanceSubLayer::m_PrevTrickAttack)
                                  .member("m_NextLevel", &EnhanceSubLayer::m_NextLevel)
                                  .member("m_NextNormalAttackTitle", &EnhanceSubLayer::m_NextNormalAttackTitle)
                                  .member("m_NextTrickAttackTitle", &EnhanceSubLayer::m_NextTrickAttackTitle)
                                  .member("m_NextNormalAttack", &EnhanceSubLayer::m_NextNormalAttack)
                                  .member("m_NextTrickAttack", &EnhanceSubLayer::m_NextTrickAttack)
                                  .member("m_Money", &EnhanceSubLayer::m_Money)
                                  .member("m_Enhance", &EnhanceSubLayer::m_Enhance)
                                  .member("m_TotalCoupon", &EnhanceSubLayer::m_TotalCoupon)
                                  .control("onEnhancePressed", &EnhanceSubLayer::onEnhancePressed);
    return table;
}

void EnhanceSubLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (slider) {
        updateSliderRange();
        return;
    }
    slider = engine::ControlSlider::create(kSliderTrack, kSliderProgress, kSliderThumb);
    if (!slider) return;
    slider->setAnchorPoint(engine::Point(0.5f, 0.5f));
    slider->setPosition(engine::Point(kSliderX, kSliderY));
    slider->setMinimumValue(1.0f);
    updateSliderRange();
    // Set before the handler is attached, so this first value does not reach valueChanged; the
    // texts are filled later by initUpdate. The range set above reads the data, so init must have
    // run by now.
    slider->setValue(1.0f);
    slider->addTargetWithActionForControlEvents(this, engine::controlSelector(&EnhanceSubLayer::valueChanged),
                                                engine::kControlEventValueChanged);
    // The member is a plain pointer, and being a child of this panel is what keeps the slider
    // alive.
    addChild(slider, kSliderZOrder);
}

EquipmentEnhance* EnhanceSubLayer::stepAt(int index) const
{
    return recordAt<EquipmentEnhance>(m_Data->getEquipmentEnhanceList(), index);
}

void EnhanceSubLayer::showTarget(EquipmentEnhance* step)
{
    // Reached with null when the list is empty: the stat labels are hidden, while the level name
    // and cost are only emptied.
    if (!step) {
        for (engine::Label* label : {m_NextNormalAttackTitle.get(), m_NextNormalAttack.get(),
                                     m_NextTrickAttackTitle.get(), m_NextTrickAttack.get()}) {
            if (label) label->setVisible(false);
        }
        showText(m_NextLevel, std::string());
        showText(m_Money, std::string());
        return;
    }
    showText(m_NextLevel, step->enhanceName);
    std::stringstream buffer;
    // The base is entry 0 whatever the count, so the column shows the whole gain over the chosen
    // levels, not that of the last one alone.
    updateAddOnProperty(m_Data->getEquipment(), stepAt(0), step, buffer, m_NextNormalAttackTitle,
                        m_NextNormalAttack, m_NextTrickAttackTitle, m_NextTrickAttack);
    showCost(m_Money, step->money, m_Player->coupon);
}

void EnhanceSubLayer::updateSliderRange()
{
    // Entry 0 is the present state and not a level to buy, so six held steps allow a count of up
    // to 5.
    if (slider) slider->setMaximumValue(static_cast<float>(m_Data->getEquipmentEnhanceListSize() - 1));
}

EnhanceSubLayerLoader* EnhanceSubLayerLoader::loader()
{
    return engine::createAutoreleased<EnhanceSubLayerLoader>();
}

EnhanceSubLayer* EnhanceSubLayerLoader::load()
{
    return LayoutLoader::load<EnhanceSubLayer>(loader());
}
