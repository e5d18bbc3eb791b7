/*
 * Offers the player a scrolling row of shortcuts and opens the screen behind the one touched. The
 * static table kShortcuts drives everything: each row holds an icon, a level threshold and the
 * functions that request, decode and open. Entering filters the rows by level into parallel lists
 * of icons and indexes, which the table view reads through the data source methods. A touched cell
 * or a layout button ends in runShortcut, which opens at once or sends a request and remembers its
 * command. The reply handler finds the row again by that command, decodes the content and opens
 * the screen.
 */
#include "Scene/Common/StrengthenTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/EmBattleDataManager.h"
#include "Data/EquipmentData.h"
#include "Data/GameDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "GodHeadService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <array>
#include <limits>

namespace {

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

GameDataManager* hub()
{
    return GameDataManager::shareManager();
}

// One shortcut of the row: its icon, the lowest player level that is offered it and, unless it
// opens its screen at once, the request that fetches the screen's data, the reply's command and
// decoder.
struct ShortcutLook {
    const char* icon;
    // Inclusive: a player exactly at this level is offered the shortcut.
    int fromLevel;
    // Also the key by which a reply finds its row, so two rows that send requests must not share a
    // command. It is 0 in the row that sends none.
    int command;
    // Null marks a shortcut that opens at once; its decode is then not called and may be null too.
    // These are plain function pointers, so the lambdas in the table cannot capture anything.
    void (*send)(HttpDelegate* delegate);
    bool (*decode)(std::string content);
    // Must be set in every row, as it is called without a null test.
    void (*open)();
};

// The lowest int: no level is below it, so the test in setTipsIndexByLevel cannot skip such a row.
constexpr int kAnyLevel = std::numeric_limits<int>::min();

// By shortcut index.
const std::array<ShortcutLook, 6> kShortcuts = {{
    {"Texture/NEW/button_icon_PeiYang.png", 9, RequestEnum_Command_Hero,
     [](HttpDelegate* delegate) { connection()->sendHeroPartnerListRequest(delegate); },
     [](std::string content) {
         return hub()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(std::move(content));
     },
     [] { ScenesManager::shareManage()->showPartnerScene(0); }},
    {"Texture/NEW/button_ZhuangBei.png", kAnyLevel, RequestEnum_Command_Equipment,
     [](HttpDelegate* delegate) {
         connection()->sendEquipmentListRequest(delegate, true, EquipmentEnum_EquipmentListType_NORMAL, 1);
     },
     [](std::string content) { return hub()->getEquipmentData()->decodeEquipmentListProtoData(std::move(content)); },
     [] { ScenesManager::shareManage()->showEquipmentMainLayer(); }},
    {"Texture/NEW/button_ShenGe.png", 25, RequestEnum_Command_GodHead,
     [](HttpDelegate* delegate) {
         connection()->sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType_HuntIndex, delegate, 0, true);
     },
     [](std::string content) { return hub()->getGodHeadData()->decodeGodHeadData(std::move(content)); },
     [] { GodHeadSceneManager::showGodHeadMainLayer(); }},
    {"Texture/NEW/button_icon_BuZhen.png", 6, RequestEnum_Command_Embattle,
     [](HttpDelegate* delegate) { connection()->sendEmBattleIndexRequest(delegate); },
     [](std::string content) { return hub()->getEmBattleDataManager()->decodeGetEmBattleIndex(std::move(content)); },
     [] { ScenesManager::shareManage()->showEmBattleScene(); }},
    {"Texture/NEW/button_icon_JiuGuan.PNG", 15, 0, nullptr, nullptr,
     [] { ScenesManager::shareManage()->showHeroSoulSelectScene(); }},
    {"Texture/NEW/button_icon_JingJie.png", 35, RequestEnum_Command_RealmService,
     [](HttpDelegate* delegate) { connection()->sendRealmRequest(delegate); },
     [](std::string content) { return hub()->getRealmDataManager()->decodeGetRealmListData(std::move(content)); },
     [] { RealmSceneManager::shareManager()->showRealmScene(); }},
}};

// With cells 100 wide, 345 shows three whole cells and 45 of a fourth. All six shortcuts take 600,
// so the rest is reached by scrolling.
const engine::Size kTableSize(345, 120);
const engine::Point kTablePlace(72, 294);
const engine::Size kCellSize(100, 120);
// Where the icon's centre goes in its cell: halfway up the height of 120, and 10 to the right of
// the middle of the width of 100.
const engine::Point kIconPlace(60, 60);

} // namespace

StrengthenTips* StrengthenTips::create()
{
    return engine::createAutoreleased<StrengthenTips>();
}

