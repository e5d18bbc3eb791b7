/*
 * Runs the soul draw screen: a button sends a request, the accepted reply starts a glow that
 * circles the places, and the results fly into ten slots. The run is a chain of one-shot timers:
 * SoulBegin prepares it, SoulRun reschedules itself with a changing interval, SoulEnd reveals
 * through revealSlot, and finishReveal ends it. These steps share m_Step, m_TenMode, m_PlaceIds
 * and m_Flag, so m_Busy keeps further draws and mode changes out until the reveal is done. When
 * data the run needs is missing, leaveForMainScene stops the timers and hands over to the main
 * scene.
 */
#include "Scene/HeroSoul/HeroSoulGetSoul.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulData.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroSoul/HeroSoulFlag.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/actions/MoveTo.h"
#include "engine/base/Array.h"
#include "engine/base/RandomSource.h"
#include "engine/base/RetainedRow.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "GodSoulService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kGuideType = 6;
constexpr const char* kLoading = "Loading......";
constexpr const char* kGlowImage = "Texture/NEW/TP_Hun_Guang.png";
constexpr const char* kGodSoulImage = "Texture/NEW/TP_Hun_06.png";
constexpr const char* kStarSoulImage = "Texture/NEW/TP_Hun_08.png";

constexpr int kStarSoulType = 0;
constexpr int kGodSoulType = 1;

// The run: steps below kSpeedUpSteps speed up, the last kSlowDownSteps slow down.
constexpr int kSingleDrawSteps = 32;
// Ten results at 16 steps each. Slot 1 can fill from step 17 on, slot 8 from step 129.
constexpr int kTenDrawSteps = 160;
constexpr int kSpeedUpSteps = 5;
constexpr int kSlowDownSteps = 3;
constexpr int kStepsPerResult = 16;
// Five speed-ups take the interval from 1.05 through 0.85, 0.65, 0.45 and 0.25 to about 0.05. The
// steady phase keeps that value, and each slow-down step then adds 0.1.
constexpr float kFirstInterval = 1.05f;
constexpr float kSpeedUp = 0.2f;
constexpr float kSlowDown = 0.1f;
constexpr float kShortestInterval = 0.1f;
constexpr float kFlight = 0.2f;
constexpr float kRefreshDelay = 0.2f;

constexpr int kAmountFontSize = 18;

void showCount(engine::Label* label, int value)
{
    if (label) label->setString(std::to_string(value).c_str());
}

void showFreeCount(engine::Label* label, int freeCount, int totalCount)
{
    if (label) label->setString((std::to_string(freeCount) + "/" + std::to_string(totalCount)).c_str());
}

} // namespace

HeroSoulGetSoul* HeroSoulGetSoul::create()
{
    return engine::createAutoreleased<HeroSoulGetSoul>();
}

bool HeroSoulGetSoul::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_Data = hub->getHeroSoulDataManager();
    m_Player = hub->getPlayerInfo();
    // A missing manager or player record fails init, so the other methods use both pointers
    // without a check.
    return m_Data && m_Player;
}

engine::Label* HeroSoulGetSoul::getAmountLabel(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_AmountLabels[static_cast<std::size_t>(slot)].get() : nullptr;
}

HeroSoulData* HeroSoulGetSoul::draw() const
{
    // Looked up anew on each call and possibly null, so the timer steps test it every time before
    // they go on.
    return m_Data->getHeroSoulIndexAt(0);
}

// Called directly while entering and by timer after a reveal, when it brings the raised totals
// into the labels.
void HeroSoulGetSoul::initMessage(float)
{
    const HeroSoulData* data = draw();
    if (!data) {
        leaveForMainScene();
        return;
    }
    showCount(m_YellowSoulCount, data->starSoul);
    showCount(m_OrangerSoulCount, data->godSoul);
    showFreeCount(m_YellowFree, data->lowerFreeCount, data->lowerTotalCount);
    showFreeCount(m_OrangerFree, data->higherFreeCount, data->higherTotalCount);
}

