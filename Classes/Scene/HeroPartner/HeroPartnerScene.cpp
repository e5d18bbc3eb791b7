/*
 * Runs the partner screen around one selected index, m_SelectHero; updateHeroHead changes it and
 * brings the head strip, picture strip, texts and equipment places along. Layout loading fills the
 * node references in m_ProObj, and onEnter then builds the two strips from them. Buttons and taps
 * note what they ask for in m_RequestType before a request goes out, because one reply handler
 * serves them all and passes that value to the logic half. onExit reads the same value to decide
 * whether the partner list is kept. Touches are sorted at their start into swipes on the picture
 * and taps on a place.
 */
#include "Scene/HeroPartner/HeroPartnerScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Business/HeroPartnerBLL/HeroPartnerSceneProObj.h"
#include "Data/EquimentItem.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerExit.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/HeroPartner/HeroPartnerInEquitment.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"
#include "Scene/HeroPartner/PartnerHeadStrip.h"
#include "Scene/HeroPartner/PartnerPictureTouches.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "HeroDrugService.pb.h"
#include "HeroInheritService.pb.h"
#include "HeroTrainService.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// Partner-feature screens stand over the main scene's other content, their return menu higher.
constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
// Taken from the strip helper so that the offsets computed here agree with the heads it lays out:
// head n begins at n times this width.
constexpr float kHeadWidth = PartnerHeadStrip::kHeadWidth;
constexpr float kHeadHeight = 78.0f;
// The selected head lies right of the window past the fourth place.
constexpr float kFourthHeadOffset = 312.0f;
// The detail pop-up stands this high over the screen's origin.
const engine::Point kDetailPopupPosition(0.0f, 82.0f);

} // namespace

HeroPartnerScene* HeroPartnerScene::create()
{
    return engine::createAutoreleased<HeroPartnerScene>();
}

// The property holder must exist before the layout is read, since the bindings write through
// m_ProObj. Failing when any of the three is missing lets the other methods use them without a
// null check.
bool HeroPartnerScene::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    m_ProObj = HeroPartnerSceneProObj::create();
    m_Logic = HeroPartnerSceneBLL::create();
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_ProObj && m_Logic && m_PartnerData;
}

// Repeats the removal made in onExit, which a screen that was loaded but never entered the stage
// does not reach.
HeroPartnerScene::~HeroPartnerScene()
{
    HeroPartnerSceneManager::shareManager()->removeHeroPartnerScene(this);
}

std::string HeroPartnerScene::getCurrentHeroId() const
{
    HeroPartner* partner = selectedPartner();
    return partner ? partner->id : std::string();
}

// Looks the partner up on each call instead of keeping a pointer, so a list refilled in the
// meantime is respected. Callers must handle null, which stands for a selection outside the list.
HeroPartner* HeroPartnerScene::selectedPartner() const
{
    return m_PartnerData->getHeroPartnerAt(m_SelectHero);
}

// The range check comes before any change, so with an empty list the old selection and everything
// drawn stay as they were.
void HeroPartnerScene::updateHeroHead(int index)
{
    if (index < 0 || index >= m_PartnerData->getHeroPartnerListSize()) return;
    // Kept because both heads need a redraw: going from partner 2 to 5 updates cells 2 and 5. The
    // new index is stored before the cells update, so whatever the redraw asks of this screen is
    // already the new selection.
    const int previous = m_SelectHero;
    m_SelectHero = index;
    if (m_HeadTable) {
        m_HeadTable->updateCellAtIndex(static_cast<unsigned int>(previous));
        m_HeadTable->updateCellAtIndex(static_cast<unsigned int>(index));
    }
    showPictureOf(index);
    updateShowEquit();
    m_Logic->updateMessage(m_ProObj, index);
}

// Clears the places before filling them, so a place the previous partner used does not keep that
// item's picture. A partner without an equipment list ends with the places just cleared.
void HeroPartnerScene::updateShowEquit()
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    m_Logic->cleanEquitment(m_ProObj);
    HeroPartner* partner = selectedPartner();
    if (!partner || !partner->equipmentList) return;
    for (std::size_t i = 0; i < partner->equipmentList->count(); ++i) {
        auto* item = static_cast<EquimentItem*>(partner->equipmentList->objectAtIndex(i));
        // An item type with no place on this screen maps to 0, since places count from 1, and is
        // passed over.
        if (HeroPartnerSceneBLL::placeOfEquipType(item->equipmentType) == 0) continue;
        // Only the frame is handed on; the sprite made here is never added to the stage.
        m_Logic->setEquitmentPlace(m_ProObj, item->equipmentType,
                                   ToolsUtil::createSpriteFromPng(item->spriteId)->displayFrame());
    }
}

