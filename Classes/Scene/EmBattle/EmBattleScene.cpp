/*
 * Lets the player arrange heroes by dragging their cards between battle places and the paged slots
 * of free heroes. A touch picks a card, the drop changes the records in m_Heroes, and the list is
 * sent unless a request is already pending. The saved indexes in a record hold its last confirmed
 * state: an accepted reply copies the new indexes into them, a refused one restores from them. The
 * list comes from the data manager on entering and is released on leaving, so the records are used
 * only between onEnter and onExit.
 */
#include "Scene/EmBattle/EmBattleScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/EmBattleDataManager.h"
#include "Data/EmBattleIndex.h"
#include "Data/EmBattlePlace.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kAttackOrderBackgroundZOrder = 200;
constexpr int kAttackOrderZOrder = 201;
// A drag that comes this close to the bottom bar or the top frame ends there.
constexpr float kLowestDragY = 82.0f;
constexpr float kHighestDragY = 655.0f;
constexpr float kDesignWidth = 480.0f;
constexpr int kGuideType = 1;
constexpr int kMaskStep = 3;
constexpr int kTipsStep = 4;
constexpr int kEndStep = 5;
// Measured up from this corner the hole reaches y 82 + 600 = 682, so the whole drag area from
// kLowestDragY to kHighestDragY lies inside it.
const engine::Point kGuideHoleCorner(0.0f, 82.0f);
constexpr float kGuideHoleWidth = 480.0f;
constexpr float kGuideHoleHeight = 600.0f;
constexpr float kGuideArrowSeconds = 1.5f;
const engine::Color3B kNameColor(255, 255, 0);
const engine::Color3B kLockedTextColor(255, 255, 255);

// Places count from 0; a negative index marks a free hero.
bool isPlaced(const EmBattleIndex* hero)
{
    return hero->placeIndex >= 0;
}

std::string openLevelText(const EmBattlePlace* place)
{
    return std::to_string(place->openLevel) +
           GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("EmbattleScene_On_Level");
}

} // namespace

EmBattleScene* EmBattleScene::create()
{
    return engine::createAutoreleased<EmBattleScene>();
}

bool EmBattleScene::init()
{
    if (!engine::Layer::init()) return false;
    m_DataManager = GameDataManager::shareManager()->getEmBattleDataManager();
    setTouchEnabled(true);
    // The other methods use the data manager without testing it, so initialisation fails when
    // there is none.
    return m_DataManager != nullptr;
}

void EmBattleScene::initHeroPos()
{
    m_Heroes = m_DataManager->getEmBattleIndex();
    int reserve = 0;
    for (int i = 0; i < recordCount(m_Heroes); ++i) {
        EmBattleIndex* hero = heroAt(i);
        if (!isPlaced(hero)) {
            // Free heroes are numbered in list order, passing over the placed ones: a list of
            // free, placed, free gets 0, kNoPlace, 1. The saved copy starts out equal, as the
            // first state to fall back to.
            hero->reserveIndex = hero->savedReserveIndex = reserve;
            // On page 1 the first kSlotCount free heroes get cards; the others have none until
            // redrawReserve reaches their page.
            if (reserve <= m_Page * kSlotCount - 1) addCard(hero, getUnSelectPos(reserve));
            ++reserve;
        } else {
            hero->reserveIndex = hero->savedReserveIndex = EmBattleIndex::kNoPlace;
            // A place number beyond the layout's places leaves the hero without a card.
            if (hero->placeIndex < kPlaceCount) addCard(hero, getSelectPos(hero->placeIndex));
        }
    }
}

void EmBattleScene::showShotOrder()
{
    // All numbers are hidden first, since a place may have lost its hero since the last call.
    for (engine::Label* label : m_AttackOrder) {
        if (label) label->setVisible(false);
    }
    // Numbers the occupied places from 1 in place order and skips the empty ones: with heroes on
    // places 0, 2 and 4 the labels there read 1, 2 and 3.
    int order = 1;
    for (int place = 0; place < kPlaceCount; ++place) {
        for (int i = 0; i < recordCount(m_Heroes); ++i) {
            if (heroAt(i)->placeIndex != place) continue;
            if (engine::Label* label = m_AttackOrder[place]) {
                label->setString(std::to_string(order).c_str());
                label->setVisible(true);
            }
            ++order;
        }
    }
}

