/*
 * Turns touches on the backpack and on the hero's slots into god-head requests, and redraws from
 * the replies. touchBegan notes the stone under the finger, touchMoved carries a copy of its
 * picture, and touchEnded sorts source and destination into place kinds and calls drop, which
 * sends one request. Senders record the type in m_PendingRequestType before sending, because
 * onExecuteHttpReceiveData picks its reaction to a successful reply by that field. Boxes call back
 * through whileOnStage, so their actions run only between onEnter and onExit. Widgets are bound
 * into the two halves, so init must have created them first.
 */
#include "Scene/GodHead/GodHeadSubScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/GodHead/GodHeadDetails.h"
#include "Scene/GodHead/GodHeadPackage.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/GodHead/RoleGodHeadItem.h"
#include "Scene/GodHead/SubSceneRoleGodHead.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "GodHeadService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>
#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kGuideType = 13;
constexpr int kFewestStonesToDevour = 2;
constexpr const char* kTooFewStones = "命格不足";
constexpr const char* kDevourQuestion = "自动吞噬背包里面所有的命格?";
constexpr const char* kBackLoading = "Loading ... ";
constexpr const char* kDropLoading = "loading ... ";
constexpr const char* kUpgradeLoading = "...";

// Where a touched sprite belongs, as checkComeFrom reports it; drop derives the request type from
// the source and destination kinds. The values travel as plain ints, and 0 matches the initial
// value of m_SourceKind and m_DestinationKind.
enum PlaceKind : int { kNoPlace = 0, kPackageStone = 1, kPackageSlot = 2, kHeroStone = 3, kHeroSlot = 4 };

// Used by guide step 8 alone. Taking (10, 200) as the corner nearest the origin, the hole reaches
// (410, 700), and both arrow ends lie inside it, so move hole and arrow together.
const engine::Size kGuideHoleSize(400.0f, 500.0f);
const engine::Point kGuideHoleCorner(10.0f, 200.0f);
const engine::Point kGuideArrowFrom(100.0f, 280.0f);
const engine::Point kGuideArrowTo(350.0f, 630.0f);
constexpr float kGuideArrowSeconds = 2.0f;

} // namespace

GodHeadSubScene* GodHeadSubScene::create()
{
    return engine::createAutoreleased<GodHeadSubScene>();
}

bool GodHeadSubScene::init()
{
    if (!engine::Layer::init()) return false;
    // The data belongs to the manager; this screen only keeps a plain pointer and shares it with
    // both halves.
    m_Data = GameDataManager::shareManager()->getGodHeadData();
    m_Package = GodHeadPackage::create(m_Data);
    m_RoleGodHead = SubSceneRoleGodHead::create(m_Data);
    // Created once without a parent and reused for every drag; the retained member keeps it alive
    // while it is off the screen.
    m_DragSprite = engine::Sprite::create();
    return m_Package && m_RoleGodHead && m_DragSprite;
}

// Counted from the data on each call, so a reply that changes the number of stones needs no cached
// count to be refreshed.
int GodHeadSubScene::calculatePageCount() const
{
    return GodHeadPackage::pageCountOf(*m_Data);
}

// Pages count from 0: of 3 pages, page 0 hides Up and page 2 hides Down. With a single page both
// conditions fail and both buttons are hidden.
void GodHeadSubScene::updateUpDownMenu(int pageCount)
{
    if (m_Up) m_Up->setVisible(m_CurrentPage != 0);
    if (m_Down) m_Down->setVisible(m_CurrentPage != pageCount - 1);
}

void GodHeadSubScene::sendOneKeyUpgradeMsg()
{
    sendOneKey(GodHeadEnum_GodHeadRequestType_OnekeyUpgrage, kDropLoading);
}