// Goes home through the main scene's own menu handler, not the navigator's showGameMainScene.
// Without a main scene the press does nothing.
void HeroPartnerScene::onReturnMenu(engine::Ref*)
{
    if (GameMainScene* mainScene = ScenesManager::shareManage()->getGameMainScene()) {
        mainScene->onMainMenuItemPressed(nullptr);
    }
}

void HeroPartnerScene::onExitPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set although nothing is sent yet: from here on onExit keeps the partner list.
    m_RequestType = HERO_SELECT_EXIT;
    if (HeroPartnerExit* dialog = HeroPartnerExitLoader::load()) ScenesManager::shareManage()->addSubLayer(dialog);
    engine::log("[PartnerScene] onExitPressed~");
}

void HeroPartnerScene::onDrugPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_RequestType = HERO_SELECT_DRUG;
    engine::log("[PartnerScene] onDrugPressed~");
    HeroPartner* partner = selectedPartner();
    // Without a partner there is no id to send. The method returns straight after the navigation
    // because this screen is being replaced.
    if (!partner) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    HttpConnectManager::shareConnectManager()->sendHeroPartnerDrugListRequest(this, HeroDrugEnum_HeroDrugType_Force,
                                                                              partner->id);
}

void HeroPartnerScene::onCulturePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_RequestType = HERO_SELECT_TRAIN;
    engine::log("[PartnerScene] onCulturePressed~");
    HeroPartner* partner = selectedPartner();
    if (m_PartnerData->getHeroPartnerListSize() == 0 || !partner) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroTrainListRequest(this, HeroTrainEnum_HeroTrainRequestType_TrainIndex,
                                                                        partner->id);
}

// Sends the same list request as reloadOwnPartners; only m_RequestType tells the two replies
// apart.
void HeroPartnerScene::onHeroMessageButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_RequestType = HERO_SELECT_MESSAGE;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
    engine::log("[PartnerScene] onHeroMessageButton~");
}

void HeroPartnerScene::onNotOpenButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Until the next frame m_RequestType still holds the earlier action. If the screen leaves
    // first, onExit unschedules this call and nothing is sent.
    scheduleOnce(engine::scheduleSelector(&HeroPartnerScene::sendInheritRequest), 0.0f);
}

void HeroPartnerScene::sendInheritRequest(float)
{
    ScenesManager::shareManage()->showLoading("...");
    // The id comes from the manager when the deferred call runs, not from the moment of the press.
    // The local string must outlive the call below, which receives a pointer into it.
    const std::string heroId = HeroPartnerSceneManager::shareManager()->getCurrentHeroId();
    m_RequestType = HERO_SELECT_INHERIT;
    HttpConnectManager::shareConnectManager()->sendHeroInheritanceRequest(
        this, HeroInheritEnum_HeroInheritRequestType_INHERIT_INDEX, HeroInheritEnum_HeroInheritTyep_HIGH,
        heroId.c_str(), nullptr, 0);
}

void HeroPartnerScene::sendHeroExitRequest()
{
    HeroPartner* partner = selectedPartner();
    // The player's own role is recognised by carrying the user's id as its partner id. This check
    // returns before the request type changes and before the loading overlay appears, so a refusal
    // leaves no state behind.
    if (partner && partner->id == GameDataManager::shareManager()->getPlayerInfo()->userId) {
        PopTipsView::showPopMessage(this, kOwnRoleCannotLeave);
        return;
    }
    m_RequestType = HERO_SELECT_EXIT;
    if (!partner) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
        return;
    }
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroDropOutRequest(partner->id, this);
}

// The reply is interpreted by m_RequestType, so any new request made with this screen as delegate
// needs its own value set before it is sent.
void HeroPartnerScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic half may replace this screen; the engine keeps it alive until this returns.
    m_Logic->onExecuteHttpReceiveData(m_RequestType, std::move(header), std::move(content), m_EquipPopup,
                                      m_InEquitment);
}

void HeroPartnerScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

