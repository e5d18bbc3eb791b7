/*
 * Runs the chooser from entering the stage to the way back: onEnter takes the wear list from the
 * data manager and builds the table over it, touches move a mark through the entries, and sure
 * sends the marked entry's id. Replies arrive in one handler, which looks at m_Returning first and
 * at m_RequestType second. m_Busy holds paging off, while m_ActionPending holds back a second
 * equip or shop request. The partner index and place type have to be set before a request goes
 * out, because they are sent with it.
 */
#include "Scene/HeroPartner/HeroPartnerInEquitment.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/Equipment.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerWearEquitment.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentCell.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
// The return menu sits one above the corner sprite, so the sprite does not cover it where the two
// overlap.
constexpr int kReturnZOrder = 11;
constexpr int kCornerZOrder = 10;
// The list is 10 points lower than its frame.
constexpr float kTableHeightInset = 10.0f;
// The shop's equipment list, its first page.
constexpr int kEquipmentShopItems = 2;
constexpr int kFirstShopPage = 1;
// The guide's hint over the first row.
const engine::Point kRowHintCorner(10.0f, 550.0f);
constexpr float kRowHintWidth = 456.0f;
constexpr float kRowHintHeight = 100.0f;

} // namespace

HeroPartnerInEquitment* HeroPartnerInEquitment::create()
{
    return engine::createAutoreleased<HeroPartnerInEquitment>();
}

bool HeroPartnerInEquitment::init()
{
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    // Without a partner data manager creation fails, which is why the other methods use
    // m_PartnerData without a null check.
    return m_PartnerData != nullptr;
}

void HeroPartnerInEquitment::setEquitmentType(int type)
{
    // The range test relies on the place types being consecutive: 5 is taken, while 6 or -1 leaves
    // the earlier type, 0 at the start.
    if (type >= EquipmentEnum_EquipmentTypeBuf_HAND && type <= EquipmentEnum_EquipmentTypeBuf_ADORN) m_EquitmentType = type;
}

std::string HeroPartnerInEquitment::partnerId() const
{
    // Looked up on each call rather than stored, so the id follows the list as it is now.
    // onSureButton takes an empty id as a reason not to send.
    const HeroPartner* partner = m_PartnerData->getHeroPartnerAt(m_SelectHero);
    return partner ? partner->id : std::string();
}

int HeroPartnerInEquitment::entryCount() const
{
    // Zero also before onEnter has fetched the list, so callers need no null check of their own on
    // m_WearList.
    return m_WearList ? static_cast<int>(m_WearList->equipmentList->count()) : 0;
}

Equipment* HeroPartnerInEquitment::entryAt(int index) const
{
    // An m_SelectIndex of -1, meaning no row is selected, ends here as null, so callers may pass
    // the selection unchecked.
    if (index < 0 || index >= entryCount()) return nullptr;
    return static_cast<Equipment*>(m_WearList->equipmentList->objectAtIndex(static_cast<std::size_t>(index)));
}

void HeroPartnerInEquitment::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    goBack();
}

void HeroPartnerInEquitment::onCancelButton(engine::Ref*, unsigned int)
{
    goBack();
}

void HeroPartnerInEquitment::goBack()
{
    // Set before the request goes out, because the reply handler tests this flag ahead of the
    // request kind. It is not cleared again: from here on the chooser is on its way out.
    m_Returning = true;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

void HeroPartnerInEquitment::sendRequestHeroList(float)
{
    // Gives the scheduler the float parameter it calls with; the work is goBack's.
    goBack();
}

void HeroPartnerInEquitment::onSureButton(engine::Ref*, unsigned int)
{
    Equipment* item = entryAt(m_SelectIndex);
    const std::string partner = partnerId();
    // Nothing is sent without a selected entry, while an equip or shop request still waits for its
    // reply, or when the partner index lies outside the list.
    if (!item || m_ActionPending || partner.empty()) return;
    m_RequestType = kEquip;
    m_ActionPending = true;
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquitListRequest(
        this, EquipmentEnum_RequestType_TO_EQUIP, static_cast<EquipmentEnum_EquipmentTypeBuf>(m_EquitmentType), item->id,
        partner, -1);
}

void HeroPartnerInEquitment::sendShopRequest()
{
    // The flag is shared with onSureButton, so an equip and a shop request cannot be out together.
    if (m_ActionPending) return;
    m_RequestType = kShopList;
    m_ActionPending = true;
    HttpConnectManager::shareConnectManager()->sendShopListRequest(kEquipmentShopItems, this, kFirstShopPage);
}

void HeroPartnerInEquitment::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    // Cleared before the header is checked, so that after a refused equip or shop request the
    // player can press again.
    m_ActionPending = false;
    // Has to come before the switch: after a good equip m_RequestType still holds kEquip, and the
    // partner list would be decoded as an equip reply.
    if (m_Returning) {
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (m_PartnerData->decodeGetHeroPartnerList(content)) navigator->showPartnerScene(m_SelectHero); // replaces this chooser
        // Leaves without touching a member, since the chooser may be gone once the partner screen
        // has been shown.
        return;
    }
    switch (m_RequestType) {
    case kEquip:
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(RequestEnum_Command_Equipment, header)) return;
        if (!m_PartnerData->decodeGetHeroToEquit(content)) return;
        // A delay of zero moves goBack to the scheduler, so the list request is not sent from
        // inside the handling of the equip's reply.
        scheduleOnce(engine::scheduleSelector(&HeroPartnerInEquitment::sendRequestHeroList), 0.0f);
        break;
    case kNextPage:
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(RequestEnum_Command_Equipment, header)) return;
        handlePage(content);
        break;
    case kShopList:
        if (!connection->checkCommandForHeader(RequestEnum_Command_ShopService, header)) return;
        if (!GameDataManager::shareManager()->decodeShopListData(content)) return;
        navigator->dimissLoading();
        navigator->showGameMallSceneToCoupion(); // replaces the scene, and this chooser with it
        break;
    }
}