void HeroSoulGetSoul::cleanStarAndFontFlag()
{
    if (!m_Flag) {
        leaveForMainScene();
        return;
    }
    // Relies on the flag that onEnter creates. The labels are hidden rather than removed, because
    // the next reveal in a slot reuses its label.
    m_Flag->clear();
    for (const auto& label : m_AmountLabels) {
        if (label) label->setVisible(false);
    }
}

void HeroSoulGetSoul::onGetTenButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The run reads m_TenMode at every step to choose between one result and the list, so the mode
    // must not change while it is under way.
    if (m_Busy) return;
    m_TenMode = !m_TenMode;
    if (m_SelectTrue) m_SelectTrue->setVisible(m_TenMode);
}

void HeroSoulGetSoul::onStarSoulButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    checkPlayerGuideInTheFuture();
    sendDraw(kStarSoulDraw, GodSoulEnum_InvinationType_LOWER);
}

void HeroSoulGetSoul::onGodSoulButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendDraw(kGodSoulDraw, GodSoulEnum_InvinationType_HIGHER);
}

void HeroSoulGetSoul::sendDraw(PendingAction action, int invination)
{
    if (m_Busy) return;
    // Single draws of one kind fill the slots in turn; anything else starts from empty slots.
    if (m_PendingAction != action || (m_Flag && m_Flag->isRevealed(kSlotCount - 1)) || m_TenMode) {
        // Three star draws in a row fill slots 0 to 2; a god draw after them clears these and
        // begins at slot 0. A draw that finds slot 9 filled also starts over.
        cleanStarAndFontFlag();
    }
    // Stored after the comparison above, which needs the previous action, and before sending,
    // because the reply is handled by this value.
    m_PendingAction = action;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendHeroSoulGetSoulRequest(
        this, GodSoulEnum_RequestType_DIVINATION, static_cast<GodSoulEnum_InvinationType>(invination), m_TenMode);
}

void HeroSoulGetSoul::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Replacing the draw action also means that a draw after a refused return starts from empty
    // slots.
    m_PendingAction = kReturn;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_ListCandidates, "", 1);
}

void HeroSoulGetSoul::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_PendingAction) {
    case kStarSoulDraw:
    case kGodSoulDraw: {
        // A reply that belongs to another command is dropped, and the pending action stays as it
        // was.
        if (!connection->checkCommandForHeader(RequestEnum_Command_GodSoulService, header)) return;
        const bool accepted = m_TenMode ? m_Data->decodeHeroGetTenSoulData(content) : m_Data->decodeHeroGetOneSoulData(content);
        if (!accepted) {
            PopTipsView::showPopMessage(this, m_Data->getErrorMessage().c_str());
            return;
        }
        // Set only for an accepted draw, so after a refusal the player can draw again at once.
        m_Busy = true;
        SoulBegin(0.0f);
        return;
    }
    case kReturn:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (m_Data->decodeHeroSoulDataList(content)) {
            ScenesManager::shareManage()->showHeroSoulScene(); // replaces this screen
            return;
        }
        PopTipsView::showPopMessage(this, m_Data->getErrorMessage().c_str());
        return;
    default: return;
    }
}

void HeroSoulGetSoul::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

HeroSoulIndex* HeroSoulGetSoul::drawnSoulOf(const HeroSoulData& data, int slot) const
{
    // A single draw ignores the slot number: its one soul goes to whichever slot is being filled.
    // In ten mode the slot is the index in the list, and one past its end gives null.
    if (!m_TenMode) return data.drawnSoul;
    if (slot < 0 || static_cast<std::size_t>(slot) >= data.drawnSouls->count()) return nullptr;
    return static_cast<HeroSoulIndex*>(data.drawnSouls->objectAtIndex(static_cast<std::size_t>(slot)));
}

HeroSoulIndex* HeroSoulGetSoul::soulToStopOn(const HeroSoulData& data) const
{
    if (!m_TenMode) return data.drawnSoul;
    // Searched from the back because the earlier results are revealed while the glow is still
    // moving; the run has to stop on the last one left.
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        HeroSoulIndex* soul = drawnSoulOf(data, slot);
        if (soul && !m_Flag->isRevealed(slot)) return soul;
    }
    return nullptr;
}