// Returning true claims the touch, which is what brings the matching touchEnded here. A touch
// outside the screen's box is left alone and changes nothing.
bool HeroPartnerScene::touchBegan(engine::Touch* touch)
{
    const engine::Point location = touch->getLocation();
    if (!getBoundingBox().containsPoint(location)) return false;
    const engine::Point point = convertToNodeSpace(location);
    // The start is stored twice in the screen's own coordinates: touchBeganPoint is compared with
    // the end to recognise a tap, touchPoint to recognise a swipe.
    m_ProObj->touchBeganPoint = point;
    m_ProObj->touchPoint = point;
    // Decided once, by where the finger went down. A touch that starts on the picture and ends
    // over an equipment place is still judged as a swipe.
    m_Dragging = PartnerPictureTouches::insideArea(m_ProObj->m_HeroImageBG, point);
    return true;
}

void HeroPartnerScene::touchEnded(engine::Touch* touch)
{
    const engine::Point end = convertToNodeSpace(touch->getLocation());
    // The flag is cleared for the next touch, and the return keeps a touch on the picture from
    // ever reaching the tap test.
    if (m_Dragging) {
        m_Dragging = false;
        checkMoveHero(end);
        return;
    }
    // A finger that travelled too far between start and end is no tap, so dragging across the
    // places opens nothing.
    if (!PartnerPictureTouches::isTap(m_ProObj->touchBeganPoint, end)) return;
    const int place = equipPlaceAt(end);
    if (place == 0) return;
    engine::log("m_EquimentPlace%d", place);
    touchEquipSendRequest(place);
}

void HeroPartnerScene::touchEquipSendRequest(int place)
{
    HeroPartner* partner = selectedPartner();
    if (!partner) return;
    const EquipmentEnum_EquipmentTypeBuf type = HeroPartnerSceneBLL::equipTypeOfPlace(place);
    // This is a position in the partner's equipment list, not a place number, and 0 is a valid
    // one. The test is therefore for zero or more, and a negative value means the place is empty.
    const int worn = HeroPartnerSceneBLL::wornIndexShownAt(partner, place);
    if (worn >= 0) {
        auto* item = static_cast<EquimentItem*>(partner->equipmentList->objectAtIndex(static_cast<std::size_t>(worn)));
        // Created and stored before the request goes out, so the pop-up is there to be handed to
        // the logic half with the reply.
        m_EquipPopup = createHeroPartnerEquitmentByType(worn);
        m_RequestType = HERO_SELECT_EQUIP_DETAIL;
        ScenesManager::shareManage()->showLoading("");
        HttpConnectManager::shareConnectManager()->sendHeroPartnerEquipIndexRequest(
            this, StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_EQUIPMENT, item->id);
        return;
    }
    m_RequestType = HERO_SELECT_EQUIP_LIST;
    m_InEquitment = createHeroPartnerInEquitmentByType(type);
    ScenesManager::shareManage()->showLoading("");
    // Remembers what was asked for, so getCurrentEquipType can still name the type after this
    // call.
    m_RecordAttribute.setAttribute(EquipmentEnum_RequestType_EquipmentPage, type, partner->id);
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquitListRequest(
        this, EquipmentEnum_RequestType_EquipmentPage, type, "", partner->id, -1);
}

HeroPartnerEquitment* HeroPartnerScene::createHeroPartnerEquitmentByType(int wornIndex)
{
    HeroPartnerEquitment* popup = HeroPartnerEquitmentLoader::load();
    if (!popup) return nullptr;
    popup->setPosition(kDetailPopupPosition);
    popup->setSelectHero(m_SelectHero);
    // Despite the setter's name, the pop-up receives the item's index in the worn list. The
    // chooser's setter of the same name, used below, receives an equipment type.
    popup->setEquitmentType(wornIndex);
    popup->setHeroScenceLayer(this);
    return popup;
}

// Like the detail pop-up, the chooser is only prepared here and not added to the stage; the caller
// holds it in a retained member. Null means its layout could not be loaded.
HeroPartnerInEquitment* HeroPartnerScene::createHeroPartnerInEquitmentByType(EquipmentEnum_EquipmentTypeBuf type)
{
    HeroPartnerInEquitment* chooser = HeroPartnerInEquitmentLoader::load();
    if (!chooser) return nullptr;
    chooser->setAnchorPoint(engine::Point(0, 0));
    chooser->setPosition(engine::Point(0, 0));
    chooser->setSelectHero(m_SelectHero);
    chooser->setEquitmentType(type);
    chooser->setHeroScenceLayer(this);
    return chooser;
}

