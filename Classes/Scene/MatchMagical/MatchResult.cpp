/*
 * Fills the duel result pop-up from the last fight in the shared duel data and handles its three
 * buttons. Replay plays the stored battles at once, while continue and confirm first note in
 * m_PendingRequest what they ask for and then send a request. The reply is decoded into the same
 * duel data, and the note decides whether battles are played or the list is opened. Entering loads
 * the image data before anything is drawn, and leaving releases it, cancels the scheduled calls
 * and stops listening for replies.
 */
#include "Scene/MatchMagical/MatchResult.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyMapNormal.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopyGoodsSlots.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "battleService.pb.h"
#include "MatchService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kGuideTipStep = 22;
// The tip bubble's hole over confirm.
constexpr float kTipHoleWidth = 105.0f;
constexpr float kTipHoleHeight = 51.0f;
const engine::Point kTipHoleCorner(187.5f, 54.5f);

const UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

// Accepts null, so a part the layout did not bind is skipped without a check at each call.
void showNode(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

void hideSlotOf(engine::Array* widgets, int slot)
{
    showNode(recordAt<engine::Node>(widgets, slot), false);
}

} // namespace

MatchResult* MatchResult::create()
{
    return engine::createAutoreleased<MatchResult>();
}

bool MatchResult::init()
{
    if (!SubLayer::init()) return false;
    m_MatchData = GameDataManager::shareManager()->getMatchData();
    return true;
}

void MatchResult::updateResult()
{
    const MatchFightResult& fight = *m_MatchData->fightResult;
    // A power gain of 0 hides the number together with its background and icon. The experience
    // below has no such case and counts up even when the gain is 0.
    const bool gainShown = fight.matchPower != 0;
    if (gainShown) {
        countUp(m_MatchCoupon, fight.matchPower);
    } else {
        showNode(m_MatchCoupon, false);
    }
    showNode(m_MatchCouponBG, gainShown);
    showNode(m_MatchCouponIcon, gainShown);
    countUp(m_MatchExp, fight.matchGainExp);

    // The last battle alone decides: a win, a win and then a loss is a lost fight. The empty check
    // must come first, since back() on an empty list is undefined; a fight without battles counts
    // as not lost.
    const bool lost = !fight.battles.empty()
                      && fight.battles.back().result().resulttype() == BattleEnum_BattleResultType_LOSS;
    m_Fighters->show({fight.rivalNick, fight.rivalLevel, fight.rivalHeadSpriteId, fight.rivalVipLevel}, fight.starLevel,
                     lost);
    // One frame later, once the navigator lists this pop-up: the box is then built above it.
    if (lost) scheduleOnce(engine::scheduleSelector(&MatchResult::showStrengthenTips), 0.0f);
    updateGoodsBar();
}

// The layout's label serves only as a pattern. It is hidden, and a new counter takes over its
// font, size and position and runs from 0 to the amount, so a gain of 120 counts from 0 to 120.
// Every call makes another counter, so this belongs to filling the screen once per entry and not
// to a repeated refresh.
void MatchResult::countUp(engine::Label* place, int amount)
{
    if (!place) return;
    place->setVisible(false);
    ChangeValueLabel* counter = ChangeValueLabel::create(place->getFontName().c_str(), place->getFontSize());
    if (counter) counter->showValueChageAction(this, place->getPosition(), 0, amount);
}

void MatchResult::updateGoodsBar()
{
    const engine::Array* goods = m_MatchData->fightResult->awardList;
    // The slots come from the layout and not from the award list. With five slots and two goods,
    // slots 0 and 1 are filled and 2 to 4 are hidden; goods beyond the last slot are not shown.
    // Without the backgrounds array the count is 0 and the loop does nothing.
    const int slots = m_GoodsBackgrounds ? recordCount(m_GoodsBackgrounds) : 0;
    for (int slot = 0; slot < slots; ++slot) {
        if (const CopyGetGoods* item = recordAt<CopyGetGoods>(goods, slot)) {
            showGoodsInSlot(*item, slot, m_GoodsPictures, m_GoodsBackgrounds, m_GoodsCounts);
            continue;
        }
        // All three parts of an unused slot have to go, or the layout's own picture or count would
        // stay visible.
        hideSlotOf(m_GoodsBackgrounds, slot);
        hideSlotOf(m_GoodsPictures, slot);
        hideSlotOf(m_GoodsCounts, slot);
    }
}

engine::Sprite* MatchResult::getVIPSpriteFromLevel(int level)
{
    return FightResultFighters::vipSpriteOfLevel(level);
}

void MatchResult::onContinueButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set before sending, because the reply handler chooses its branch by this value.
    m_PendingRequest = kFightAgain;
    ScenesManager::shareManage()->showLoading("loading...");
    // The opponent is taken from the last fight in the duel data, so continue needs no row of the
    // list.
    HttpConnectManager::shareConnectManager()->sendMatchFightRequest(m_MatchData->fightResult->rivalUserId, this);
}

void MatchResult::onReplayButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    playBattles(); // replaces the scene, and this pop-up with it
}

void MatchResult::onConfirmButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const int listType = m_MatchData->matchRequestType;
    // No list kind chosen yet: nothing to ask for.
    if (!MatchEnum_MatchRequestType_IsValid(listType)) return;
    m_PendingRequest = listType;
    ScenesManager::shareManage()->showLoading("loading...");
    HttpConnectManager::shareConnectManager()->sendMatchRequest(static_cast<MatchEnum_MatchRequestType>(listType), this);
}