void HeroPartnerInEquitment::handlePage(const std::string& content)
{
    // Taken before decoding, which adds the page to the list behind m_WearList. The difference is
    // the number of new rows: 20 entries before and 30 after give 10.
    const int before = entryCount();
    // A refused or empty page leaves paging off.
    if (!m_WearList || !m_PartnerData->decodeGetHeroAddEquitList(content)) return;
    const int added = entryCount() - before;
    // Moves on only after a page has been decoded, so pageNo names the last page held and pageNo +
    // 1 the next one to ask for.
    ++m_WearList->pageNo;
    if (m_EquitTable) {
        const engine::Point offset = m_EquitTable->getContentOffset();
        m_EquitTable->updateData();
        // The rows went in at the front: the view moves by their real height.
        m_EquitTable->setContentOffset(engine::Point(0.0f, offset.y + kRowHeight * static_cast<float>(added)), false);
    }
    // Released last, so a scroll callback raised by the table changes above returns early instead
    // of asking for yet another page.
    m_Busy = false;
}

void HeroPartnerInEquitment::onExecuteHttpError(int, const char* text)
{
    // A failed request frees both guards, so paging, equip and shop can be tried again.
    // m_Returning keeps its value, so a failed way back can be repeated with return or cancel.
    m_Busy = false;
    m_ActionPending = false;
    WindowsTips::showTextAfterLoading(text);
}

bool HeroPartnerInEquitment::touchBegan(engine::Touch* touch)
{
    return getBoundingBox().containsPoint(touch->getLocation());
}

engine::Size HeroPartnerInEquitment::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* HeroPartnerInEquitment::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // A row past the list's end gets an empty new cell.
    const auto make = [this, index]() -> HeroPartnerEquitmentCell* {
        if (index >= entryCount()) return nullptr;
        HeroPartnerEquitmentCell* row = HeroPartnerEquitmentCellLoader::load();
        if (!row) return row;
        row->setAnchorPoint(engine::Point(0, 0));
        row->setPosition(engine::Point(0, 0));
        return row;
    };
    // The filling function is kept apart from the making one so that a reused row is written anew
    // for its current index; a row past the end is left unfilled.
    return table->dequeueRowCell(make, [this, index](HeroPartnerEquitmentCell* row) {
        if (index < entryCount()) row->updateEquitmentAt(index);
    });
}

unsigned int HeroPartnerInEquitment::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(entryCount());
}

void HeroPartnerInEquitment::setMarked(int index, bool marked)
{
    Equipment* item = entryAt(index);
    if (!item) return;
    // The mark is kept on the entry, not on the row, so it outlives the row's reuse. The row is
    // redrawn afterwards, because it shows the mark only when it is filled again.
    item->selected = marked;
    if (m_EquitTable) m_EquitTable->updateCellAtIndex(static_cast<unsigned int>(index));
}

void HeroPartnerInEquitment::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    if (!cell) return;
    ScenesManager::shareManage()->removeAllSubLayer(); // a guide mask goes too
    checkPlayerGuideInTheFuture();
    const int index = static_cast<int>(cell->getIdx());
    Equipment* item = entryAt(index);
    if (!item) return;
    // Touching the selected row toggles it. With row 3 marked, another touch clears the entry's
    // mark and sets m_SelectIndex to -1, after which sure finds nothing to send.
    if (index == m_SelectIndex) {
        const bool marked = item->selected;
        setMarked(index, !marked);
        if (marked) m_SelectIndex = -1;
        return;
    }
    const int previous = m_SelectIndex;
    // Going from row 3 to row 5 clears entry 3, marks and redraws row 5, redraws row 3 and then
    // stores 5. From -1 there is no old entry, and the test on previous below keeps -1 from being
    // cast to a huge unsigned index.
    if (Equipment* old = entryAt(previous)) old->selected = false;
    setMarked(index, true);
    if (previous >= 0 && m_EquitTable) m_EquitTable->updateCellAtIndex(static_cast<unsigned int>(previous));
    m_SelectIndex = index;
}