int HeroPartnerScene::equipPlaceAt(const engine::Point& point) const
{
    return PartnerPictureTouches::equipPlaceAt(*m_ProObj, point);
}

// Runs when a touch that began on the picture ends. The swipe is measured from touchPoint to the
// end, and each outcome leaves the picture strip aligned on the selected partner.
void HeroPartnerScene::checkMoveHero(const engine::Point& end)
{
    const int count = m_PartnerData->getHeroPartnerListSize();
    // With no partners the last index, count - 1, would be -1.
    if (count == 0) return;
    const PartnerPictureTouches::Swipe swipe = PartnerPictureTouches::swipeOf(m_ProObj->m_HeroImageBG, m_ProObj->touchPoint, end);
    if (swipe == PartnerPictureTouches::Swipe::Previous) {
        // On the first partner the index stays 0, so the picture goes back to its place instead of
        // wrapping round to the last one.
        updateHeroHead(m_SelectHero > 0 ? m_SelectHero - 1 : 0);
        showPictureOf(m_SelectHero);
        // The selected head left of the strip's window comes first in it.
        if (m_HeadTable && m_HeadTable->getContentOffset().x < -kHeadWidth * m_SelectHero) {
            // Offsets grow negative as the strip scrolls on. With the strip at minus three head
            // widths and partner 2 now selected, -3 is below -2, so the strip moves to minus two
            // widths and head 2 stands at the left edge.
            m_HeadTable->setContentOffset(engine::Point(-kHeadWidth * m_SelectHero, 0), false);
        }
    } else if (swipe == PartnerPictureTouches::Swipe::Next) {
        // The last partner is kept likewise: with 5 partners and index 4 selected, 4 + 1 is not
        // below 5, so the index stays 4.
        updateHeroHead(m_SelectHero + 1 < count ? m_SelectHero + 1 : count - 1);
        // The selected head right of the strip's window: the strip moves by one head.
        if (m_HeadTable && m_HeadTable->getContentOffset().x + kHeadWidth * m_SelectHero > kFourthHeadOffset) {
            // The sum tested above is the left edge of the selected head as seen in the window. An
            // edge at exactly 312 leaves the strip still; anything beyond moves it by one head,
            // which is enough because a swipe advances the selection by at most one.
            const engine::Point offset = m_HeadTable->getContentOffset();
            m_HeadTable->setContentOffset(engine::Point(offset.x - kHeadWidth, offset.y), false);
        }
        showPictureOf(m_SelectHero);
    } else {
        // The picture strip sees the same touch and may have been pulled along, so a movement too
        // small to count as a swipe must put it back on its page.
        showPictureOf(m_SelectHero);
    }
}

// One page of the picture strip is as wide as the picture background. Without that node the width
// is 0 and every index gives offset 0.
float HeroPartnerScene::pictureWidth() const
{
    return m_ProObj->m_HeroImageBG ? m_ProObj->m_HeroImageBG->getContentSize().width : 0.0f;
}

// Pages lie side by side from the left, so page n is shown by moving the content n widths to the
// left: with pages 300 wide, index 2 gives -600. The index is not checked here.
void HeroPartnerScene::showPictureOf(int index)
{
    if (m_ImageTable) m_ImageTable->setContentOffset(engine::Point(-index * pictureWidth(), 0), false);
}

// The strips are told apart by comparing with m_ImageTable, so that member has to be set before
// the picture strip first asks for a size or a cell. Any other table gets the size of a head.
engine::Size HeroPartnerScene::tableCellSizeForIndex(CUITableView* table, unsigned int)
{
    if (table == m_ImageTable && m_ProObj->m_HeroImageBG) return m_ProObj->m_HeroImageBG->getContentSize();
    return engine::Size(kHeadWidth, kHeadHeight);
}

CUITableViewCell* HeroPartnerScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    CUITableViewCell* cell = nullptr;
    if (table == m_ImageTable) {
        GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
        cell = table->dequeueEmptyCell();
        // The cell comes without content and gets a newly made picture each time it is asked for,
        // so no picture of another partner can remain in it.
        cell->addChild(m_Logic->createHeroImage(m_HeroHeight, index));
        return cell;
    }
    // The helper hands the cell back through its second argument, which is why cell starts as
    // null, and returns the head to be filled for this partner.
    m_Logic->updateHeroHeadMessage(PartnerHeadStrip::headCell(table, cell), index);
    return cell;
}