bool HeroSoulGetSoul::everyDrawnSoulHasAPlace(const HeroSoulData& data) const
{
    const auto onAPlace = [this](const HeroSoulIndex* soul) {
        return std::find(m_PlaceIds.begin(), m_PlaceIds.end(), soul->id) != m_PlaceIds.end();
    };
    // A missing single result counts as placed. The run then starts, and SoulRun leaves the screen
    // when it finds no soul to stop on.
    if (!m_TenMode) return !data.drawnSoul || onAPlace(data.drawnSoul);
    for (engine::Ref* soul : *data.drawnSouls) {
        if (!onAPlace(static_cast<const HeroSoulIndex*>(soul))) return false;
    }
    return true;
}

bool HeroSoulGetSoul::placeShows(std::size_t place, const std::string& id) const
{
    // There may be fewer ids than places; a place without an id matches no soul.
    return place < m_PlaceIds.size() && m_PlaceIds[place] == id;
}

void HeroSoulGetSoul::SoulBegin(float)
{
    // The glow of a finished run stays where it stopped until the next run begins here.
    if (m_Glow) {
        m_Glow->removeFromParent();
        m_Glow = nullptr;
    }
    HeroSoulData* data = draw();
    if (!data) {
        leaveForMainScene();
        return;
    }
    m_PlaceIds.clear();
    for (std::size_t place = 0; place < static_cast<std::size_t>(kPlaceCount) && place < data->placeSouls->count(); ++place) {
        m_PlaceIds.push_back(static_cast<const HeroSoulIndex*>(data->placeSouls->objectAtIndex(place))->id);
    }
    // Lets each kind raise its free count once in the coming ten draw.
    m_FreeCountRaised.fill(false);
    // A run would never stop on a soul that stands on no place.
    if (!everyDrawnSoulHasAPlace(*data)) {
        revealWithoutRun(*data);
        return;
    }
    m_Step = 0;
    // The random remainder is below kPlaceCount, so a single run gets 32 steps or a few more and
    // the place where slowing begins varies. The total is a minimum: the glow goes on beyond it
    // until it reaches the soul's place.
    m_TotalSteps = (m_TenMode ? kTenDrawSteps : kSingleDrawSteps) +
                   static_cast<int>(engine::RandomSource::current().next() % kPlaceCount);
    m_Glow = ToolsUtil::createSpriteFromPath(kGlowImage);
    m_Glow->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_Glow->setPosition(m_PlacePositions[0]);
    addChild(m_Glow);
    m_Interval = kFirstInterval;
    SoulRun(0.0f);
}

void HeroSoulGetSoul::SoulRun(float)
{
    const HeroSoulData* data = draw();
    if (!data) {
        leaveForMainScene();
        return;
    }
    const int place = m_Step % kPlaceCount;
    // With a total of 32, steps 0 to 4 speed up, 5 to 28 keep the pace, and slowing starts at step
    // 29.
    const bool running = m_Step >= kSpeedUpSteps && m_Step <= m_TotalSteps - kSlowDownSteps - 1;
    if (running && m_TenMode) {
        SoulEnd(0.0f);
        // SoulEnd may have stopped the timers and begun to leave. Going on would schedule another
        // step and restart the run.
        if (m_LeavingForHub) return;
    }
    if (m_Glow) m_Glow->setPosition(m_PlacePositions[static_cast<std::size_t>(place)]);
    MusicUtil::shareManager()->playWineEffect();
    if (m_Step < kSpeedUpSteps) {
        m_Interval -= kSpeedUp;
    } else if (!running) {
        const HeroSoulIndex* target = soulToStopOn(*data);
        if (!target) {
            leaveForMainScene();
            return;
        }
        // With a total of 32, step 33 is the first that may stop. If the glow is not on the
        // target's place then, it moves on, slower each step, until it gets there.
        if (placeShows(static_cast<std::size_t>(place), target->id) && m_Step > m_TotalSteps) {
            // m_Step is not raised on this path, so SoulEnd computes the same place the glow is
            // standing on.
            scheduleOnce(engine::scheduleSelector(&HeroSoulGetSoul::SoulEnd), usedInterval());
            return;
        }
        m_Interval += kSlowDown;
    }
    scheduleOnce(engine::scheduleSelector(&HeroSoulGetSoul::SoulRun), usedInterval());
    ++m_Step;
}

