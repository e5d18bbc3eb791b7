/*
 * Runs the soul shop screen: a horizontal list of heroes, the details of the selected one, and
 * buttons to recruit it, call it back or go on to the soul draw. The heroes live in list 0 of the
 * HeroSoulDataManager, and the table reads them through the cell callbacks, so a change is written
 * to the record first and the rows are refreshed after it. Requests note what they wait for in
 * m_PendingAction, which decides how the reply is read. m_ListBusy and m_ActionBusy keep scrolling
 * from asking for another page meanwhile. Missing data sends the player to the main scene on the
 * next frame.
 */
#include "Scene/HeroSoul/HeroSoulScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroSoul/HeroSoulMessageCell.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/RetainedRow.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "GodSoulService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kGuideType = 6;
// Heroes counted per page when onNextPage decides whether a reply brought new ones.
constexpr int kPageSize = 10;
constexpr float kPictureHeight = 200.0f;
constexpr const char* kLoading = "Loading......";
constexpr const char* kPageLoading = "loading......";

// Values of whereIs. They choose the visible button in changButtonState and decide whether
// onRecruited takes the price.
constexpr int kInArmy = 0;
constexpr int kOutArmy = 1;
constexpr int kWaitInvited = 2;
constexpr int kInStore = 4;

void showNumber(engine::Label* label, long long value)
{
    if (label) label->setString(std::to_string(value).c_str());
}

void showText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

HeroSoulScene* HeroSoulScene::create()
{
    return engine::createAutoreleased<HeroSoulScene>();
}

bool HeroSoulScene::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_Data = hub->getHeroSoulDataManager();
    m_Player = hub->getPlayerInfo();
    // Both pointers are borrowed. The other methods use them untested, so a screen that lacks
    // either one must not come into being.
    return m_Data && m_Player;
}

// Looked up at each use instead of being kept in a member; callers test for null, also after a
// reply has been decoded.
HeroSoulDataList* HeroSoulScene::shop() const
{
    return m_Data->getHeroSoulListAt(0);
}

// Null for a missing list and for an index outside it. The record comes back writable, since
// callers change its selected flag and whereIs in place.
HeroSoulPartnerIndex* HeroSoulScene::heroAt(int index) const
{
    const HeroSoulDataList* list = shop();
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->heroes->count()) return nullptr;
    return static_cast<HeroSoulPartnerIndex*>(list->heroes->objectAtIndex(static_cast<std::size_t>(index)));
}

// Shows the selected hero and the player's souls and reputation. A missing list leaves for the
// main scene, while a missing hero, as in an empty shop, just ends the call with the old values
// still on screen.
void HeroSoulScene::initMessage()
{
    const HeroSoulDataList* list = shop();
    if (!list) {
        leaveForMainScene();
        return;
    }
    const HeroSoulPartnerIndex* hero = heroAt(m_SelectedIndex);
    if (!hero) return;
    showText(m_Progress, ToolsUtil::convertNumberToUnit(list->reputation) + "/" +
                             ToolsUtil::convertNumberToUnit(list->upgradeReputation));
    showNumber(m_StarSoulCount, list->starSoul);
    showNumber(m_GodSoulCount, list->godSoul);
    showText(m_ShowHeroName, hero->name);
    showText(m_ShowHeroCareer, hero->careerName);
    showNumber(m_ShowHeroForce, hero->force);
    showNumber(m_ShowHeroTrick, hero->trick);
    showNumber(m_ShowHeroSpell, hero->spell);
    cleanStar();
    // Quality counts from 0, so quality 0 lights one star and quality 2 lights three. The second
    // condition stops at the stars the layout has. All stars are hidden first because the previous
    // hero may have had more.
    for (int i = 0; i <= hero->quality && i < static_cast<int>(m_StarList.size()); ++i) {
        if (m_StarList[static_cast<std::size_t>(i)]) m_StarList[static_cast<std::size_t>(i)]->setVisible(true);
    }
    showText(m_ShowHeroSkill, hero->skillName);
    if (m_ShowHeroIamge) {
        engine::Sprite* picture = ToolsUtil::createSpriteFromPng(hero->spriteId);
        // The frame is set before the height is read, so that the scale follows the new picture: a
        // height of 400 gives 0.5, one of 100 gives 2.
        m_ShowHeroIamge->setDisplayFrame(picture->displayFrame());
        // A picture without height keeps its scale rather than dividing by zero.
        const float height = m_ShowHeroIamge->getContentSize().height;
        if (height > 0.0f) m_ShowHeroIamge->setScale(kPictureHeight / height);
    }
    changButtonState(hero);
    if (m_PopularityLevelTar) {
        // No next level (a zero need) shows an empty bar.
        const double needed = static_cast<double>(list->upgradeReputation);
        // The division is done in double, since whole numbers would give 0 for each part below the
        // full need: 300 of 1200 scales the bar to 0.25.
        m_PopularityLevelTar->setScaleX(needed > 0.0 ? static_cast<float>(static_cast<double>(list->reputation) / needed) : 0.0f);
    }
}