// Both strips get the same count, so a cell's index in either one is the partner's index in the
// list.
unsigned int HeroPartnerScene::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroPartnerScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    engine::log("Touched");
    // Taps on the picture strip are ignored here; the picture reacts to swipes through touchEnded.
    if (table != m_HeadTable || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    if (index != m_SelectHero) updateHeroHead(index);
}

// Turns touch off until checkPlayerGuide turns it on again. The wait of one frame lets onEnter
// finish, so the guide meets a screen whose strips and places are already built.
void HeroPartnerScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroPartnerScene::checkPlayerGuide), 0.0f);
}

void HeroPartnerScene::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    // Type and step together pick at most one guide: type 0 at step 6 points at equipment place 3,
    // type 3 at step 2 at the training button. If the node to point at is missing, its branch is
    // not taken and the guide data is not updated, so that step is not used up.
    if (player.guideType == 0 && player.guideStep == 6 && m_ProObj->equipPlace(3)) {
        guide->newShowActionGuide(m_ProObj->equipPlace(3), false);
        PlayerGuideManager::updateGuideData();
    } else if (player.guideType == 0 && player.guideStep == 9) {
        guide->newShowTipsGuide(96.0f, 73.0f, engine::Point(0, 0), player.guideType, player.guideStep, this, true, false);
        PlayerGuideManager::updateGuideData();
    } else if (player.guideType == 3 && player.guideStep == 2 && m_ProObj->m_OnCulturePressed) {
        guide->newShowActionGuide(m_ProObj->m_OnCulturePressed, false);
        PlayerGuideManager::updateGuideData();
    }
    // Must be reached on every path, since it undoes the lock set when this check was scheduled;
    // an early return above would leave the screen deaf to touches.
    setTouchEnabled(true);
}

void HeroPartnerScene::onEnter()
{
    checkPlayerGuideInTheFuture();
    engine::Layer::onEnter();
    // The null checks keep a second entry from building the strips again. The members are plain
    // pointers: the strips live as children of this screen.
    if (!m_HeadTable && m_Logic->createHeroListTableView(m_HeadTable, this, this, m_ProObj)) addChild(m_HeadTable);
    if (!m_ImageTable && m_Logic->createHeroImageTableView(m_ImageTable, this, this, m_ProObj)) addChild(m_ImageTable);
    m_Logic->updateMessage(m_ProObj, m_SelectHero);
    showPictureOf(m_SelectHero);
    // The selection was set before the screen entered, so the head strip has to be scrolled to it
    // here; updateHeroHead does not move this strip.
    if (m_HeadTable) m_HeadTable->setContentOffset(PartnerHeadStrip::openingOffset(m_SelectHero), false);
    // This button has no handler in the binding table, only a member, so its action is attached
    // here. It fires on touch down.
    if (m_ProObj->m_OnHeroMessageButton) {
        m_ProObj->m_OnHeroMessageButton->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&HeroPartnerScene::onHeroMessageButton), engine::kControlEventTouchDown);
    }
    updateShowEquit();
    setZOrder(kScreenZOrder);
    raiseReturnOverBackground(m_ProObj->m_TReturnMenu, m_ProObj->m_ReturnBG, kReturnZOrder);
    // Comes last, so the screen is complete and shows the list at hand while the player's own one
    // is on its way.
    if (!m_PartnerData->isOwnPartnerList()) reloadOwnPartners();
}

