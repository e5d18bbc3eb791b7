/*
 * Runs the training screen as a cycle of requests and replies. A training request is noted in
 * m_RequestType before it is sent, and onExecuteHttpReceiveData picks the reader by m_Returning
 * first and m_RequestType second. Training replies are decoded into the one m_TrainRecord, from
 * which the show methods draw. m_PressedAction stops a repeat of the same button until a reply or
 * error clears it, and m_RollPending locks the head strip while a roll is undecided. Steps that
 * find no partner or no record schedule the way to the main scene instead of going on.
 */
#include "Scene/HeroPartner/HeroPartnerTrain.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroTrain.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/PartnerHeadStrip.h"
#include "Scene/HeroPartner/PartnerSubScreenExit.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/base/Color.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroTrainService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
const engine::Point kStripShift(30.0f, 0.0f);
// The width equals PartnerHeadStrip::kHeadWidth, from which openingOffset computes the scroll
// position; changing one without the other would open the strip at the wrong head.
const engine::Size kHeadCellSize(104.0f, 80.0f);
// From this VIP level on, every train button rolls one type higher.
constexpr int kHigherTrainVipLevel = 6;
constexpr int kTrainGuideType = 3;

// A value of 40 with a maximum of 100 gives 40/100. Nothing is clamped, so a value above its
// maximum is shown as it is.
std::string valueOf(int value, int maximum)
{
    return std::to_string(value) + "/" + std::to_string(maximum);
}

// Drops the text when the label is null, so callers can pass the layout's members unchecked.
void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

HeroPartnerTrain* HeroPartnerTrain::create()
{
    return engine::createAutoreleased<HeroPartnerTrain>();
}

// Fails without a partner data manager, because the other methods use m_PartnerData without
// checking it.
bool HeroPartnerTrain::init()
{
    if (!engine::Layer::init()) return false;
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_PartnerData != nullptr;
}

// Looks the partner up afresh on each call, so a selection that a changed list no longer covers is
// noticed at the next press.
bool HeroPartnerTrain::hasSelectedPartner() const
{
    return m_PartnerData->getHeroPartnerAt(m_SelectHero) != nullptr;
}

std::string HeroPartnerTrain::selectedHeroId() const
{
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(m_SelectHero);
    return partner ? partner->id : std::string();
}

// Asks for the partner at the given index, not for m_SelectHero; tableCellTouched sets the two
// alike before calling. The request type is noted before sending so that the reply is read as a
// TrainIndex one.
void HeroPartnerTrain::setHeroMessage(int index)
{
    m_RequestType = HeroTrainEnum_HeroTrainRequestType_TrainIndex;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(index);
    if (!partner) {
        leaveForMainScene();
        return;
    }
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendHeroTrainListRequest(this, HeroTrainEnum_HeroTrainRequestType_TrainIndex,
                                                                        partner->id);
}

void HeroPartnerTrain::onTrainPress1(engine::Ref*, unsigned int)
{
    pressTrain(kTrain1, 1);
}

void HeroPartnerTrain::onTrainPress2(engine::Ref*, unsigned int)
{
    pressTrain(kTrain2, 2);
}

void HeroPartnerTrain::onTrainPress3(engine::Ref*, unsigned int)
{
    pressTrain(kTrain3, 3);
}

// Needs the record of an earlier reply, because the VIP level in it decides the train type. Button
// 2 gives 2 - 1 + 0 = 1 at VIP level 5 and 2 - 1 + 1 = 2 at level 6.
void HeroPartnerTrain::pressTrain(PressedAction action, int button)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_PressedAction == action) return;
    m_PressedAction = action;
    if (!m_TrainRecord) {
        leaveForMainScene();
        return;
    }
    // Buttons 1 to 3 roll Normal to Platinum, or Strengthen to Diamond from VIP 6 on.
    m_TrainType = button - 1 + (m_TrainRecord->vipLevel >= kHigherTrainVipLevel ? 1 : 0);
    m_RequestType = HeroTrainEnum_HeroTrainRequestType_Train;
    // Set when the roll is sent, not when it arrives, so the strip cannot switch partner while the
    // reply is on its way. A refused roll or an error clears it again.
    m_RollPending = true;
    if (!hasSelectedPartner()) {
        leaveForMainScene();
        return;
    }
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendHeroTrainRequest(
        this, HeroTrainEnum_HeroTrainRequestType_Train, static_cast<HeroTrainEnum_TrainType>(m_TrainType),
        selectedHeroId());
}