void EmBattleScene::showEmBattleDesc()
{
    for (engine::Label* label : m_PlaceDesc) {
        if (label) label->setVisible(false);
    }
    // The data may list fewer places than the layout has, so only places with a record are
    // described.
    const int shown = std::min<int>(kPlaceCount, m_DataManager->getEmBattlePlaceSize());
    for (int i = 0; i < shown; ++i) {
        engine::Label* label = m_PlaceDesc[i];
        const EmBattlePlace* place = m_DataManager->getEmBattlePlaceAt(i);
        if (!label) continue;
        // A locked place shows its opening level, whoever may stand there. An open one shows its
        // hero's name, or nothing when it is empty.
        if (place->isLocked()) {
            label->setString(openLevelText(place).c_str());
            label->setColor(kLockedTextColor);
            label->setVisible(true);
            continue;
        }
        for (int h = 0; h < recordCount(m_Heroes); ++h) {
            const EmBattleIndex* hero = heroAt(h);
            if (hero->placeIndex != i) continue;
            label->setString(hero->name.c_str());
            label->setColor(kNameColor);
            label->setVisible(true);
        }
    }
}

engine::Point EmBattleScene::getSelectPos(int place) const
{
    // An index out of range, or a frame the layout did not supply, gives a default point instead
    // of an invalid access.
    const engine::Sprite* frame = place >= 0 && place < kPlaceCount ? m_SelectPosition[place].get() : nullptr;
    return frame ? frame->getPosition() : engine::Point();
}

engine::Point EmBattleScene::getUnSelectPos(int slot) const
{
    const engine::Sprite* frame = slot >= 0 && slot < kSlotCount ? m_UnSelectPosition[slot].get() : nullptr;
    return frame ? frame->getPosition() : engine::Point();
}

engine::Point EmBattleScene::getHeroPos(int hero) const
{
    const EmBattleIndex* record = heroAt(hero);
    // Free heroes on other pages have no card, so the pointer is tested as well as the record.
    return record && record->card ? record->card->getPosition() : engine::Point();
}

void EmBattleScene::onLeftMenu(engine::Ref*)
{
    // Pages count from 1.
    if (m_Page <= 1) return;
    --m_Page;
    redrawReserve();
}

void EmBattleScene::onRightMenu(engine::Ref*)
{
    // Pages count the free heroes only: a page beyond them would stand empty.
    if (m_Page * kSlotCount >= freeHeroCount()) return;
    // With five slots a page and 11 free heroes, page 2 can still turn, as 10 is less than 11, but
    // page 3 is the last, as 15 is not.
    ++m_Page;
    redrawReserve();
}

void EmBattleScene::OnReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Set before the main frame is called, so that the hero reply is taken as the end of this
    // screen however soon it comes.
    m_Returning = true;
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) frame->onMainMenuItemPressed(nullptr);
}

bool EmBattleScene::touchBegan(engine::Touch* touch)
{
    const engine::Point& point = touch->getLocation();
    if (!getBoundingBox().containsPoint(point)) return false;
    // touchMoved sets this flag when it ends a drag early, and touchEnded then leaves the finished
    // drag alone.
    m_TouchHandled = false;
    checkHeroPos(point);
    return true;
}

void EmBattleScene::touchMoved(engine::Touch* touch)
{
    EmBattleIndex* dragged = heroAt(m_SelectedHero);
    if (m_TouchHandled || !dragged || !dragged->card) return;
    const engine::Point& point = touch->getLocation();
    dragged->card->setPosition(point);
    // The card's edges, not only its centre, must stay within the design width: a card 100 wide
    // may have its centre from x 50 to x 430.
    const float halfWidth = dragged->card->getContentSize().width / 2.0f;
    if (point.x < halfWidth || point.x > kDesignWidth - halfWidth || point.y < kLowestDragY || point.y > kHighestDragY) {
        m_DragCancelled = true;
        m_TouchHandled = true;
        // Leaving the drag area counts as a drop at the current point, so a place or slot under it
        // still takes the card.
        endDrag(touch->getStartLocation(), point);
    }
}