void HeroPartnerInEquitment::scrollViewDidScroll(CUIScrollView*)
{
    // A positive y offset means the list is pulled past its end; zero or less is ordinary
    // scrolling. The null test covers callbacks that come before onEnter has stored the table.
    if (m_Busy || !m_EquitTable || m_EquitTable->getContentOffset().y <= 0.0f) return;
    m_RequestType = kNextPage;
    m_Busy = true;
    // Without a further page paging stays off for good.
    if (!m_WearList || m_WearList->noMore) return;
    ScenesManager::shareManage()->showLoading("loading......");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerEquitListRequest(
        this, EquipmentEnum_RequestType_EquipmentPage, static_cast<EquipmentEnum_EquipmentTypeBuf>(m_EquitmentType), "",
        partnerId(), m_WearList->pageNo + 1);
}

void HeroPartnerInEquitment::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroPartnerInEquitment::checkPlayerGuide), 0.0f);
}

void HeroPartnerInEquitment::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    PlayerGuideManager* guide = PlayerGuideManager::shareManage();
    // Step 7 points at a fixed rectangle of 456 by 100 points over the list, step 8 at the sure
    // button. Touching a row schedules this check again, which is how the second hint can follow
    // the first.
    if (player.guideType == 0 && player.guideStep == 7) {
        guide->newShowActionGuide(kRowHintWidth, kRowHintHeight, kRowHintCorner, false);
        PlayerGuideManager::updateGuideData();
    } else if (player.guideType == 0 && player.guideStep == 8 && m_OnSureButton) {
        guide->newShowActionGuide(m_OnSureButton, false);
        PlayerGuideManager::updateGuideData();
    }
    // Reached with or without a hint, because checkPlayerGuideInTheFuture has switched touch off
    // and nothing else here switches it on again.
    setTouchEnabled(true);
}

void HeroPartnerInEquitment::onEnter()
{
    setZOrder(kScreenZOrder);
    if (m_OnReturnMenu) m_OnReturnMenu->setZOrder(kReturnZOrder);
    if (m_RightUp) m_RightUp->setZOrder(kCornerZOrder);
    // Held while the table is built and filled, so scroll callbacks during the setup request no
    // page; released near the end of this method.
    m_Busy = true;
    // Must come before reloadData: the table asks this object for its row count and would be told
    // zero while m_WearList is null.
    m_WearList = m_PartnerData->getHeroPartnerEquitAt(0);
    if (!m_EquitTable && m_ContentBG) {
        const engine::Size frame = m_ContentBG->getContentSize();
        // A frame 500 points high gives a table 490 points high, at the frame's full width.
        m_EquitTable = CUITableView::create(this, engine::Size(frame.width, frame.height - kTableHeightInset));
        if (m_EquitTable) {
            m_EquitTable->setDelegate(this);
            m_EquitTable->setDirection(kCUIScrollViewDirectionVertical);
            m_EquitTable->setTouchEnabled(true);
            m_EquitTable->reloadData();
            m_EquitTable->setAnchorPoint(engine::Point(0, 0));
            m_EquitTable->setPosition(m_ContentBG->getPosition());
            addChild(m_EquitTable);
        }
    }
    if (entryCount() == 0) {
        if (YesNoBox* box = YesNoBoxNodeLoader::load()) {
            box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kNoEquipmentKey));
            box->setRequestCmd(YesNoBox::kHeroEquipmentShop);
            // The box calls back into the chooser, so the shop request passes the same pending
            // guard as the equip and its reply arrives in the same handler.
            box->setAskingObject(this, engine::callFuncSelector(&HeroPartnerInEquitment::sendShopRequest));
            ScenesManager::shareManage()->addSubLayer(box);
        }
    }
    engine::Layer::onEnter();
    // Paired with the removal in onExit, so the connector does not go on calling a chooser that
    // has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    m_Busy = false;
    checkPlayerGuideInTheFuture();
}

void HeroPartnerInEquitment::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    // Drops a waiting guide check or partner list request, so neither runs after the chooser has
    // left.
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerInEquitment::layoutBindings() const
{
    using T = HeroPartnerInEquitment;
    // Built on the first call and shared by later ones; it holds member pointers, not one object's
    // addresses. The strings must match the names in the layout file, so renaming a member here
    // does not change them.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_RightUp", &T::m_RightUp)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_OnReturnMenu", &T::m_OnReturnMenu)
                                  .member("m_OnSureButton", &T::m_OnSureButton)
                                  .member("m_OnCancelButton", &T::m_OnCancelButton)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .control("onSureButton", &T::onSureButton)
                                  .control("onCancelButton", &T::onCancelButton);
    return table;
}

HeroPartnerInEquitmentLoader* HeroPartnerInEquitmentLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerInEquitmentLoader>();
}

HeroPartnerInEquitment* HeroPartnerInEquitmentLoader::load()
{
    return LayoutLoader::load<HeroPartnerInEquitment>(loader());
}