void HeroSoulScene::cleanStar()
{
    for (engine::Sprite* star : m_StarList) {
        if (star) star->setVisible(false);
    }
}

// Shows one of the two buttons and hides the other. An unknown whereIs leaves both as they were.
// Heroes in the army or the store still get the recruit button; pressing it then brings a message
// instead of a request.
void HeroSoulScene::changButtonState(const HeroSoulPartnerIndex* hero)
{
    if (!hero || !m_OnGetHeroButton || !m_OnCallBackHeroButton) return;
    switch (hero->whereIs) {
    case kInArmy:
    case kWaitInvited:
    case kInStore:
        m_OnGetHeroButton->setVisible(true);
        m_OnCallBackHeroButton->setVisible(false);
        break;
    case kOutArmy:
        m_OnGetHeroButton->setVisible(false);
        m_OnCallBackHeroButton->setVisible(true);
        break;
    default: break;
    }
}

// The table's row count comes straight from the records, so heroes added by a reply count as soon
// as the table is updated. onEnter also uses it to decide whether to scroll.
unsigned int HeroSoulScene::numberOfCellsInTableView(CUITableView*)
{
    const HeroSoulDataList* list = shop();
    if (!list) {
        leaveForMainScene();
        return 0;
    }
    return static_cast<unsigned int>(list->heroes->count());
}

engine::Size HeroSoulScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    // The 4 extra points of width are the gap: tableCellAtIndex puts the row at x 2, which leaves
    // 2 on each side. A row 150 wide gets a cell of 154.
    return engine::Size(m_RowSize.width + 4.0f, m_RowSize.height);
}

CUITableViewCell* HeroSoulScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    if (CUITableViewCell* cell = table->dequeueCell()) {
        // A cell made without a row has no such child; the cast then gives null and the cell goes
        // back as it is.
        if (auto* row = dynamic_cast<HeroSoulMessageCell*>(cell->getFirstChild())) {
            if (!row->updateMessageCell(index)) leaveForMainScene();
        }
        return cell;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    // An index without a hero yields an empty cell and no change of screen, unlike a row that
    // fails to load or to fill.
    if (!cell || !heroAt(index)) return cell;
    HeroSoulMessageCell* row = HeroSoulMessageCellLoader::load();
    if (!row || !row->updateMessageCell(index)) {
        leaveForMainScene();
        return cell;
    }
    row->setAnchorPoint(engine::Point(0.0f, 0.0f));
    row->setPosition(engine::Point(2.0f, 0.0f));
    cell->addChild(row);
    return cell;
}

void HeroSoulScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    const int touched = static_cast<int>(cell->getIdx());
    if (touched == m_SelectedIndex) return;
    HeroSoulPartnerIndex* selected = heroAt(m_SelectedIndex);
    HeroSoulPartnerIndex* hero = heroAt(touched);
    // Both records are looked up before either is changed, so a failure here leaves the old
    // selection whole.
    if (!selected || !hero) {
        leaveForMainScene();
        return;
    }
    // Each flag is changed before its row is updated, because the row picks its background and
    // head picture from the flag. Moving from hero 2 to hero 5 refreshes just those two rows, and
    // m_SelectedIndex must follow before initMessage reads it.
    selected->selected = false;
    table->updateCellAtIndex(static_cast<unsigned int>(m_SelectedIndex));
    hero->selected = true;
    table->updateCellAtIndex(static_cast<unsigned int>(touched));
    m_SelectedIndex = touched;
    initMessage();
}