void EmBattleScene::touchEnded(engine::Touch* touch)
{
    if (m_TouchHandled) return;
    endDrag(touch->getStartLocation(), touch->getLocation());
}

void EmBattleScene::checkHeroPos(const engine::Point& point)
{
    // An index into m_Heroes, with -1 for no hero. The search runs through the whole list, so of
    // several cards under the point the last one is chosen.
    m_SelectedHero = -1;
    for (int i = 0; i < recordCount(m_Heroes); ++i) {
        EmBattleIndex* hero = heroAt(i);
        if (!hero->card || !isOn(point, hero->card->getPosition())) continue;
        // Raised to pass over the other cards; endDrag puts it back to 0.
        hero->card->setZOrder(kDraggedZOrder);
        m_SelectedHero = i;
    }
}

void EmBattleScene::endDrag(const engine::Point& start, const engine::Point& end)
{
    // A tap (a touch that kept one of its coordinates) on a locked place says when it opens.
    if (end.x == start.x || end.y == start.y) {
        for (int i = 0; i < kPlaceCount; ++i) {
            if (!isOn(end, getSelectPos(i))) continue;
            const EmBattlePlace* place = m_DataManager->getEmBattlePlaceAt(i);
            if (place && place->isLocked()) {
                PopTipsView::showPopMessage(this, openLevelText(place).c_str());
                return;
            }
            // The tapped place is not locked, so the touch goes on as an ordinary drop.
            break;
        }
    }
    EmBattleIndex* dragged = heroAt(m_SelectedHero);
    if (!dragged || !dragged->card) return;
    dragged->card->setZOrder(0);
    // Places are tried before slots. A locked place is passed over, so a card dropped there goes
    // home unless a slot also lies under the point.
    for (int j = 0; j < kPlaceCount; ++j) {
        const EmBattlePlace* place = m_DataManager->getEmBattlePlaceAt(j);
        if (!place || place->isLocked() || !isOn(end, getSelectPos(j))) continue;
        dropOnPlace(dragged, j);
        return;
    }
    for (int k = 0; k < kSlotCount; ++k) {
        if (!isOn(end, getUnSelectPos(k))) continue;
        dropOnSlot(dragged, k);
        return;
    }
    // No target was hit: the card goes back to where it last rested, no index changes and nothing
    // is sent.
    dragged->card->setPosition(dragged->homePosition);
    if (m_DragCancelled) {
        m_DragCancelled = false;
        m_SelectedHero = -1;
    }
}

void EmBattleScene::dropOnPlace(EmBattleIndex* dragged, int place)
{
    const engine::Point target = getSelectPos(place);
    // This has to come first: checkSwap hands the dragged hero's present indexes and home position
    // to the hero on the target, and the lines below overwrite them.
    checkSwap(dragged, target);
    // Kept for rollBack, because homePosition is about to become the target.
    m_DraggedRevertPosition = dragged->homePosition;
    dragged->placeIndex = place;
    dragged->reserveIndex = EmBattleIndex::kNoPlace;
    dragged->card->setPosition(target);
    dragged->homePosition = target;
    if (!m_RequestPending) sendLineUp();
}

void EmBattleScene::dropOnSlot(EmBattleIndex* dragged, int slot)
{
    const engine::Point target = getUnSelectPos(slot);
    // As in dropOnPlace, the swap reads the dragged hero's old indexes and so runs before they
    // change.
    checkSwap(dragged, target);
    m_DraggedRevertPosition = dragged->homePosition;
    // The line-up sent takes the hero down from the place it stood on.
    if (isPlaced(dragged)) dragged->reserveIndex = EmBattleIndex::kTakenDown;
    dragged->card->setPosition(target);
    dragged->homePosition = target;
    if (m_RequestPending) return;
    sendLineUp();
    // Cleared only after sendLineUp, so that the list given to the request still has the old place
    // together with the kTakenDown mark.
    dragged->placeIndex = EmBattleIndex::kNoPlace;
    // Turns the slot into an index across all pages: with five slots a page, slot 2 on page 3
    // becomes (3 - 1) * 5 + 2 = 12.
    dragged->reserveIndex = (m_Page - 1) * kSlotCount + slot;
}