void GodHeadSubScene::sendRequest()
{
    // Moving the type on to Upgrade below makes a second confirmation stop here, so one preview
    // sends at most one Upgrade.
    if (m_PendingRequestType != GodHeadEnum_GodHeadRequestType_BeforeUpgrade) return;
    // These were stored by drop when it asked for the preview; the sprites of that drag are
    // already cleared by the time the player confirms.
    if (!m_Role || !m_DropGodHead || !m_DragGodHead) return;
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_Upgrade;
    HttpConnectManager::shareConnectManager()->sendGodHeadUpgradeRequest(
        GodHeadEnum_GodHeadRequestType_Upgrade, m_Role->heroId, m_DropGodHead->uuid, m_DragGodHead->uuid, this);
    ScenesManager::shareManage()->showLoading(kUpgradeLoading);
}

void GodHeadSubScene::sendOneKey(int type, const char* loadingText)
{
    // Must be set before the reply arrives, since the reply handler switches on it.
    m_PendingRequestType = type;
    ScenesManager::shareManage()->showLoading(loadingText);
    HttpConnectManager::shareConnectManager()->sendGodHeadOneKeyRequest(static_cast<GodHeadEnum_GodHeadRequestType>(type),
                                                                        this, 0, true);
}

void GodHeadSubScene::onUpPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    const int pages = calculatePageCount();
    // The page is lowered before it is passed on, so from page 2 the grid draws page 1. On page 0
    // nothing is redrawn.
    if (m_CurrentPage > 0) m_Package->updatePackage(--m_CurrentPage);
    updateUpDownMenu(pages);
}

void GodHeadSubScene::onDownPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    const int pages = calculatePageCount();
    // Mirrors onUpPressed at the other end: with 3 pages, page 1 moves to page 2 and page 2 stays.
    if (m_CurrentPage < pages - 1) m_Package->updatePackage(++m_CurrentPage);
    updateUpDownMenu(pages);
}

// The screen does not close here. It waits for the HuntIndex reply, and a failed one leaves it
// open with a message.
void GodHeadSubScene::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendOneKey(GodHeadEnum_GodHeadRequestType_HuntIndex, kBackLoading);
}

void GodHeadSubScene::onHuntLifePressed(engine::Ref* sender, unsigned int)
{
    onReturnPressed(sender);
}

void GodHeadSubScene::onOneKeyMixturePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // One stone gives only the tip; two are enough to open the question box.
    if (m_Data->getGodHeadListSize() < kFewestStonesToDevour) {
        PopTipsView::showPopMessage(this, kTooFewStones);
        return;
    }
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(kDevourQuestion);
    box->setRequestCmd(YesNoBox::kGodHeadOneKeyUpgrade);
    // The request goes out from the box's confirmation, not from this press.
    box->setConfirmAction(whileOnStage(&GodHeadSubScene::sendOneKeyUpgradeMsg));
    ScenesManager::shareManage()->addSubLayer(box);
}

std::function<void()> GodHeadSubScene::whileOnStage(void (GodHeadSubScene::*operation)())
{
    // The weak pointer expires when onExit resets m_OnStage. It is tested before the raw this is
    // used, and it does not extend the stage itself. A later onEnter makes a new flag, so boxes
    // from an earlier stay remain inert.
    std::weak_ptr<bool> stage = m_OnStage;
    return [this, stage, operation] {
        if (!stage.expired()) (this->*operation)();
    };
}

bool GodHeadSubScene::touchBegan(engine::Touch* touch)
{
    // Clears what the last touch left behind, including the place kinds, which touchEnded does not
    // reset.
    m_Moved = false;
    m_Source = nullptr;
    m_Destination = nullptr;
    m_SourceKind = kNoPlace;
    m_DestinationKind = kNoPlace;
    m_TouchBegan = touch->getLocation();
    m_Source = getSpriteByTouchPoint(m_TouchBegan);
    // The drag picture takes over the stone's current frame now, but joins the screen only once
    // the finger moves.
    if (m_Source) m_DragSprite->setDisplayFrame(m_Source->displayFrame());
    // Claimed even when no stone was hit, because touchEnded must still see a tap on an empty hero
    // slot to show its opening level.
    return true;
}