void HeroPartnerTrain::onSavePress(engine::Ref*, unsigned int)
{
    pressKeepOrDrop(kSave);
}

void HeroPartnerTrain::onCancelPress(engine::Ref*, unsigned int)
{
    pressKeepOrDrop(kCancel);
}

// Save and Cancel differ only in the type they send; both use the same list request as
// setHeroMessage, and both come back to the shared branch of readTrainReply.
void HeroPartnerTrain::pressKeepOrDrop(PressedAction action)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (m_PressedAction == action) return;
    m_PressedAction = action;
    const HeroTrainEnum_HeroTrainRequestType type =
        action == kSave ? HeroTrainEnum_HeroTrainRequestType_Save : HeroTrainEnum_HeroTrainRequestType_Cancel;
    m_RequestType = type;
    // The roll counts as decided from here on, so tableCellTouched no longer holds the strip.
    m_RollPending = false;
    if (!hasSelectedPartner()) {
        leaveForMainScene();
        return;
    }
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendHeroTrainListRequest(this, type, selectedHeroId());
}

void HeroPartnerTrain::OnReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Raised before sending, so that the next reply is read as the partner list. m_RequestType
    // keeps the last training request, which is why it cannot be used to recognise this reply.
    m_Returning = true;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

void HeroPartnerTrain::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before every check, so that a refused reply does not leave the loading display up.
    ScenesManager::shareManage()->dimissLoading();
    if (m_Returning) {
        readPartnerList(header, content);
        return;
    }
    // Cleared before the header is checked, so that the same button works again even after a
    // refused reply.
    m_PressedAction = kNone;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroTrain, header)) return;
    readTrainReply(content);
}

void HeroPartnerTrain::readPartnerList(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    // On success m_Returning stays true, because onExit hands it to leavePartnerSubScreen and the
    // list just read must outlive this screen.
    if (m_PartnerData->decodeGetHeroPartnerList(content)) {
        ScenesManager::shareManage()->showPartnerScene(m_SelectHero); // replaces this screen
        return;
    }
    // A refused list leaves the screen usable: later training replies are read as such again.
    m_Returning = false;
}

void HeroPartnerTrain::readTrainReply(const std::string& content)
{
    // The content is parsed by the type noted last, so a new kind of request has to set
    // m_RequestType before it is sent.
    switch (m_RequestType) {
    case HeroTrainEnum_HeroTrainRequestType_TrainIndex:
        // The record is made once and then refilled by later replies, so a pointer from
        // getTrainRecord keeps showing the current state.
        if (!m_TrainRecord) m_TrainRecord = HeroTrain::create();
        if (m_PartnerData->decodeGetHeroTrainList(content, m_TrainRecord)) showMessageIndex(m_TrainRecord);
        break;
    case HeroTrainEnum_HeroTrainRequestType_Train: {
        if (!m_TrainRecord) m_TrainRecord = HeroTrain::create();
        // This only schedules the check. It runs on a later frame, when showMessageTrain below has
        // already set m_GuideOnSave, which guide step 6 reads.
        checkPlayerGuideInTheFuture();
        std::string reason;
        // A refused roll shows the reason the decoder filled in, keeps the train buttons on show
        // and frees the strip, since there is nothing to save or cancel.
        if (!m_PartnerData->decodeGetHeroTrain(content, m_TrainRecord, reason)) {
            m_RollPending = false;
            PopTipsView::showPopMessage(this, reason.c_str());
            break;
        }
        // The buttons are switched first: this shows both Save and Cancel, and showMessageTrain
        // may then hide one of them. In the reverse order the hidden one would come back.
        selectTwoPress();
        showMessageTrain(m_TrainRecord);
        break;
    }
    case HeroTrainEnum_HeroTrainRequestType_Save:
    case HeroTrainEnum_HeroTrainRequestType_Cancel: {
        if (!m_TrainRecord) {
            leaveForMainScene();
            break;
        }
        const bool decoded = m_PartnerData->decodeGetHeroTrainList(content, m_TrainRecord);
        // Runs whether or not the reply could be decoded, so the player gets the train buttons
        // back in both cases.
        selectThreePress();
        if (!decoded) {
            m_RollPending = false;
            break;
        }
        // Save adds the rolled changes to the values in the record, so that showMessageIndex draws
        // the new totals: 40 with a change of 5 shows 45, and with a change of -3 it shows 37.
        // Cancel skips this step.
        if (m_RequestType == HeroTrainEnum_HeroTrainRequestType_Save) {
            HeroTrain& record = *m_TrainRecord;
            record.forceTrainValue += record.forceTrainAdd;
            record.spellTrainValue += record.spellTrainAdd;
            record.trickTrainValue += record.trickTrainAdd;
        }
        showMessageIndex(m_TrainRecord);
        checkPlayerGuideInTheFuture();
        break;
    }
    default: break;
    }
}