void HeroSoulScene::scrollViewDidScroll(CUIScrollView*)
{
    if (m_ListBusy || m_ActionBusy || !m_HeroList) return;
    // The offset falls as the list moves on. With rows 150 wide and a content width of 1540 the
    // limit is 324 - 1540 = -1216: an offset of -1200 asks for nothing, one of -1220 asks for the
    // next page.
    const float pastTheEnd = (m_RowSize.width + 12.0f) * 2.0f - m_HeroList->getContentSize().width;
    if (m_HeroList->getContentOffset().x >= pastTheEnd) return;
    m_PendingAction = kNextPage;
    const HeroSoulDataList* list = shop();
    if (!list) {
        leaveForMainScene();
        return;
    }
    // Once the server has no more pages the list stays busy: nothing is asked again.
    m_ListBusy = true;
    if (list->noMore) return;
    // The page asked for is one past pageNumber, which onNextPage raises once new heroes have
    // arrived. After a failure the same page is therefore asked for again.
    ScenesManager::shareManage()->showLoading(kPageLoading);
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_ListCandidates, "",
                                                                   list->pageNumber + 1);
}

void HeroSoulScene::onGetHeroButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const HeroSoulPartnerIndex* hero = heroAt(m_SelectedIndex);
    if (!hero) {
        leaveForMainScene();
        return;
    }
    // Answered on the spot, before m_PendingAction and m_ActionBusy change, because no reply would
    // come to reset them.
    if (hero->whereIs == kInArmy || hero->whereIs == kInStore) {
        showToastOfKey("HeroSoul_Get_Hero_Fail_Reason");
        return;
    }
    m_PendingAction = kGetHero;
    m_ActionBusy = true;
    ScenesManager::shareManage()->showLoading(kLoading);
    // Recruiting names the hero by modelId, whereas calling back uses heroId.
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_Invite, hero->modelId, 0);
}

void HeroSoulScene::onCallBackHeroButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const HeroSoulPartnerIndex* hero = heroAt(m_SelectedIndex);
    if (!hero) {
        leaveForMainScene();
        return;
    }
    // Set before sending, since onHeroReply handles recruiting and calling back alike and tells
    // them apart by this value.
    m_PendingAction = kCallBackHero;
    m_ActionBusy = true;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendHeroSoulRequest(this, HeroEnum_HeroRequestType_Recall, hero->heroId, 0);
}

void HeroSoulScene::onGetSoulButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_PendingAction = kGetSoul;
    m_ActionBusy = true;
    ScenesManager::shareManage()->showLoading(kLoading);
    // Asks for the draw index and draws nothing yet. The soul draw screen opens once
    // onExecuteHttpReceiveData has decoded the reply.
    HttpConnectManager::shareConnectManager()->sendHeroSoulGetSoulRequest(this, GodSoulEnum_RequestType_INDEX,
                                                                          GodSoulEnum_InvinationType_LOWER, false);
}

void HeroSoulScene::onReturnMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->showHeroSoulSelectScene(); // replaces this screen
}

// Sorts a reply by m_PendingAction and then checks that its header belongs to the expected
// service. A reply of another service returns early with the busy flags untouched, so the awaited
// one is still handled when it comes. The loading display goes away in either case.
void HeroSoulScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (m_PendingAction) {
    case kGetSoul:
        if (!connection->checkCommandForHeader(RequestEnum_Command_GodSoulService, header)) return;
        m_ActionBusy = false;
        // The index is decoded first because the next screen shows that data. Nothing here may
        // touch this screen after the switch, hence the immediate return. If decoding fails, the
        // player stays and sees the manager's message.
        if (m_Data->decodeHeroGetSoulDataList(content)) {
            ScenesManager::shareManage()->showHeroSoulGetSoulScene(); // replaces this screen
            return;
        }
        showToast(m_Data->getErrorMessage().c_str());
        return;
    case kGetHero:
    case kCallBackHero:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        onHeroReply(content);
        return;
    case kNextPage:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        onNextPage(content);
        return;
    default: return;
    }
}