float HeroSoulGetSoul::usedInterval() const
{
    // The floor replaces a negative interval only; the steady 0.05 goes to the scheduler as it is.
    return m_Interval < 0.0f ? kShortestInterval : m_Interval;
}

// Called by SoulRun on each steady step of a ten draw, and by timer once the glow has stopped. It
// works on the first slot still empty, so results appear in slot order.
void HeroSoulGetSoul::SoulEnd(float)
{
    HeroSoulData* data = draw();
    if (!data || !m_Flag) {
        leaveForMainScene();
        return;
    }
    const std::size_t place = static_cast<std::size_t>(m_Step % kPlaceCount);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_Flag->isRevealed(slot)) continue;
        const HeroSoulIndex* soul = drawnSoulOf(*data, slot);
        if (m_TenMode) {
            // Result i waits for step 16 i, the glow on its place, and the tenth for the stop.
            if (m_Step <= kStepsPerResult * slot) return;
            if (!soul) {
                leaveForMainScene();
                return;
            }
            if (!placeShows(place, soul->id)) return;
            // SoulRun's steady steps end at total - 4 and this lets the tenth through from total -
            // 3, so it can appear only at the final stop.
            if (slot == kSlotCount - 1 && m_Step < m_TotalSteps - kSlowDownSteps) return;
        } else if (!soul) {
            return;
        }
        if (!revealSlot(*data, slot, *soul, m_PlacePositions[place])) return;
        if (!m_TenMode) {
            finishReveal();
            return;
        }
        // During the run at most one result appears per step. At the stop the step is past the
        // total, so the loop goes on to the remaining slots.
        if (m_Step < m_TotalSteps) return;
        if (static_cast<std::size_t>(slot) + 1 == data->drawnSouls->count()) finishReveal();
    }
}

void HeroSoulGetSoul::revealWithoutRun(HeroSoulData& data)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (m_Flag->isRevealed(slot)) continue;
        const HeroSoulIndex* soul = drawnSoulOf(data, slot);
        if (!soul) break;
        // There is no place to fly from, so the sprite starts on its own slot and the flight does
        // not show.
        const engine::Point at = m_SlotList[static_cast<std::size_t>(slot)]
                                     ? m_SlotList[static_cast<std::size_t>(slot)]->getPosition()
                                     : engine::Point();
        if (!revealSlot(data, slot, *soul, at)) return;
        // A single draw fills just the first empty slot; a ten draw goes on until the list has no
        // more souls.
        if (!m_TenMode) break;
    }
    finishReveal();
}

bool HeroSoulGetSoul::revealSlot(HeroSoulData& data, int slot, const HeroSoulIndex& soul, const engine::Point& from)
{
    const std::size_t index = static_cast<std::size_t>(slot);
    if (soul.soulType == kStarSoulType || soul.soulType == kGodSoulType) {
        // Keeps the flown sprites in slot order without gaps: with two already flown, only slot 2
        // is accepted. False tells the caller that the screen is leaving and it must stop.
        if (m_Flag->getFlownCount() != slot) {
            leaveForMainScene();
            return false;
        }
        engine::Sprite* flown = ToolsUtil::createSpriteFromPath(soul.soulType == kGodSoulType ? kGodSoulImage : kStarSoulImage);
        flown->setAnchorPoint(engine::Point(0.5f, 0.5f));
        flown->setPosition(from);
        // Without a slot node the sprite stays at its starting point but is still counted.
        if (m_SlotList[index]) flown->runAction(engine::MoveTo::create(kFlight, m_SlotList[index]->getPosition()));
        m_Flag->addFlownSoul(flown);
        addChild(flown);
    }
    engine::Label* amount = m_AmountLabels[index];
    std::string text;
    if (soul.soulType == kStarSoulType) {
        // The gain goes into the shared record now; the total on screen follows when
        // finishReveal's timer runs initMessage.
        data.starSoul += soul.lowerAmount;
        text = std::to_string(soul.lowerAmount);
        raiseFreeCount(data.lowerFreeCount, data.lowerTotalCount, kStarSoulType);
    } else if (soul.soulType == kGodSoulType) {
        data.godSoul += soul.higherAmount;
        text = std::to_string(soul.higherAmount);
        raiseFreeCount(data.higherFreeCount, data.higherTotalCount, kGodSoulType);
    }
    if (amount) {
        amount->setString(text.c_str());
        amount->setVisible(true);
    }
    // Marked last, so a slot that failed the order check above stays empty.
    m_Flag->setRevealed(slot);
    return true;
}