void EmBattleScene::checkSwap(EmBattleIndex* dragged, const engine::Point& target)
{
    for (int i = 0; i < recordCount(m_Heroes); ++i) {
        EmBattleIndex* other = heroAt(i);
        // The hero on the target is found by exact position. This works because resting cards get
        // their positions from the same getSelectPos and getUnSelectPos that give the target; a
        // card moved off its frame would not be found.
        if (i == m_SelectedHero || !other->card || !(other->card->getPosition() == target)) continue;
        m_SwappedRevertPosition = other->homePosition;
        m_SwappedHero = i;
        // A placed hero pushed aside by another placed hero only changes places and needs no
        // reserve index; pushed aside by a free hero, it is marked kTakenDown. A free hero takes
        // over the dragged hero's reserve index, which is kNoPlace if that hero came from a place.
        if (isPlaced(other)) {
            other->reserveIndex = isPlaced(dragged) ? EmBattleIndex::kNoPlace : EmBattleIndex::kTakenDown;
        } else {
            other->reserveIndex = dragged->reserveIndex;
        }
        // For a dragged free hero this index is negative, which makes the other hero free.
        other->placeIndex = dragged->placeIndex;
        other->card->setPosition(dragged->homePosition);
        other->homePosition = dragged->homePosition;
        return;
    }
}

void EmBattleScene::sendLineUp()
{
    // Stays set until a formation reply or a transport error arrives; the drop methods test it so
    // that a second line-up is not sent meanwhile.
    m_RequestPending = true;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendEmBattleRequest(this, m_Heroes);
}

void EmBattleScene::redrawReserve()
{
    for (int i = 0; i < recordCount(m_Heroes); ++i) {
        EmBattleIndex* hero = heroAt(i);
        // Placed heroes carry a negative reserve index, so their cards stay untouched when the
        // page turns.
        if (hero->reserveIndex < 0 || !hero->card) continue;
        removeChild(hero->card, engine::Cleanup::Yes);
        // The card is no longer a child of the screen, so the record must not keep pointing at it.
        hero->card = nullptr;
    }
    // With five slots, page 2 covers the reserve indexes 5 to 9, and index 7 lands in slot 7 % 5 =
    // 2.
    const int first = (m_Page - 1) * kSlotCount;
    for (int i = 0; i < recordCount(m_Heroes); ++i) {
        EmBattleIndex* hero = heroAt(i);
        if (hero->reserveIndex < first || hero->reserveIndex >= first + kSlotCount) continue;
        addCard(hero, getUnSelectPos(hero->reserveIndex % kSlotCount));
    }
}

// Counts records, not cards, because free heroes on other pages have no card.
int EmBattleScene::freeHeroCount() const
{
    int count = 0;
    for (int i = 0; i < recordCount(m_Heroes); ++i) count += isPlaced(heroAt(i)) ? 0 : 1;
    return count;
}

void EmBattleScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->dimissLoading();
    // Only the line-up reply of the return ends it: a formation reply that comes meanwhile is
    // still this screen's, or its drop would never be confirmed nor sent again.
    if (m_Returning && header.command() == RequestEnum_Command_Hero) {
        m_Returning = false;
        // If the data does not decode, the player stays on this screen; the flag is already down,
        // so a later hero reply does not leave it unasked.
        if (!GameDataManager::shareManager()->decodeMainScenePartnerData(content)) return;
        scenes->dimissLoading();
        scenes->showMainMoreLayer(); // replaces this screen
        // The screen has just been replaced, so no member may be used after this point.
        return;
    }
    // Replies to other commands stop here and leave the pending drop as it is.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Embattle, header)) return;
    m_RequestPending = false;
    if (!m_DataManager->decodeGetEmBattle(content)) {
        // Both heroes go back to their positions before the drop. After a drop on an empty target
        // there is no swapped hero, and that call does nothing.
        rollBack(m_SwappedHero, m_SwappedRevertPosition);
        rollBack(m_SelectedHero, m_DraggedRevertPosition);
    } else {
        checkPlayerGuideInTheFuture();
        EmBattleIndex* dragged = heroAt(m_SelectedHero);
        // The swapped hero is settled first, because the dragged one's savedReserveIndex still
        // holds its old slot and is overwritten further down. If a free hero with reserve index 3
        // was dropped on an occupied place, the hero taken down gets index 3.
        if (EmBattleIndex* swapped = heroAt(m_SwappedHero)) {
            swapped->savedPlaceIndex = swapped->placeIndex;
            // The pushed-aside hero takes the slot the dragged one held before.
            const int reserve = dragged ? dragged->savedReserveIndex : swapped->reserveIndex;
            swapped->reserveIndex = swapped->savedReserveIndex = reserve;
        }
        if (dragged) {
            // From here on the new line-up is the confirmed state that a later refusal returns to.
            dragged->savedPlaceIndex = dragged->placeIndex;
            dragged->savedReserveIndex = dragged->reserveIndex;
        }
        // Order numbers and names change only with a confirmed line-up; during the wait they show
        // the previous one.
        showShotOrder();
        showEmBattleDesc();
    }
    // The drop is settled either way, so neither index may carry over into the next one.
    m_SelectedHero = -1;
    m_SwappedHero = -1;
}

void EmBattleScene::rollBack(int index, const engine::Point& revert)
{
    EmBattleIndex* hero = heroAt(index);
    if (!hero) return;
    // The card may be missing, yet the record still has to be restored.
    if (hero->card) hero->card->setPosition(revert);
    hero->homePosition = revert;
    hero->placeIndex = hero->savedPlaceIndex;
    hero->reserveIndex = hero->savedReserveIndex;
}

void EmBattleScene::onExecuteHttpError(int, const char* text)
{
    // No reply will follow a transport failure, so both waits end here; otherwise m_RequestPending
    // would keep later drops from being sent.
    m_RequestPending = false;
    m_Returning = false;
    WindowsTips::showTextAfterLoading(text);
}

void EmBattleScene::checkPlayerGuideInTheFuture()
{
    // Touches stay off until checkPlayerGuide has run from the scheduler, so no drag can begin
    // before the guide is up.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&EmBattleScene::checkPlayerGuide), 0.0f);
}

void EmBattleScene::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == kGuideType) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Outside the test, so that touches come back for players who are not in this guide too.
    setTouchEnabled(true);
}

bool EmBattleScene::checkPlayerGuideStep(int step)
{
    ScenesManager* scenes = ScenesManager::shareManage();
    scenes->removeAllSubLayer();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    const int current = GameDataManager::shareManager()->getPlayerInfo()->guideStep;
    // Only this step answers true, and it does not look at the player's current step; the two
    // later ones act only when the player stands exactly on them.
    if (step == kMaskStep) {
        guide->showActionGuide(kGuideHoleWidth, kGuideHoleHeight, kGuideHoleCorner);
        // The arrow runs from the first free slot to the place with index 4, the drag the player
        // is to copy.
        guide->showArrowAction(getUnSelectPos(0), getSelectPos(4), kGuideArrowSeconds);
        return true;
    }
    if (step == kTipsStep && current == kTipsStep) {
        guide->newShowTipsGuide(kGuideType, kTipsStep, this);
    } else if (step == kEndStep && current == kEndStep) {
        scenes->removeAllSubLayer();
        guide->endPlayerGuide();
    }
    return false;
}