// Walks kShortcuts in order, so the row keeps the table's order whatever the thresholds are. At
// level 10 the thresholds 9, any and 6 pass while 25, 15 and 35 do not, which gives the indexes 0,
// 1, 3 and a count of 3. Both lists start afresh, so calling it again does not double the entries.
void StrengthenTips::setTipsIndexByLevel()
{
    const int level = hub()->getPlayerInfo()->level;
    m_tipsIcons = engine::Array::create();
    m_tipsIndexes.clear();
    for (std::size_t index = 0; index < kShortcuts.size(); ++index) {
        if (level < kShortcuts[index].fromLevel) continue;
        // Icon and index are added together: position n in one list must describe the same
        // shortcut as position n in the other.
        m_tipsIcons->addObject(ToolsUtil::createSpriteFromPath(kShortcuts[index].icon));
        m_tipsIndexes.push_back(static_cast<int>(index));
    }
    m_tipsCount = static_cast<int>(m_tipsIndexes.size());
}

void StrengthenTips::onConfirmPressed(engine::Ref*, unsigned int)
{
    // Confirming only dismisses the box, with the same sound as closing; it sends no request.
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void StrengthenTips::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void StrengthenTips::onTrainPressed(engine::Ref*, unsigned int)
{
    runShortcut(kTrain, "Loading ... ");
}

void StrengthenTips::onStrengthPressed(engine::Ref*, unsigned int)
{
    runShortcut(kStrength, "loading...");
}

void StrengthenTips::onGodsHeadPressed(engine::Ref*, unsigned int)
{
    runShortcut(kGodsHead, "Loading ... ");
}

void StrengthenTips::onEmbattlePressed(engine::Ref*, unsigned int)
{
    runShortcut(kEmbattle, "Loading ... ");
}

void StrengthenTips::onRecruitPressed(engine::Ref*, unsigned int)
{
    runShortcut(kRecruit, "Loading ... "); // replaces the screen, which closes this box
}

// The index is a Shortcut value and picks the row directly, without a range check, so callers must
// pass 0 to 5. Rows of kShortcuts and the enumerators have to stay in the same order.
void StrengthenTips::runShortcut(int index, const char* loadingText)
{
    MusicUtil::shareManager()->playTouchEffect();
    const ShortcutLook& shortcut = kShortcuts[static_cast<std::size_t>(index)];
    if (!shortcut.send) {
        shortcut.open(); // replaces the screen, which closes this box
        return;
    }
    ScenesManager::shareManage()->showLoading(loadingText);
    // Stored before sending, so the reply handler can match the reply however soon it comes. A
    // later shortcut overwrites it.
    m_pendingCommand = shortcut.command;
    shortcut.send(this);
}

std::array<engine::ControlButton*, 5> StrengthenTips::shortcutButtons() const
{
    // Five entries for six shortcuts: kRealm has no button of its own in the layout and is reached
    // through the table only. An entry is null when the layout did not bind it, so callers test
    // each one.
    return {m_Train, m_Strength, m_GodsHead, m_Embattle, m_Recruit};
}

void StrengthenTips::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Comes before any check, so the overlay goes away for a refused or unmatched reply too.
    ScenesManager::shareManage()->dimissLoading();
    for (const ShortcutLook& shortcut : kShortcuts) {
        // The test of send keeps out the recruit row, whose command is 0. Before any request
        // m_pendingCommand is 0 as well, so without it a reply could match that row and call its
        // null decoder.
        if (!shortcut.send || shortcut.command != m_pendingCommand) continue;
        if (!connection()->checkCommandForHeader(static_cast<RequestEnum_Command>(shortcut.command), header)) return;
        // A refused reply leaves the box as it is; the decoders that show a reason do so themselves.
        if (shortcut.decode(std::move(content))) shortcut.open(); // replaces the screen, which closes this box
        // Ends the search once a row has matched: content has been moved from and cannot be given
        // to a second decoder.
        return;
    }
}

// The box stays open, and the next shortcut overwrites m_pendingCommand, so that field needs no
// reset here.
void StrengthenTips::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

CUITableViewCell* StrengthenTips::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueCell();
    // dequeueCell gives null when there is no cell to reuse.
    if (!cell) cell = CUITableViewCell::create();
    // After onExit the icons are gone and the count is 0; an index beyond the row likewise gets
    // its cell back without an icon being placed.
    if (!cell || !m_tipsIcons || idx >= static_cast<unsigned int>(m_tipsCount)) return cell;
    // The cast holds because setTipsIndexByLevel puts nothing but sprites into this array.
    auto* icon = static_cast<engine::Sprite*>(m_tipsIcons->objectAtIndex(idx));
    // The icon may sit in the cell that showed it before this one was reused.
    if (icon->getParent()) icon->removeFromParent(engine::Cleanup::No);
    // Clears the icon a reused cell showed for another position, which would otherwise stay under
    // the new one. That icon also lives on in m_tipsIcons.
    cell->removeAllChildren();
    cell->addChild(icon);
    // A centred anchor makes kIconPlace the middle of the icon, whatever the size of its picture.
    icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
    icon->setPosition(kIconPlace);
    return cell;
}