void HeroPartnerTrain::onExecuteHttpError(int, const char* text)
{
    // Lets the button whose request failed be pressed again.
    m_PressedAction = kNone;
    // A roll that never came back leaves nothing to save or cancel; a return that failed lets
    // the screen read training replies again.
    if (m_RequestType == HeroTrainEnum_HeroTrainRequestType_Train) m_RollPending = false;
    m_Returning = false;
    WindowsTips::showTextAfterLoading(text);
}

// Draws a record without an undecided roll, as after the opening request, a save or a cancel;
// emptying the change labels removes what the last roll left there.
void HeroPartnerTrain::showMessageIndex(HeroTrain* record)
{
    setText(m_ForceTrainAdd, "");
    setText(m_TrickTrainAdd, "");
    setText(m_SpellTrainAdd, "");
    setText(m_ForceTrainValue, valueOf(record->forceTrainValue, record->forceTrainMaxValue));
    setText(m_TrickTrainValue, valueOf(record->trickTrainValue, record->trickTrainMaxValue));
    setText(m_SpellTrainValue, valueOf(record->spellTrainValue, record->spellTrainMaxValue));
}

void HeroPartnerTrain::showMessageTrain(HeroTrain* record)
{
    // The order force, trick, spell must match the labels array below, because both are read with
    // the same index.
    const int changes[] = {record->forceTrainAdd, record->trickTrainAdd, record->spellTrainAdd};
    bool noneAbove = true;
    bool noneBelow = true;
    for (int change : changes) {
        noneAbove = noneAbove && change <= 0;
        noneBelow = noneBelow && change >= 0;
    }
    // Changes of 3, 0 and 1 hide Cancel, and 0, -2 and -1 hide Save. Three zeros satisfy both
    // tests, and the first one wins, so Save is hidden. A mix such as 3, -2 and 0 satisfies
    // neither and leaves both buttons on show.
    if (noneAbove) {
        m_GuideOnSave = false;
        if (m_OnSavePress) m_OnSavePress->setVisible(false);
    } else if (noneBelow) {
        m_GuideOnSave = true;
        if (m_OnCancelPress) m_OnCancelPress->setVisible(false);
    }
    engine::Label* labels[] = {m_ForceTrainAdd, m_TrickTrainAdd, m_SpellTrainAdd};
    for (int i = 0; i < 3; ++i) {
        // Only gains need a sign added, since to_string writes the minus itself: 5 becomes +5, -3
        // stays -3 and 0 stays 0.
        setText(labels[i], (changes[i] > 0 ? "+" : "") + std::to_string(changes[i]));
        setLabelColor(labels[i], changes[i]);
    }
    setText(m_ForceTrainValue, valueOf(record->forceTrainValue, record->forceTrainMaxValue));
    setText(m_TrickTrainValue, valueOf(record->trickTrainValue, record->trickTrainMaxValue));
    setText(m_SpellTrainValue, valueOf(record->spellTrainValue, record->spellTrainMaxValue));
}