// Used by replay and by a successful continue, which differ only in whether the battles were there
// already or have just been decoded. The call for the end of playback goes to the navigator and
// not to this pop-up, since this pop-up is gone by then. The arena setting for the music is made
// only if the battle scene opened.
void MatchResult::playBattles()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    if (navigator->showBattleScene(m_MatchData->fightResult->battles, navigator,
                                   engine::callFuncSelector(&ScenesManager::showMatchResultScene), 0)) {
        MusicUtil::shareManager()->setArena();
    }
}

void MatchResult::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MatchService, header)) return;
    // The order matters: with nothing asked for, the reply is dropped before decoding, so the duel
    // data on show is left as it is.
    if (m_PendingRequest == 0 || !m_MatchData->decodeMatchProtoData(std::move(content))) return;
    const MatchFightResult& outcome = *m_MatchData->fightResult;
    // A refusal returns before either branch, so the pop-up stays and its buttons can be pressed
    // again.
    if (outcome.resultType != MatchEnum_MatchResultType_Success) {
        PopTipsView::showPopMessage(this, outcome.failReason.c_str());
        return;
    }
    if (m_PendingRequest == kFightAgain) {
        playBattles(); // replaces the scene, and this pop-up with it
        return;
    }
    ScenesManager::shareManage()->showMatchMagicalScene(); // closes this pop-up
}

void MatchResult::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void MatchResult::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&MatchResult::checkPlayerGuide), 0.0f);
}

void MatchResult::checkPlayerGuide(float)
{
    if (player().guideType == 0) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Must be reached for every guide type. An early return above it would leave the pop-up
    // without touch, since checkPlayerGuideInTheFuture turned it off.
    setTouchEnabled(true);
}

bool MatchResult::checkPlayerGuideStep(int step)
{
    // Other steps are not this pop-up's, and false tells the caller that nothing was shown for
    // them.
    if (step != kGuideTipStep) return false;
    PlayerGuideManager::shareManage()->newShowTipsGuide(kTipHoleWidth, kTipHoleHeight, kTipHoleCorner, player().guideType,
                                                        player().guideStep, this, true, false);
    return true;
}

void MatchResult::showStrengthenTips(float)
{
    CommonTipsSceneManager::showStrengthenTipsSubLayer();
}

void MatchResult::onEnter()
{
    // The image data is loaded before the fighters and goods are drawn. It pairs with the release
    // in onExit, so neither call should be moved or dropped alone.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_Fighters->prepare();
    SubLayer::onEnter();
    updateResult();
    checkPlayerGuideInTheFuture();
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleResult();
}

void MatchResult::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    // Both were scheduled for the next frame and may still be waiting if the pop-up leaves at
    // once; the strengthen box would then open without its result.
    unschedule(engine::scheduleSelector(&MatchResult::checkPlayerGuide));
    unschedule(engine::scheduleSelector(&MatchResult::showStrengthenTips));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void MatchResult::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::ControlButton* button : {m_ContinueButton.get(), m_ReplayButton.get(), m_ConfirmButton.get()}) {
        // The buttons follow the pop-up's own priority, one lower in number: at -130 they get
        // -131. They must be set again whenever the pop-up's priority changes.
        if (button) dispatcher.setPriority(getTouchPriority() - 1, button);
    }
}

const engine::LayoutBindingTable& MatchResult::layoutBindings() const
{
    using T = MatchResult;
    // Built at the first call and shared by every instance, so it holds pointers to members and no
    // object's state. The names must match those in the layout file.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        // The fighters' part is bound through m_Fighters, which therefore has to exist before the
        // layout is read; its default initializer sees to that.
        FightResultFighters::bind(own, &T::m_Fighters)
            .member("m_MatchPower", &T::m_MatchPower)
            .member("m_MatchCoupon", &T::m_MatchCoupon)
            .member("m_MatchExp", &T::m_MatchExp)
            .member("m_ContinueButton", &T::m_ContinueButton)
            .member("m_ReplayButton", &T::m_ReplayButton)
            .member("m_ConfirmButton", &T::m_ConfirmButton)
            .row("m_GoodsImageBG", &T::m_GoodsImageBG)
            .row("m_GoodsImage", &T::m_GoodsImage)
            .row("m_GoodsCount", &T::m_GoodsCount)
            .member("m_MatchCouponBG", &T::m_MatchCouponBG)
            .member("m_MatchCouponIcon", &T::m_MatchCouponIcon)
            .control("onContinueButtonPressed", &T::onContinueButtonPressed)
            .control("onReplayButtonPressed", &T::onReplayButtonPressed)
            .control("onConfirmButtonPressed", &T::onConfirmButtonPressed);
        return own;
    }();
    return table;
}

void MatchResult::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // updateGoodsBar uses one slot number for all three arrays, so a given index has to mean the
    // same slot in each of them.
    m_GoodsBackgrounds = presentNodes(m_GoodsImageBG);
    m_GoodsPictures = presentNodes(m_GoodsImage);
    m_GoodsCounts = presentNodes(m_GoodsCount);
}

MatchResultLayerLoader* MatchResultLayerLoader::loader()
{
    return engine::createAutoreleased<MatchResultLayerLoader>();
}

MatchResult* MatchResultLayerLoader::load()
{
    return LayoutLoader::load<MatchResult>(loader());
}