void GodHeadSubScene::touchMoved(engine::Touch* touch)
{
    if (!m_Source) return;
    m_Moved = true;
    // Runs on every move: the picture is detached before it is added again, since a node can have
    // only one parent.
    m_DragSprite->removeFromParent();
    m_Source->setVisible(false);
    addChild(m_DragSprite);
    m_DragSprite->setPosition(touch->getLocation());
}

void GodHeadSubScene::touchEnded(engine::Touch* touch)
{
    const engine::Point location = touch->getLocation();
    m_Destination = getSpriteByTouchPoint(location);
    // Stones are tried before slots, so a point over an occupied slot counts as the stone, and a
    // slot is the destination only when no stone was hit.
    if (!m_Destination) m_Destination = getBGSpriteByTouchPoint(location);
    m_SourceKind = checkComeFrom(m_Source);
    m_DestinationKind = checkComeFrom(m_Destination);
    if (m_Source && !m_Destination) {
        if (m_Moved) putBack();
    } else if (m_Source && m_Destination == m_Source) {
        putBack();
        openDescription();
    } else if (m_Source) {
        // The drag picture stays up and the stone stays hidden after this call; the reply or error
        // handler clears them.
        drop();
    } else if (m_DestinationKind == kHeroSlot) {
        toastOpenLevel();
    }
    m_Moved = false;
    m_Source = nullptr;
    m_Destination = nullptr;
}

void GodHeadSubScene::touchCancelled(engine::Touch*)
{
    // A drag the system takes away ends as one let go outside: the stone goes back.
    if (m_Source && m_Moved) putBack();
    m_Moved = false;
    m_Source = nullptr;
    m_Destination = nullptr;
}

void GodHeadSubScene::putBack()
{
    // Also runs for a tap that never moved, where the stone was not hidden in the first place.
    m_DragSprite->removeFromParent();
    if (m_Source) m_Source->setVisible(true);
}

void GodHeadSubScene::openDescription()
{
    GodHeadDetails::showFor(dynamic_cast<GodHead*>(m_Source->getUserObject()));
}

// Builds one request from the finished drag. A destination stone asks for the upgrade preview,
// while a free slot sends a move whose type depends on both ends. Needs m_Source, m_Destination
// and both kinds as touchEnded set them.
void GodHeadSubScene::drop()
{
    GodHeadRole* hero = m_RoleGodHead->getRole();
    // Every request below carries the hero's id, so without a hero nothing is sent and the stone
    // returns at once.
    if (!hero) {
        if (m_Moved) putBack();
        return;
    }
    // Kept beyond this touch for sendRequest, which repeats the same hero and stones after the
    // preview is confirmed.
    m_Role = hero;
    m_DragGodHead = dynamic_cast<GodHead*>(m_Source->getUserObject());
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    const bool ontoStone = m_DestinationKind == kPackageStone || m_DestinationKind == kHeroStone;
    if (ontoStone) {
        m_DropGodHead = dynamic_cast<GodHead*>(m_Destination->getUserObject());
        m_PendingRequestType = GodHeadEnum_GodHeadRequestType_BeforeUpgrade;
        ScenesManager::shareManage()->showLoading(kDropLoading);
        connection->sendGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType_BeforeUpgrade, hero->heroId,
                                              m_DropGodHead->uuid, m_DragGodHead->uuid, this);
        return;
    }
    const bool fromHero = m_SourceKind == kHeroStone;
    const bool toPackage = m_DestinationKind == kPackageSlot;
    // Four cases: hero to backpack is Outlay, backpack to backpack is Move, hero to hero is
    // RoleMove, and backpack to hero is Inlay. A backpack stone let go on a free hero slot has
    // kinds 1 and 4, so it becomes Inlay.
    if (toPackage) {
        m_PendingRequestType = fromHero ? GodHeadEnum_GodHeadRequestType_Outlay : GodHeadEnum_GodHeadRequestType_Move;
    } else {
        m_PendingRequestType = fromHero ? GodHeadEnum_GodHeadRequestType_RoleMove : GodHeadEnum_GodHeadRequestType_Inlay;
    }
    // The slot number comes from the half that owns the destination, and the 1 or 0 passed below
    // tells the service which half that is.
    const int place = toPackage ? m_Package->getBackgroundSpriteIndex(m_Destination)
                                : m_RoleGodHead->getBackgroundSpriteIndex(m_Destination);
    ScenesManager::shareManage()->showLoading(kDropLoading);
    connection->sendGodHeadMoveRequest(static_cast<GodHeadEnum_GodHeadRequestType>(m_PendingRequestType), hero->heroId,
                                       m_DragGodHead->uuid, place, toPackage ? 1 : 0, this);
}