// Zero sets white explicitly, because the labels are reused and would otherwise keep the green or
// red of an earlier roll.
void HeroPartnerTrain::setLabelColor(engine::Label* label, int change)
{
    if (!label) return;
    if (change > 0) {
        label->setColor(engine::Color3B(0, 255, 0));
    } else if (change < 0) {
        label->setColor(engine::Color3B(255, 0, 0));
    } else {
        label->setColor(engine::Color3B(255, 255, 255));
    }
}

void HeroPartnerTrain::selectTwoPress()
{
    showTrainButtons(false);
}

void HeroPartnerTrain::selectThreePress()
{
    showTrainButtons(true);
}

// Save and Cancel are set together here, which also undoes the hiding of one of them by
// showMessageTrain. Widgets that are null are skipped.
void HeroPartnerTrain::showTrainButtons(bool shown)
{
    for (int i = 0; i < kTrainButtons; ++i) {
        engine::Node* widgets[] = {m_OnTrainPress[i], m_TrainImage[i], m_TrainLabel[i]};
        for (engine::Node* node : widgets) {
            if (node) node->setVisible(shown);
        }
    }
    if (m_OnSavePress) m_OnSavePress->setVisible(!shown);
    if (m_OnCancelPress) m_OnCancelPress->setVisible(!shown);
}

void HeroPartnerTrain::leaveForMainScene()
{
    // Only schedules the change, so a caller that must not go on has to return by itself; onEnter
    // carries on and finishes its set-up.
    scheduleOnce(engine::scheduleSelector(&HeroPartnerTrain::showGameMainScene), 0.0f);
}

void HeroPartnerTrain::showGameMainScene(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
}

engine::Size HeroPartnerTrain::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kHeadCellSize;
}

CUITableViewCell* HeroPartnerTrain::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // A selection outside the list has its way home scheduled on entering.
    HeroPartner* partner = hasSelectedPartner() ? m_PartnerData->getHeroPartnerAt(static_cast<int>(idx)) : nullptr;
    // A null partner still yields a cell, so the table gets one for every index it asks about.
    return PartnerHeadStrip::partnerCell(table, partner, static_cast<int>(idx) == m_SelectHero);
}

unsigned int HeroPartnerTrain::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroPartnerTrain::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (!cell) return;
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    const int index = static_cast<int>(cell->getIdx());
    // Save and Cancel are sent with the selected partner's id, so switching during an undecided
    // roll would address them to another partner.
    if (index == m_SelectHero || m_RollPending) return;
    // The old selection is cast to unsigned below, where a negative one would turn into a huge
    // index.
    if (m_PartnerData->getHeroPartnerListSize() == 0 || m_SelectHero < 0) {
        leaveForMainScene();
        return;
    }
    const int previous = m_SelectHero;
    // Changed before the two cells are updated, because tableCellAtIndex compares against
    // m_SelectHero: going from 2 to 4, cell 2 is to lose its highlight and cell 4 to gain it.
    m_SelectHero = index;
    table->updateCellAtIndex(static_cast<unsigned int>(previous));
    table->updateCellAtIndex(static_cast<unsigned int>(index));
    setHeroMessage(index);
}

void HeroPartnerTrain::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroPartnerTrain::checkPlayerGuide), 0.0f);
}