void HeroSoulScene::onHeroReply(const std::string& content)
{
    if (!m_Data->decodeHeroGetHeroDataList(content)) {
        showToast(m_Data->getErrorMessage().c_str());
        m_ActionBusy = false;
        return;
    }
    // Fetched after decoding, so the changes below go to the records as they stand now.
    HeroSoulDataList* list = shop();
    HeroSoulPartnerIndex* hero = heroAt(m_SelectedIndex);
    m_ActionBusy = false;
    if (!list || !hero) {
        leaveForMainScene();
        return;
    }
    if (m_PendingAction == kGetHero) {
        onRecruited(list, hero);
        return;
    }
    // The row's mark and the buttons both read whereIs, so it changes before they are refreshed.
    // No soul count changes here, so initMessage is not needed.
    hero->whereIs = kInArmy;
    refreshRowsInPlace();
    changButtonState(hero);
    showToastOfKey("HeroSoul_Call_Hero_SUCCESS");
}

void HeroSoulScene::onRecruited(HeroSoulDataList* list, HeroSoulPartnerIndex* hero)
{
    // The reply carries no new soul counts: the shown ones drop by the price until the next page.
    if (hero->whereIs != kOutArmy) {
        // Same choice as in the row: a star price hides a god price. With 500 star souls and a
        // price of 80, 420 remain and the god souls stay as they are. A hero that had left comes
        // back without a charge.
        if (hero->starSoulPrice >= 1) {
            list->starSoul -= hero->starSoulPrice;
        } else if (hero->godSoulPrice > 0) {
            list->godSoul -= hero->godSoulPrice;
        }
    }
    // Must follow the price step, which tests the old whereIs, and precede the refresh, which
    // shows the new one.
    hero->whereIs = kInStore;
    refreshRowsInPlace();
    initMessage();
    showToastOfKey("HeroSoul_Get_Hero_SUCCESS");
}

// Adds a page of heroes to the list and moves on to them. Each way out clears m_ListBusy, or
// scrolling could never ask for a page again.
void HeroSoulScene::onNextPage(const std::string& content)
{
    if (!m_Data->decodeHeroAddHero(content)) {
        m_ActionBusy = false;
        m_ListBusy = false;
        showToast(m_Data->getErrorMessage().c_str());
        return;
    }
    HeroSoulDataList* list = shop();
    if (!list) {
        m_ActionBusy = false;
        m_ListBusy = false;
        leaveForMainScene();
        return;
    }
    // Tells whether the reply added anything. On page 2 with 20 heroes, 20 - 20 is 0: nothing is
    // new and the page number stays. With 21 heroes the result is 1, and page 3 becomes the
    // current one.
    if (static_cast<int>(list->heroes->count()) - list->pageNumber * kPageSize < 1) {
        m_ListBusy = false;
        return;
    }
    ++list->pageNumber;
    // Read before the update and applied after it, moved on by one row and 12 points to bring new
    // heroes into view: with rows 150 wide, -1220 becomes -1382. The busy flags are cleared last,
    // so a scroll callback caused by this move does not ask for yet another page.
    const engine::Point kept = m_HeroList->getContentOffset();
    m_HeroList->updateData();
    m_HeroList->setContentOffset(engine::Point(kept.x - (m_RowSize.width + 12.0f), 0.0f), false);
    m_ActionBusy = false;
    m_ListBusy = false;
}

// Refreshes the rows from their records and puts the offset back, so the list does not jump under
// the player.
void HeroSoulScene::refreshRowsInPlace()
{
    if (!m_HeroList) return;
    const engine::Point kept = m_HeroList->getContentOffset();
    m_HeroList->updateData();
    m_HeroList->setContentOffset(kept, false);
}