void GodHeadSubScene::toastOpenLevel()
{
    const std::string text = m_RoleGodHead->openLevelTextOf(m_Destination);
    // An empty text means there is nothing to announce for this slot.
    if (!text.empty()) PopTipsView::showPopMessage(this, text.c_str());
}

// Compares the sprite with the lists of both halves rather than looking at its position, so it
// also works for a stone hidden by the drag.
int GodHeadSubScene::checkComeFrom(const engine::Ref* sprite) const
{
    if (!sprite) return kNoPlace;
    if (m_Package->contains(sprite)) return kPackageStone;
    if (m_Package->backgroundContains(sprite)) return kPackageSlot;
    if (m_RoleGodHead->contains(sprite)) return kHeroStone;
    if (m_RoleGodHead->backgroundContains(sprite)) return kHeroSlot;
    return kNoPlace;
}

engine::Sprite* GodHeadSubScene::getSpriteByTouchPoint(const engine::Point& point) const
{
    if (engine::Sprite* stone = m_Package->getSpriteByTouchPoint(point)) return stone;
    return m_RoleGodHead->getSpriteByTouchPoint(point);
}

engine::Sprite* GodHeadSubScene::getBGSpriteByTouchPoint(const engine::Point& point) const
{
    if (engine::Sprite* slot = m_Package->getBGSpriteByTouchPoint(point)) return slot;
    return m_RoleGodHead->getBGSpriteByTouchPoint(point);
}

CUITableViewCell* GodHeadSubScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return RoleGodHeadItem::stripCell(table, idx);
}

engine::Size GodHeadSubScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    // scrollViewDidScroll divides by the same constant to find the hero; cell width and divisor
    // must stay equal.
    return engine::Size(kHeroCellSize, kHeroCellSize);
}

unsigned int GodHeadSubScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Data->getRoleListSize());
}

void GodHeadSubScene::scrollViewDidScroll(CUIScrollView*)
{
    // Scroll call-backs can come while createStrip is still running, before the member is set.
    if (!m_HeroStrip) return;
    // The fraction is cut off: an offset of -390 gives hero 1 and -400 gives hero 2.
    const int hero = static_cast<int>(std::fabs(m_HeroStrip->getContentOffset().x) / kHeroCellSize);
    // Scrolling reports many offsets within one cell; the hero's half is redrawn only when the
    // index changes.
    if (hero == m_SelectedHero) return;
    m_SelectedHero = hero;
    m_HeroStrip->setTouchEnabled(false);
    m_RoleGodHead->updateGodHead(hero);
    m_HeroStrip->setTouchEnabled(true);
}

void GodHeadSubScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    m_DragSprite->removeFromParent();
    // A reply of another service, or one that does not read, answers no drop: nothing is taken
    // from it and a dragged stone goes back.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GodHead, header) ||
        !m_Data->decodeGodHeadData(content)) {
        redrawHalves();
        return;
    }
    // From here the data holds this reply. A refusal shows its reason, and the redraw returns the
    // stone to where the data has it.
    if (m_Data->result != GodHeadEnum_GodHeadResultTypeBuf_Success) {
        WindowsTips::showMessageBox(m_Data->failReason.c_str());
        redrawHalves();
        return;
    }
    switch (m_PendingRequestType) {
    // Nothing below touches a member after this call, which matters because the screen may be
    // gone.
    case GodHeadEnum_GodHeadRequestType_HuntIndex: GodHeadSceneManager::showGodHeadMainLayer(); break; // replaces this screen
    case GodHeadEnum_GodHeadRequestType_Inlay:
    case GodHeadEnum_GodHeadRequestType_Outlay:
    case GodHeadEnum_GodHeadRequestType_Upgrade:
    case GodHeadEnum_GodHeadRequestType_Move:
    case GodHeadEnum_GodHeadRequestType_RoleMove:
        redrawHalves();
        checkPlayerGuideInTheFuture();
        break;
    case GodHeadEnum_GodHeadRequestType_OnekeyUpgrage:
        // On success failReason carries the text to show, here and in the preview box.
        PopTipsView::showPopMessage(this, m_Data->failReason.c_str());
        m_Package->updatePackage(m_CurrentPage);
        checkPlayerGuideInTheFuture();
        break;
    case GodHeadEnum_GodHeadRequestType_BeforeUpgrade:
        // The dragged stone stays hidden until the Upgrade's reply.
        if (WindowsTips* box = WindowsTipsNodeLoader::load()) {
            box->setMessage(m_Data->failReason);
            box->setType(WindowsTips::kTypeGodHeadUpgrade);
            box->setSureAction(whileOnStage(&GodHeadSubScene::sendRequest));
            ScenesManager::shareManage()->addSubLayer(box);
        }
        break;
    default: break;
    }
}

void GodHeadSubScene::onExecuteHttpError(int, const char* text)
{
    // A drop that got no answer puts its stone back where the data has it.
    m_DragSprite->removeFromParent();
    redrawHalves();
    WindowsTips::showFailure(text);
}

// Keeps the current page and hero, so the player stays in the same place after a reply.
void GodHeadSubScene::redrawHalves()
{
    m_Package->updatePackage(m_CurrentPage);
    m_RoleGodHead->updateGodHead(m_SelectedHero);
}

// Touch stays off until checkPlayerGuide has run, so no drag can begin before the guide step is on
// show.
void GodHeadSubScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&GodHeadSubScene::checkPlayerGuide), 0.0f);
}

// Shows the layer for the current guide step. Steps 9 to 11 first remove the top sub layer, while
// 7 and 8 add theirs without removing anything.
void GodHeadSubScene::checkPlayerGuide(float)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    if (player->guideType == kGuideType) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        ScenesManager* navigator = ScenesManager::shareManage();
        switch (player->guideStep) {
        case 7: guide->newShowTipsGuide(kGuideType, 7, this); break;
        case 8:
            guide->showActionGuide(kGuideHoleSize.width, kGuideHoleSize.height, kGuideHoleCorner);
            guide->showArrowAction(kGuideArrowFrom, kGuideArrowTo, kGuideArrowSeconds);
            break;
        case 9:
            navigator->removeSubLayerAtTop();
            guide->newShowTipsGuide(kGuideType, 9, this);
            break;
        case 10:
            navigator->removeSubLayerAtTop();
            if (m_OneKeyMixture) guide->newShowActionGuide(m_OneKeyMixture, false);
            PlayerGuideManager::updateGuideData();
            break;
        case 11:
            navigator->removeSubLayerAtTop();
            guide->newShowTipsGuide(kGuideType, 11, this);
            guide->endPlayerGuide();
            break;
        default: break;
        }
    }
    // Ends the lock set by checkPlayerGuideInTheFuture. Every path must get here, also with no
    // guide running, or the screen stays deaf to touches.
    setTouchEnabled(true);
}

void GodHeadSubScene::createHeroStrip()
{
    // The screen is both delegate and data source of the strip. m_RoleContentBG must be bound
    // already, hence the call from onNodeLoaded and not from init.
    m_HeroStrip = RoleGodHeadItem::createStrip(this, this, m_RoleContentBG);
    if (m_HeroStrip) addChild(m_HeroStrip);
}