void HeroPartnerTrain::checkPlayerGuide(float)
{
    UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    ScenesManager* navigator = ScenesManager::shareManage();
    // Other guide types change nothing here and go straight to restoring touch. Steps 3, 5 and 7
    // show tips, steps 4 and 6 point at a button, and step 8 ends the guide.
    if (player.guideType == kTrainGuideType) {
        switch (player.guideStep) {
        case 3:
        case 5:
        case 7: guide->newShowTipsGuide(player.guideType, player.guideStep, this); break;
        case 4:
            guide->newShowActionGuide(m_OnTrainPress[1], false);
            PlayerGuideManager::updateGuideData();
            break;
        case 6:
            navigator->removeAllSubLayer();
            // When the last roll hid one of the two buttons, the flag names the other, so the
            // guide points at one that can be pressed.
            guide->newShowActionGuide(m_GuideOnSave ? m_OnSavePress.get() : m_OnCancelPress.get(), false);
            PlayerGuideManager::updateGuideData();
            break;
        case 8:
            guide->endPlayerGuide();
            navigator->removeAllSubLayer();
            break;
        default: break;
        }
    }
    // No branch above returns early, and none may: this undoes the setTouchEnabled(false) of
    // checkPlayerGuideInTheFuture, without which the screen would stay deaf to touches.
    setTouchEnabled(true);
}

void HeroPartnerTrain::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    raiseReturnOverBackground(m_OnReturnMenu, m_ReturnBG, kReturnZOrder);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Built only once, so entering the stage again keeps the existing strip and just scrolls it to
    // the selection.
    if (!m_HeadTable) {
        m_HeadTable = PartnerHeadStrip::create(this, this, m_ShowHeadTar, m_PartnerData->getHeroPartnerListSize(),
                                               kStripShift);
        if (m_HeadTable) addChild(m_HeadTable);
    }
    if (!hasSelectedPartner()) leaveForMainScene();
    if (m_HeadTable) m_HeadTable->setContentOffset(PartnerHeadStrip::openingOffset(m_SelectHero), false);
    // An undecided roll is shown as if it had just arrived, with the buttons switched before the
    // changes are drawn, as in readTrainReply.
    if (m_TrainRecord && m_TrainRecord->resultType == HeroTrainEnum_HeroTrainResulttType_InTrain) {
        selectTwoPress();
        showMessageTrain(m_TrainRecord);
    }
    checkPlayerGuideInTheFuture();
}

void HeroPartnerTrain::onExit()
{
    leavePartnerSubScreen(*this, this, *m_PartnerData, m_Returning);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerTrain::layoutBindings() const
{
    using T = HeroPartnerTrain;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and not the widgets of one screen. The rows count from 1, so m_OnTrainPress1 is
    // bound to element 0. The names have to match those in the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .row("m_TrainImage", &T::m_TrainImage, 1)
                                  .row("m_TrainLabel", &T::m_TrainLabel, 1)
                                  .member("m_ReturnBG", &T::m_ReturnBG)
                                  .member("m_ForceTrainValue", &T::m_ForceTrainValue)
                                  .member("m_TrickTrainValue", &T::m_TrickTrainValue)
                                  .member("m_SpellTrainValue", &T::m_SpellTrainValue)
                                  .member("m_ForceTrainAdd", &T::m_ForceTrainAdd)
                                  .member("m_TrickTrainAdd", &T::m_TrickTrainAdd)
                                  .member("m_SpellTrainAdd", &T::m_SpellTrainAdd)
                                  .row("m_TrainTitle", &T::m_TrainTitle, 1)
                                  .row("m_TrainContent", &T::m_TrainContent, 1)
                                  .member("m_OnReturnMenu", &T::m_OnReturnMenu)
                                  .row("m_OnTrainPress", &T::m_OnTrainPress, 1)
                                  .member("m_OnSavePress", &T::m_OnSavePress)
                                  .member("m_OnCancelPress", &T::m_OnCancelPress)
                                  .member("m_ShowHeadTar", &T::m_ShowHeadTar)
                                  .menu("onReturnMenu", &T::OnReturnMenu)
                                  .control("onTrainPress1", &T::onTrainPress1)
                                  .control("onTrainPress2", &T::onTrainPress2)
                                  .control("onTrainPress3", &T::onTrainPress3)
                                  .control("onSavePress", &T::onSavePress)
                                  .control("onCancelPress", &T::onCancelPress);
    return table;
}

HeroPartnerTrainLoader* HeroPartnerTrainLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerTrainLoader>();
}

HeroPartnerTrain* HeroPartnerTrainLoader::load()
{
    return LayoutLoader::load<HeroPartnerTrain>(loader());
}