// HERO_SELECT_RELOAD is not among the types onExit spares, so leaving while this reply is pending
// releases the partner list.
void HeroPartnerScene::reloadOwnPartners()
{
    m_RequestType = HERO_SELECT_RELOAD;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

void HeroPartnerScene::onExit()
{
    // These replies open a screen that reads the partner list this one leaves behind.
    switch (m_RequestType) {
    case HERO_SELECT_EXIT:
    case HERO_SELECT_MESSAGE:
    case HERO_SELECT_DRUG:
    case HERO_SELECT_TRAIN:
    case HERO_SELECT_EQUIP_LIST: break;
    // All other types release the list, among them HERO_SELECT_NONE, the item detail, the
    // inheritance and the reload. A new request whose reply opens a screen reading this list needs
    // a case above.
    default: m_PartnerData->releaseHeroPartnerData(); break;
    }
    HeroPartnerSceneManager::shareManager()->removeHeroPartnerScene(this);
    // The connector must forget this screen before it goes, or a late reply would be delivered to
    // a delegate that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // Drops a guide check or an inheritance request still waiting for its frame.
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerScene::layoutBindings() const
{
    using P = HeroPartnerSceneProObj;
    using S = HeroPartnerScene;
    // Built on the first call and shared by every instance, which works because it stores member
    // pointers and no objects. The strings have to match the names in the layout file. Menu
    // handlers take only the sender, control handlers also the event, so each must be registered
    // with the matching call.
    static const auto table = engine::LayoutBindings<S>()
                                  .member("m_SelectLeft", &S::m_ProObj, &P::m_SelectLeft)
                                  .member("m_SelectRight", &S::m_ProObj, &P::m_SelectRight)
                                  .row("m_EquimentPlace", &S::m_ProObj, &P::m_EquimentPlace, 1)
                                  .member("m_ReturnBG", &S::m_ProObj, &P::m_ReturnBG)
                                  .member("m_RoleName", &S::m_ProObj, &P::m_RoleName)
                                  .member("m_RoleLevel", &S::m_ProObj, &P::m_RoleLevel)
                                  .member("m_RoleExperience", &S::m_ProObj, &P::m_RoleExperience)
                                  .member("m_RoleJob", &S::m_ProObj, &P::m_RoleJob)
                                  .member("m_RoleLife", &S::m_ProObj, &P::m_RoleLife)
                                  .member("m_RoleTactics", &S::m_ProObj, &P::m_RoleTactics)
                                  .member("m_RolePower", &S::m_ProObj, &P::m_RolePower)
                                  .member("m_RoleSkill", &S::m_ProObj, &P::m_RoleSkill)
                                  .member("m_RoleMagic", &S::m_ProObj, &P::m_RoleMagic)
                                  .member("m_TReturnMenu", &S::m_ProObj, &P::m_TReturnMenu)
                                  .member("m_HeroExperience", &S::m_ProObj, &P::m_HeroExperience)
                                  .member("m_RoleUpExperienceTar", &S::m_ProObj, &P::m_RoleUpExperienceTar)
                                  .member("m_ShowHeadTar", &S::m_ProObj, &P::m_ShowHeadTar)
                                  .member("m_HeroImageBG", &S::m_ProObj, &P::m_HeroImageBG)
                                  .member("m_OnExitPressed", &S::m_ProObj, &P::m_OnExitPressed)
                                  .member("m_OnDrugPressed", &S::m_ProObj, &P::m_OnDrugPressed)
                                  .member("m_OnCulturePressed", &S::m_ProObj, &P::m_OnCulturePressed)
                                  .member("m_OnHeroMessageButton", &S::m_ProObj, &P::m_OnHeroMessageButton)
                                  .member("m_OnNotOpenButton", &S::m_ProObj, &P::m_OnNotOpenButton)
                                  .menu("onReturnItemPressed", &S::onReturnMenu)
                                  .control("onExitPressed", &S::onExitPressed)
                                  .control("onDrugPressed", &S::onDrugPressed)
                                  .control("onCulturePressed", &S::onCulturePressed)
                                  .control("onNotOpenButton", &S::onNotOpenButton);
    return table;
}

bool HeroPartnerScene::assignCustomProperty(engine::Ref* target, const char* name,
                                            const engine::LayoutPropertyValue& value)
{
    // Properties meant for other nodes are reported as handled and otherwise ignored; only an
    // unknown name on the screen itself returns false.
    if (target != this) return true;
    const std::string property = name;
    if (property == "HeroWidth") {
        m_HeroWidth = value.floatValue();
    } else if (property == "HeroHeight") {
        // Passed to the logic half whenever a picture page is made, so it has to be read before
        // the picture strip is built.
        m_HeroHeight = value.floatValue();
    } else {
        return false;
    }
    return true;
}

// The layout has just been read and the places still show their empty pictures. This must happen
// before updateShowEquit first puts item frames on them, after which the empty ones could no
// longer be copied.
void HeroPartnerScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    m_Logic->copyEquipPlaceFrame(m_ProObj);
}

HeroPartnerSceneLoader* HeroPartnerSceneLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerSceneLoader>();
}

HeroPartnerScene* HeroPartnerSceneLoader::load()
{
    return LayoutLoader::load<HeroPartnerScene>(loader());
}