unsigned int StrengthenTips::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_tipsCount);
}

engine::Size StrengthenTips::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kCellSize;
}

void StrengthenTips::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    // The cell's position is not the shortcut index when some are left out by level. With the
    // indexes 0, 1, 3 the third cell is position 2 and runs shortcut 3, kEmbattle.
    const unsigned int position = cell->getIdx();
    // Also covers a touch after onExit has emptied the list.
    if (position >= m_tipsIndexes.size()) return;
    runShortcut(m_tipsIndexes[position], "Loading ... ");
}

void StrengthenTips::scrollViewDidScroll(CUIScrollView*) {}

void StrengthenTips::scrollViewDidZoom(CUIScrollView*) {}

void StrengthenTips::onEnter()
{
    SubLayer::onEnter();
    for (engine::ControlButton* button : shortcutButtons()) {
        // The table takes the place of these buttons. They stay bound, and their handlers share
        // runShortcut with the cells.
        if (button) button->setVisible(false);
    }
    // Must come before the table is made, since the data source methods answer from these lists.
    setTipsIndexByLevel();
    if (!m_tipsTable) {
        m_tipsTable = CUITableView::create(this, kTableSize);
        m_tipsTable->setDelegate(this);
        m_tipsTable->setDirection(kCUIScrollViewDirectionHorizontal);
        m_tipsTable->setHorizontalFillOrder(kCUITableViewFillLeftRight);
        m_tipsTable->setTouchEnabled(true);
        m_tipsTable->setPosition(kTablePlace);
        // Loaded after the direction and fill order are set, so the cells are laid out by them.
        m_tipsTable->reloadData();
        // From here the box owns the table as a child; m_tipsTable is a plain pointer and keeps
        // nothing alive itself.
        addChild(m_tipsTable);
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void StrengthenTips::onExit()
{
    // Lists and count are cleared together, so a table call arriving during the exit finds an
    // empty row and not a count without icons.
    m_tipsIcons = nullptr;
    m_tipsIndexes.clear();
    m_tipsCount = 0;
    SubLayer::onExit();
    // Requests pass this box as their delegate; removing it keeps the connector from holding a
    // pointer to a box that may soon be freed.
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

void StrengthenTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_Confirm) dispatcher.setPriority(priority, m_Confirm);
    for (engine::ControlButton* button : shortcutButtons()) {
        if (button) dispatcher.setPriority(priority, button);
    }
    // The table is made in onEnter, not bound from the layout, so it is null until the box has
    // first entered.
    if (m_tipsTable) dispatcher.setPriority(priority, m_tipsTable);
}

const engine::LayoutBindingTable& StrengthenTips::layoutBindings() const
{
    // Made once and shared by all boxes. The handler names must match those in the layout file;
    // the realm shortcut has no entry because it has no button.
    static const auto table = engine::LayoutBindings<StrengthenTips>()
                                  .member("m_CloseMenu", &StrengthenTips::m_CloseMenu)
                                  .member("m_CloseMenuItem", &StrengthenTips::m_CloseMenuItem)
                                  .member("m_Confirm", &StrengthenTips::m_Confirm)
                                  .member("m_Train", &StrengthenTips::m_Train)
                                  .member("m_Strength", &StrengthenTips::m_Strength)
                                  .member("m_GodsHead", &StrengthenTips::m_GodsHead)
                                  .member("m_Embattle", &StrengthenTips::m_Embattle)
                                  .member("m_Recruit", &StrengthenTips::m_Recruit)
                                  .menu("onClosePressed", &StrengthenTips::onClosePressed)
                                  .control("onConfirmPressed", &StrengthenTips::onConfirmPressed)
                                  .control("onTrainPressed", &StrengthenTips::onTrainPressed)
                                  .control("onStrengthPressed", &StrengthenTips::onStrengthPressed)
                                  .control("onGodsHeadPressed", &StrengthenTips::onGodsHeadPressed)
                                  .control("onEmbattlePressed", &StrengthenTips::onEmbattlePressed)
                                  .control("onRecruitPressed", &StrengthenTips::onRecruitPressed);
    return table;
}

StrengthenTipsLoader* StrengthenTipsLoader::loader()
{
    return engine::createAutoreleased<StrengthenTipsLoader>();
}

StrengthenTips* StrengthenTipsLoader::load()
{
    return LayoutLoader::load<StrengthenTips>(loader());
}
