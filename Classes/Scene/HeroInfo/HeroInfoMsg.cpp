/*
 * Draws one hero of the viewed player and turns a finished touch into either a change of hero or a
 * request for an item's details. A swipe redraws the page first, then hands the new index to the
 * viewer's head strip, which moves the selection kept in the shared partner data; later steps read
 * the selection back from there. A tap prepares the pop-up, parks it in m_EquipPopup and sends the
 * request, and the reply fills and shows it. The strip is built on entering, once the layout has
 * supplied the picture area.
 */
#include "Scene/HeroInfo/HeroInfoMsg.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Business/HeroInfoBLL/HeroInfoMsgLabelObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgScale9SpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgSpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Business/HeroPartnerBLL/HeroPartnerSceneBLL.h"
#include "Data/EquimentItem.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/PartnerPictureTouches.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

namespace {

// Above the viewer's head strip.
constexpr int kPageZOrder = 99;
// The detail pop-up stands this high over the page's origin.
const engine::Point kDetailPopupPosition(0.0f, 82.0f);

} // namespace

HeroInfoMsg* HeroInfoMsg::create()
{
    return engine::createAutoreleased<HeroInfoMsg>();
}

bool HeroInfoMsg::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    // The layout bindings write through these holders, so they are made here, before the loader
    // assigns its first member.
    m_SpriteObj = HeroInfoMsgSpriteObj::create();
    m_LabelObj = HeroInfoMsgLabelObj::create();
    m_Scale9Obj = HeroInfoMsgScale9SpriteObj::create();
    m_Logic = HeroInfoSceneBLL::create();
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_SpriteObj && m_Logic && m_PartnerData;
}

// Draws the hero without selecting it. A caller that moves to another hero has to pass the index
// to the head strip as well, as checkMoveHero does; otherwise taps on the places would still look
// up the items of the old selection.
void HeroInfoMsg::updateHeroHead(int index)
{
    showPictureOf(index);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // The places go back to their empty look before the new items are drawn. Without this, a place
    // the new hero leaves empty would still show the previous hero's item.
    m_Logic->cleanEquiFrame(m_SpriteObj);
    m_Logic->updateHeroInfoSceneEquiMsg(m_SpriteObj, index);
    m_Logic->updateHeroInfoSceneMsg(index, m_Scale9Obj, m_LabelObj);
}

HeroPartnerEquitment* HeroInfoMsg::createHeroPartnerEquitmentByType(int wornIndex)
{
    HeroPartnerEquitment* popup = HeroPartnerEquitmentLoader::load();
    if (!popup) return nullptr;
    popup->setPosition(kDetailPopupPosition);
    popup->setSelectHero(m_PartnerData->getSelectHero());
    // What is handed over as the type is the item's position in the worn list, the same index
    // touchEquipSendRequest uses to find the item's id.
    popup->setEquitmentType(wornIndex);
    popup->setHeroScenceLayer(this);
    // The viewed player's item: the pop-up offers nothing to do with it.
    popup->setShowWho(0);
    return popup;
}

bool HeroInfoMsg::isTouchInside(const engine::Touch* touch) const
{
    return getBoundingBox().containsPoint(touch->getLocation());
}

bool HeroInfoMsg::touchBegan(engine::Touch* touch)
{
    if (!isTouchInside(touch)) return false;
    // Start and end points are both converted to the page's own space, so the swipe and tap tests
    // compare like with like.
    const engine::Point point = convertToNodeSpace(touch->getLocation());
    m_TouchStart = point;
    m_DragStart = point;
    m_Dragging = PartnerPictureTouches::insideArea(m_Scale9Obj->m_HeroImageBG, point);
    return true;
}

void HeroInfoMsg::touchEnded(engine::Touch* touch)
{
    const engine::Point end = convertToNodeSpace(touch->getLocation());
    // A touch that began on the picture ends in this branch whatever its length, so a short one
    // there cannot fall through to the test for equipment places.
    if (m_Dragging) {
        m_Dragging = false;
        checkMoveHero(end);
        return;
    }
    if (!PartnerPictureTouches::isTap(m_TouchStart, end)) return;
    const int place = PartnerPictureTouches::equipPlaceAt(*m_SpriteObj, end);
    // Place 0 means the tap hit none of the places.
    if (place != 0) touchEquipSendRequest(place);
}