void HeroSoulGetSoul::raiseFreeCount(int& freeCount, int totalCount, int soulType)
{
    // A count that has reached its total is left alone. In ten mode the first soul of a kind
    // raises the count by ten for the whole draw, capped at the total: 3 of 20 becomes 13, and 3
    // of 5 becomes 5.
    if (freeCount >= totalCount) return;
    if (!m_TenMode) {
        ++freeCount;
        return;
    }
    // The two soul types, 0 and 1, serve directly as the index here, so a new type would need room
    // in this array.
    bool& raised = m_FreeCountRaised[static_cast<std::size_t>(soulType)];
    if (raised) return;
    raised = true;
    freeCount = std::min(freeCount + kSlotCount, totalCount);
}

void HeroSoulGetSoul::finishReveal()
{
    // Buttons work again at once, while the totals are refreshed after a delay as long as the
    // flight.
    m_Busy = false;
    scheduleOnce(engine::scheduleSelector(&HeroSoulGetSoul::initMessage), kRefreshDelay);
}

// Used both when leaving early and in onExit. Cancelling the refresh as well keeps initMessage
// from running on a screen that is going away.
void HeroSoulGetSoul::stopRun()
{
    unschedule(engine::scheduleSelector(&HeroSoulGetSoul::SoulRun));
    unschedule(engine::scheduleSelector(&HeroSoulGetSoul::SoulEnd));
    unschedule(engine::scheduleSelector(&HeroSoulGetSoul::initMessage));
    if (m_Glow) {
        m_Glow->removeFromParent();
        m_Glow = nullptr;
    }
}

void HeroSoulGetSoul::leaveForMainScene()
{
    // Set for SoulRun, which checks it after calling SoulEnd. Other callers return right after
    // this method.
    m_LeavingForHub = true;
    stopRun();
    // The scene change replaces this screen, so it waits for the scheduler instead of happening
    // inside the method that is still running. It is scheduled after stopRun, which does not
    // cancel it.
    scheduleOnce(engine::scheduleSelector(&HeroSoulGetSoul::showGameMainScene), 0.0f);
}

void HeroSoulGetSoul::showGameMainScene(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
}

void HeroSoulGetSoul::checkPlayerGuideInTheFuture()
{
    // Touches stay off until checkPlayerGuide has run and turned them on again, so the two methods
    // must stay paired.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroSoulGetSoul::checkPlayerGuide), 0.0f);
}

void HeroSoulGetSoul::checkPlayerGuide(float)
{
    if (m_Player->guideType == kGuideType) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (m_Player->guideStep) {
        case 8: guide->newShowTipsGuide(kGuideType, 8, this); break;
        case 9:
            guide->newShowActionGuide(m_OnStarSoulButton, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 10:
            ScenesManager::shareManage()->removeAllSubLayer();
            guide->endPlayerGuide();
            break;
        default: break;
        }
    }
    // Reached for every guide type and step, including those with nothing to show; otherwise the
    // screen would stay deaf to touches.
    setTouchEnabled(true);
}