void HeroSoulScene::onExecuteHttpError(int, const char* text)
{
    // The error does not say which request failed, so both flags are cleared and the player can
    // scroll or press again.
    m_ListBusy = false;
    m_ActionBusy = false;
    ScenesManager::shareManage()->dimissLoading();
    showToast(text);
}

void HeroSoulScene::showToast(const char* text)
{
    PopTipsView::showPopMessage(this, text);
}

void HeroSoulScene::showToastOfKey(const char* key)
{
    showToast(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key).c_str());
}

// Waits for the next frame because callers may be inside a table callback or onEnter, where
// replacing the screen would pull it away beneath them. The call returns at once, so callers must
// still end their own work.
void HeroSoulScene::leaveForMainScene()
{
    scheduleOnce(engine::scheduleSelector(&HeroSoulScene::showGameMainScene), 0.0f);
}

void HeroSoulScene::showGameMainScene(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
}

// Touches stay off until checkPlayerGuide has run on the next frame, so the player cannot press
// anything before the guide is up.
void HeroSoulScene::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&HeroSoulScene::checkPlayerGuide), 0.0f);
}

void HeroSoulScene::checkPlayerGuide(float)
{
    // Steps 3 to 7 of this guide belong to this screen; another step or guide type shows nothing.
    // Step 7 points at the soul draw button and also updates the guide data.
    if (m_Player->guideType == kGuideType) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        switch (m_Player->guideStep) {
        case 3: guide->newShowTipsGuide(kGuideType, 3, this); break;
        case 4: guide->showTipsGuide(170.0f, 55.0f, engine::Point(27.0f, 620.0f), kGuideType, 4, this, false); break;
        case 5: guide->showTipsGuide(210.0f, 55.0f, engine::Point(189.0f, 620.0f), kGuideType, 5, this, false); break;
        case 6: guide->newShowTipsGuide(kGuideType, 6, this); break;
        case 7:
            guide->newShowActionGuide(m_OnGetSoulButton, false);
            PlayerGuideManager::updateGuideData();
            break;
        default: break;
        }
    }
    // Outside the test on purpose of order: touches come back for players who are not in the guide
    // as well.
    setTouchEnabled(true);
}