void HeroInfoMsg::checkMoveHero(const engine::Point& end)
{
    const int count = m_PartnerData->getHeroPartnerListSize();
    // With an empty list the Next case would aim at index -1 (0 - 1), so the swipe is dropped
    // first.
    if (count == 0) return;
    const int selected = m_PartnerData->getSelectHero();
    HeroInfoSceneManager* viewer = HeroInfoSceneManager::shareManager();
    switch (PartnerPictureTouches::swipeOf(m_Scale9Obj->m_HeroImageBG, m_DragStart, end)) {
    case PartnerPictureTouches::Swipe::Previous: {
        const int target = selected > 0 ? selected - 1 : 0;
        updateHeroHead(target);
        // The viewer's head strip selects the same hero, which makes it the selected one.
        m_Logic->updateHeroInfoSceneMsgForHead(target);
        // The index is read back from the shared data, so the picture follows the hero the head
        // strip has really selected.
        showPictureOf(m_PartnerData->getSelectHero());
        viewer->moveHeroInfoSceneTableViewSize();
        break;
    }
    case PartnerPictureTouches::Swipe::Next: {
        // Stops at the last hero. With 5 heroes, selected 3 gives 4; selected 4 fails 5 < 5 and
        // gives 5 - 1 = 4 again. The redraw still runs then and sets the strip, which moved under
        // the finger, back on the last picture. The Previous case does the same at index 0.
        const int target = selected + 1 < count ? selected + 1 : count - 1;
        updateHeroHead(target);
        m_Logic->updateHeroInfoSceneMsgForHead(target);
        viewer->moveHeroInfoSceneTableViewSize();
        showPictureOf(m_PartnerData->getSelectHero());
        break;
    }
    // Too small a movement to turn the page may still have shifted the strip, so it is put back on
    // the selected picture.
    case PartnerPictureTouches::Swipe::None: showPictureOf(selected); break;
    }
}

void HeroInfoMsg::touchEquipSendRequest(int place)
{
    HeroPartner* hero = m_PartnerData->getHeroPartnerAt(m_PartnerData->getSelectHero());
    // The item the place shows, as on the partner screen: of two for place 3, the later one.
    const int worn = HeroPartnerSceneBLL::wornIndexShownAt(hero, place);
    // This has to come before the cast below, where -1 would turn into a huge unsigned index.
    if (worn < 0) return;
    auto* item = static_cast<EquimentItem*>(hero->equipmentList->objectAtIndex(static_cast<std::size_t>(worn)));
    // Stored before the request goes out, so the reply finds it. The retained member keeps the
    // pop-up alive while it is not yet on the stage, and a further tap replaces it.
    m_EquipPopup = createHeroPartnerEquitmentByType(worn);
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquipIndexRequest(
        this, StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_EQUIPMENT, item->id);
}

void HeroInfoMsg::showPictureOf(int index)
{
    // Moves the content left by whole pictures: index 2 with a picture 300 wide gives x = -600.
    // Before the first onEnter there is no strip and nothing happens.
    if (m_ImageTable) m_ImageTable->setContentOffset(engine::Point(-index * pictureWidth(), 0.0f), false);
}

float HeroInfoMsg::pictureWidth() const
{
    return m_Scale9Obj->m_HeroImageBG ? m_Scale9Obj->m_HeroImageBG->getContentSize().width : 0.0f;
}

engine::Size HeroInfoMsg::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    // The cell width equals pictureWidth(), which makes the offsets of showPictureOf fall on cell
    // edges. A different size here would leave the strip standing between two pictures.
    return m_Scale9Obj->m_HeroImageBG ? m_Scale9Obj->m_HeroImageBG->getContentSize() : engine::Size();
}

CUITableViewCell* HeroInfoMsg::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    CUITableViewCell* cell = table->dequeueEmptyCell();
    // A new picture is added on each call, so the cell must come without an earlier one, or
    // pictures would pile up in it.
    if (cell) cell->addChild(m_Logic->createHeroInfoSceneSprite(static_cast<int>(idx)));
    return cell;
}