// Starts each stay from hero 0 and page 0 and draws both halves before the strip reloads. Replies
// are accepted from the last line on.
void GodHeadSubScene::onEnter()
{
    m_OnStage = std::make_shared<bool>(true);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_SelectedHero = 0;
    m_CurrentPage = 0;
    m_RoleGodHead->updateGodHead(0);
    m_Package->updatePackage(0);
    setTouchEnabled(true);
    engine::Layer::onEnter();
    if (m_HeroStrip) {
        m_HeroStrip->reloadData();
        m_HeroStrip->setTouchEnabled(true);
    }
    const int pages = calculatePageCount();
    updateUpDownMenu(pages);
    setZOrder(kScreenZOrder);
    // The tips background is hidden when everything fits on one page.
    if (m_Package->m_TipsBG) m_Package->m_TipsBG->setVisible(pages != 1);
    // Has to follow setTouchEnabled(true) above, which would otherwise undo its lock.
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Undoes onEnter: box call-backs expire, a guide check still waiting is dropped, and replies no
// longer reach this screen.
void GodHeadSubScene::onExit()
{
    m_OnStage.reset();
    unschedule(engine::scheduleSelector(&GodHeadSubScene::checkPlayerGuide));
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& GodHeadSubScene::layoutBindings() const
{
    using Scene = GodHeadSubScene;
    using Grid = GodHeadPackage;
    // Built once and shared by all instances, since it stores member pointers and no objects. The
    // strings are the names used in the layout file, so renaming a member must not change them.
    static const auto table = [] {
        engine::LayoutBindings<Scene> bindings;
        SubSceneRoleGodHead::bindSlots(bindings, &Scene::m_RoleGodHead);
        // The prefix gives names such as "m_NameBG3" for the backpack row, stored in the package
        // and not in the screen.
        Grid::bindRow(bindings, "m_", &Scene::m_Package)
            .row("m_BGSprite", &Scene::m_Package, &Grid::m_BGSprite)
            .member("m_ReturnMenu", &Scene::m_ReturnMenu)
            .member("m_ReturnMenuItem", &Scene::m_ReturnMenuItem)
            .member("m_RoleContentBG", &Scene::m_RoleContentBG)
            .member("m_GodHeadName", &Scene::m_GodHeadName)
            .member("m_HuntLife", &Scene::m_HuntLife)
            .member("m_OneKeyMixture", &Scene::m_OneKeyMixture)
            .member("m_Up", &Scene::m_Up)
            .member("m_Down", &Scene::m_Down)
            .member("m_TipsBG", &Scene::m_Package, &Grid::m_TipsBG)
            .menu("onUpPressed", &Scene::onUpPressed)
            .menu("onDownPressed", &Scene::onDownPressed)
            .menu("onReturnPressed", &Scene::onReturnPressed)
            .control("onOneKeyMixturePressed", &Scene::onOneKeyMixturePressed)
            .control("onHuntLifePressed", &Scene::onHuntLifePressed);
        return bindings;
    }();
    return table;
}

bool GodHeadSubScene::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    // False tells the caller that the property was not taken here.
    if (std::string(name) != "Low_Level_Tips") return false;
    m_LowLevelTips = value.stringValue();
    return true;
}

void GodHeadSubScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The check keeps a repeated call from adding a second strip.
    if (!m_HeroStrip) createHeroStrip();
    // The halves can collect their widgets only now, after the bindings have filled them.
    m_RoleGodHead->onLayoutRead();
    m_Package->onLayoutRead();
}

GodHeadSubLayerLoader* GodHeadSubLayerLoader::loader()
{
    return engine::createAutoreleased<GodHeadSubLayerLoader>();
}

GodHeadSubScene* GodHeadSubLayerLoader::load()
{
    return LayoutLoader::load<GodHeadSubScene>(loader());
}