void HeroSoulScene::onEnter()
{
    setZOrder(kScreenZOrder);
    engine::Layer::onEnter();
    // Set while the list is built and moved, so scroll callbacks ask for no page. The early
    // returns below leave it set, which keeps the list quiet until the main scene replaces this
    // screen.
    m_ListBusy = true;
    const auto stars = engine::pointersOf(m_Star);
    m_StarList.assign(stars.begin(), stars.end());
    // A spare row loaded to be measured and not added to the screen. Its size must be known before
    // makeHeroList, whose reload needs the cell sizes.
    HeroSoulMessageCell* sizer = HeroSoulMessageCellLoader::load();
    if (!sizer || !shop()) {
        leaveForMainScene();
        return;
    }
    sizer->setBGSize(&m_RowSize);
    // The table is made once; a later entry finds it in place and goes on with the selection.
    if (!m_HeroList && !makeHeroList()) {
        leaveForMainScene();
        return;
    }
    selectLastHero();
    initMessage();
    if (numberOfCellsInTableView(m_HeroList) > 2) {
        // The last rows in view, where the selected hero is.
        const float x = (m_RowSize.width + 5.0f) * 3.0f - m_HeroList->getContentSize().width;
        // With rows 150 wide and a content width of 1540 this is 465 - 1540 = -1075, still above
        // the -1216 at which scrollViewDidScroll asks for a page.
        m_HeroList->setContentOffset(engine::Point(x, 0.0f), false);
    }
    m_ListBusy = false;
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Makes the table with the size and position of the layout's background node. The delegate and
// direction are set before reloadData, so the first load already runs with them. False means that
// the background or the table is missing.
bool HeroSoulScene::makeHeroList()
{
    if (!m_HeroMessageBG) return false;
    m_HeroList = CUITableView::create(this, m_HeroMessageBG->getContentSize());
    if (!m_HeroList) return false;
    m_HeroList->setDelegate(this);
    m_HeroList->setDirection(kCUIScrollViewDirectionHorizontal);
    m_HeroList->setTouchEnabled(true);
    m_HeroList->reloadData();
    m_HeroList->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_HeroList->setPosition(m_HeroMessageBG->getPosition());
    addChild(m_HeroList);
    return true;
}

void HeroSoulScene::selectLastHero()
{
    const HeroSoulDataList* list = shop();
    // An empty shop leaves m_SelectedIndex alone. Past this test the last index exists, so heroAt
    // below needs no check.
    if (!list || list->heroes->count() == 0) return;
    m_SelectedIndex = static_cast<int>(list->heroes->count()) - 1;
    heroAt(m_SelectedIndex)->selected = true;
    m_HeroList->updateCellAtIndex(static_cast<unsigned int>(m_SelectedIndex));
}

// Undoes onEnter: drops the plain star pointers, cancels a pending guide check, releases the hero
// list and stops receiving replies. The list goes with the screen, so onEnter tests shop() again
// before it builds anything.
void HeroSoulScene::onExit()
{
    m_StarList.clear();
    unschedule(engine::scheduleSelector(&HeroSoulScene::checkPlayerGuide));
    m_Data->releaseHeroSoulListData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroSoulScene::layoutBindings() const
{
    // Built on the first call and kept for later ones. The strings, with their spelling, are what
    // the layout file refers to. The return handler takes just the sender and is bound as a menu
    // item; the three buttons also pass an event and are bound as controls.
    static const auto table = engine::LayoutBindings<HeroSoulScene>()
                                  .member("m_StarSoulCount", &HeroSoulScene::m_StarSoulCount)
                                  .member("m_GodSoulCount", &HeroSoulScene::m_GodSoulCount)
                                  .member("m_ShowHeroName", &HeroSoulScene::m_ShowHeroName)
                                  .member("m_ShowHeroCareer", &HeroSoulScene::m_ShowHeroCareer)
                                  .member("m_ShowHeroForce", &HeroSoulScene::m_ShowHeroForce)
                                  .member("m_ShowHeroTrick", &HeroSoulScene::m_ShowHeroTrick)
                                  .member("m_ShowHeroSpell", &HeroSoulScene::m_ShowHeroSpell)
                                  .member("m_ShowHeroSkill", &HeroSoulScene::m_ShowHeroSkill)
                                  .member("m_Progress", &HeroSoulScene::m_Progress)
                                  .member("m_ShowHeroIamge", &HeroSoulScene::m_ShowHeroIamge)
                                  .row("m_Star", &HeroSoulScene::m_Star, 1)
                                  .member("m_HeroMessageBG", &HeroSoulScene::m_HeroMessageBG)
                                  .member("m_PopularityLevelTar", &HeroSoulScene::m_PopularityLevelTar)
                                  .member("m_PopularityLevelCao", &HeroSoulScene::m_PopularityLevelCao)
                                  .member("m_OnGetHeroButton", &HeroSoulScene::m_OnGetHeroButton)
                                  .member("m_OnCallBackHeroButton", &HeroSoulScene::m_OnCallBackHeroButton)
                                  .member("m_OnGetSoulButton", &HeroSoulScene::m_OnGetSoulButton)
                                  .menu("onReturnMenu", &HeroSoulScene::onReturnMenu)
                                  .control("onGetHeroButton", &HeroSoulScene::onGetHeroButton)
                                  .control("onCallBackHeroButton", &HeroSoulScene::onCallBackHeroButton)
                                  .control("onGetSoulButton", &HeroSoulScene::onGetSoulButton);
    return table;
}

HeroSoulSceneLoader* HeroSoulSceneLoader::loader()
{
    return engine::createAutoreleased<HeroSoulSceneLoader>();
}

HeroSoulScene* HeroSoulSceneLoader::load()
{
    return LayoutLoader::load<HeroSoulScene>(loader());
}