unsigned int HeroInfoMsg::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_PartnerData->getHeroPartnerListSize());
}

void HeroInfoMsg::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Done before the command check, so that a reply to another command takes the overlay down
    // too.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Store, header)) return;
    // The awaited pop-up is shown once at most: this reply answers it either way.
    engine::Retained<HeroPartnerEquitment> popup;
    // The local reference keeps the pop-up alive after the member is cleared. When decoding fails,
    // the pop-up is not shown and this reference is dropped on return.
    popup = m_EquipPopup.get();
    m_EquipPopup = nullptr;
    if (!popup || !popup->getEquipIndex()) return;
    if (m_PartnerData->decodeGetHeroGetEquitIndex(content, popup->getEquipIndex())) {
        ScenesManager::shareManage()->addSubLayer(popup);
    }
}

void HeroInfoMsg::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroInfoMsg::onEnter()
{
    setZOrder(kPageZOrder);
    engine::Layer::onEnter();
    // The member is a plain pointer; the strip lives on as the page's child. It has to exist
    // before updateHeroHead below, whose picture step does nothing without it.
    if (!m_ImageTable) {
        m_ImageTable = m_Logic->createHeroInfoSceneImageTableView(this, this, m_Scale9Obj);
        if (m_ImageTable) addChild(m_ImageTable);
    }
    updateHeroHead(m_PartnerData->getSelectHero());
}

void HeroInfoMsg::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    HeroInfoSceneManager::shareManager()->setHeroPartnerMsgNULL(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroInfoMsg::layoutBindings() const
{
    using M = HeroInfoMsg;
    using Places = HeroInfoMsgSpriteObj;
    using Labels = HeroInfoMsgLabelObj;
    using Bars = HeroInfoMsgScale9SpriteObj;
    // Built on the first call and shared by later pages, which works because it holds member
    // pointers and not the addresses of one page's fields. The places are numbered from 1, which
    // leaves 0 free for a tap that hits none.
    static const auto table = engine::LayoutBindings<M>()
                                  .member("m_RoleName", &M::m_LabelObj, &Labels::m_RoleName)
                                  .member("m_RoleLevel", &M::m_LabelObj, &Labels::m_RoleLevel)
                                  .member("m_RoleExperience", &M::m_LabelObj, &Labels::m_RoleExperience)
                                  .member("m_RoleJob", &M::m_LabelObj, &Labels::m_RoleJob)
                                  .member("m_RoleLife", &M::m_LabelObj, &Labels::m_RoleLife)
                                  .member("m_RoleTactics", &M::m_LabelObj, &Labels::m_RoleTactics)
                                  .member("m_RolePower", &M::m_LabelObj, &Labels::m_RolePower)
                                  .member("m_RoleSkill", &M::m_LabelObj, &Labels::m_RoleSkill)
                                  .member("m_RoleMagic", &M::m_LabelObj, &Labels::m_RoleMagic)
                                  .member("m_HeroExperience", &M::m_Scale9Obj, &Bars::m_HeroExperience)
                                  .member("m_RoleUpExperienceTar", &M::m_Scale9Obj, &Bars::m_RoleUpExperienceTar)
                                  .member("m_HeroImageBG", &M::m_Scale9Obj, &Bars::m_HeroImageBG)
                                  .member("m_SelectLeft", &M::m_SpriteObj, &Places::m_SelectLeft)
                                  .member("m_SelectRight", &M::m_SpriteObj, &Places::m_SelectRight)
                                  .row("m_EquimentPlace", &M::m_SpriteObj, &Places::m_EquimentPlace, 1);
    return table;
}

bool HeroInfoMsg::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

void HeroInfoMsg::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Must run while the places still look as the layout drew them. Once updateHeroHead has put
    // items on them, the empty look that cleanEquiFrame restores could no longer be copied.
    m_Logic->copyFrameFromEquiPlace(m_SpriteObj);
}

HeroInfoMsgLoader* HeroInfoMsgLoader::loader()
{
    return engine::createAutoreleased<HeroInfoMsgLoader>();
}

HeroInfoMsg* HeroInfoMsgLoader::load()
{
    return LayoutLoader::load<HeroInfoMsg>(loader());
}