void EmBattleScene::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    // Loads m_Heroes, which the order numbers and the descriptions below read.
    initHeroPos();
    // Bounded by both counts: a place needs a record to be locked and a layout frame to hold the
    // lock image.
    const int places = std::min<int>(kPlaceCount, m_DataManager->getEmBattlePlaceSize());
    for (int i = 0; i < places; ++i) {
        if (!m_DataManager->getEmBattlePlaceAt(i)->isLocked()) continue;
        engine::Sprite* lock = ToolsUtil::createSpriteFromPath(kLockImage);
        lock->setPosition(getSelectPos(i));
        addChild(lock);
    }
    showShotOrder();
    showEmBattleDesc();
    checkPlayerGuideInTheFuture();
    // Backgrounds and numbers are lifted above resting cards, which lie at 0, with each number one
    // step above its background.
    for (const auto& background : m_AttackOrderBG) {
        if (background) background->setZOrder(kAttackOrderBackgroundZOrder);
    }
    for (engine::Label* label : m_AttackOrder) {
        if (label) label->setZOrder(kAttackOrderZOrder);
    }
    // Paired with the removal in onExit, so replies reach this screen only while it is shown.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void EmBattleScene::onExit()
{
    engine::Layer::onExit();
    unscheduleAllSelectors();
    // The cards go with this screen: no record keeps pointing at one.
    for (int i = 0; i < recordCount(m_Heroes); ++i) heroAt(i)->card = nullptr;
    // Released only after the loop above has gone through the records. The list pointer is then
    // cleared, so heroAt answers null from here on.
    m_DataManager->releaseEmBattleData();
    m_DataManager->releaseEmBattlePlaceData();
    m_Heroes = nullptr;
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

// Cards, places and slots are all tested with the size of the first place frame, and the borders
// do not count: for a frame of 80 by 80 around (100, 200), x must lie between 60 and 140, and (60,
// 200) misses.
bool EmBattleScene::isOn(const engine::Point& point, const engine::Point& centre) const
{
    const engine::Size size = m_SelectPosition[0] ? m_SelectPosition[0]->getContentSize() : engine::Size();
    const float halfWidth = size.width / 2.0f;
    const float halfHeight = size.height / 2.0f;
    return centre.x - halfWidth < point.x && point.x < centre.x + halfWidth && centre.y - halfHeight < point.y &&
           point.y < centre.y + halfHeight;
}

// Null while no list is held, as after onExit, and callers use the same answer for no hero picked.
EmBattleIndex* EmBattleScene::heroAt(int index) const
{
    return m_Heroes ? recordAt<EmBattleIndex>(m_Heroes, index) : nullptr;
}

void EmBattleScene::addCard(EmBattleIndex* hero, const engine::Point& at)
{
    engine::Sprite* card = ToolsUtil::createSpriteFromPng(hero->headSpriteId);
    // Centred, so that the card's position is the middle that isOn measures from and can equal a
    // frame's position.
    card->setAnchorPoint(engine::Point(0.5f, 0.5f));
    card->setPosition(at);
    hero->card = card;
    // The resting position, to which a drag without a target returns and which a swap passes to
    // the other hero.
    hero->homePosition = at;
    addChild(card);
}

const engine::LayoutBindingTable& EmBattleScene::layoutBindings() const
{
    // Built on the first call and shared by all instances, as it holds pointers to members and not
    // to objects.
    static const auto table = engine::LayoutBindings<EmBattleScene>()
                                  .member("m_OnReturnMenu", &EmBattleScene::m_OnReturnMenu)
                                  .member("m_OnLeftMenu", &EmBattleScene::m_OnLeftMenu)
                                  .member("m_OnRightMenu", &EmBattleScene::m_OnRightMenu)
                                  .row("m_SelectPosition", &EmBattleScene::m_SelectPosition, 1)
                                  .row("m_UnSelectPosition", &EmBattleScene::m_UnSelectPosition, 1)
                                  .row("m_AttackOrderBG", &EmBattleScene::m_AttackOrderBG, 1)
                                  .row("m_AttackOrder", &EmBattleScene::m_AttackOrder, 1)
                                  .row("m_PlaceDesc", &EmBattleScene::m_PlaceDesc, 1)
                                  .menu("onLeftMenu", &EmBattleScene::onLeftMenu)
                                  .menu("onRightMenu", &EmBattleScene::onRightMenu)
                                  .menu("onReturnPressed", &EmBattleScene::OnReturnMenu);
    return table;
}

EmBattleSceneLoader* EmBattleSceneLoader::loader()
{
    return engine::createAutoreleased<EmBattleSceneLoader>();
}

EmBattleScene* EmBattleSceneLoader::load()
{
    // Each load gets a fresh loader.
    return LayoutLoader::load<EmBattleScene>(loader());
}