void HeroSoulGetSoul::onEnter()
{
    setZOrder(kScreenZOrder);
    // Plain pointers into the bound row, which can hold null for a place the layout lacks; onExit
    // clears them.
    m_SlotList = engine::pointersOf(m_StarPlace);
    m_Flag = HeroSoulFlag::create();
    for (std::size_t slot = 0; slot < m_SlotList.size(); ++slot) {
        engine::Label* amount = engine::Label::create("", "Helvetica", kAmountFontSize);
        amount->setAnchorPoint(engine::Point(0.5f, 0.5f));
        amount->setColor(engine::Color3B(255, 255, 255));
        if (const engine::Sprite* place = m_SlotList[slot]) {
            const engine::Point at = place->getPosition();
            // The amount sits below the slot's centre by 3/11 of its height plus 10: a height of
            // 110 gives 30 + 10 = 40.
            amount->setPosition(engine::Point(at.x, at.y - (place->getContentSize().height / 11.0f) * 3.0f - 10.0f));
        }
        m_AmountLabels[slot] = amount;
        addChild(amount);
    }
    const auto places = engine::pointersOf(m_ShowStar);
    for (std::size_t place = 0; place < m_PlacePositions.size(); ++place) {
        // The glow's path and the start of each flight use these positions, so they are taken
        // before a run can begin.
        if (places[place]) m_PlacePositions[place] = places[place]->getPosition();
    }
    initMessage(0.0f);
    // Must follow the creation of the flag and labels above; without the flag it would leave the
    // screen.
    cleanStarAndFontFlag();
    engine::Layer::onEnter();
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void HeroSoulGetSoul::onExit()
{
    // Timers go first, so no step runs after the labels, slots and flag below are given up.
    stopRun();
    unschedule(engine::scheduleSelector(&HeroSoulGetSoul::checkPlayerGuide));
    for (auto& amount : m_AmountLabels) {
        // onEnter creates new labels each time, so the old ones must leave the node or they would
        // pile up on re-entry.
        if (amount) amount->removeFromParent();
        amount = nullptr;
    }
    m_SlotList.fill(nullptr);
    m_Flag = nullptr;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroSoulGetSoul::layoutBindings() const
{
    static const auto table = [] {
        auto bindings = engine::LayoutBindings<HeroSoulGetSoul>()
                            .member("m_YellowSoulCount", &HeroSoulGetSoul::m_YellowSoulCount)
                            .member("m_OrangerSoulCount", &HeroSoulGetSoul::m_OrangerSoulCount)
                            .member("m_YellowFree", &HeroSoulGetSoul::m_YellowFree)
                            .member("m_OrangerFree", &HeroSoulGetSoul::m_OrangerFree)
                            .row("m_ShowStar", &HeroSoulGetSoul::m_ShowStar, 1)
                            .member("m_SelectTrue", &HeroSoulGetSoul::m_SelectTrue)
                            .member("m_OnTenButton", &HeroSoulGetSoul::m_OnTenButton)
                            .member("m_OnStarSoulButton", &HeroSoulGetSoul::m_OnStarSoulButton)
                            .menu("onReturnMenu", &HeroSoulGetSoul::onReturnMenu)
                            .control("onGetTenButton", &HeroSoulGetSoul::onGetTenButton)
                            .control("onStarSoulButton", &HeroSoulGetSoul::onStarSoulButton)
                            .control("onGodSoulButton", &HeroSoulGetSoul::onGodSoulButton);
        // The layout writes the first place's name with a capital and the others without.
        bindings.member("m_StarPlace1", &HeroSoulGetSoul::m_StarPlace, 0);
        // Index 0 is bound above; this loop binds indexes 1 to 9 to the names m_starPlace2 to
        // m_starPlace10.
        for (std::size_t place = 1; place < static_cast<std::size_t>(kSlotCount); ++place) {
            bindings.member("m_starPlace" + std::to_string(place + 1), &HeroSoulGetSoul::m_StarPlace, place);
        }
        return bindings;
    }();
    return table;
}

HeroSoulGetSoulLoader* HeroSoulGetSoulLoader::loader()
{
    return engine::createAutoreleased<HeroSoulGetSoulLoader>();
}

HeroSoulGetSoul* HeroSoulGetSoulLoader::load()
{
    return LayoutLoader::load<HeroSoulGetSoul>(loader());
}
