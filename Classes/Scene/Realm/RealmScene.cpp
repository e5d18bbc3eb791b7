/*
 * Runs the realm screen: a strip of heroes, a list of realms, the details of one realm and the
 * stars of the chosen hero. onEnter builds the tables and sends the selection through
 * updateRoleMessage, which calls setMessage for the details and then reloads the list; touches
 * take the same two methods. The chosen hero and the shown row are read by the table callbacks, so
 * they are set before a table is refreshed. Each request first records its kind, and the reply is
 * decoded by that kind. Screen changes caused by missing data are put off with a timer.
 */
#include "Scene/Realm/RealmScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/HeroPartner/PartnerHeadStrip.h"
#include "Scene/Realm/RealmAddAttribute.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Realm/RealmSelectPartner.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnOverBackground.h"

#include "engine/base/RetainedRow.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "RealmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kReturnZOrder = 200;
constexpr RequestEnum_Command kRealmCommand = RequestEnum_Command_RealmService;

constexpr float kHeroCellWidth = 104.0f;
constexpr float kHeroCellHeight = 78.0f;
constexpr int kHeroesInView = 4;
constexpr float kHeroWidth = 80.0f;
constexpr float kHeroStripWidth = 420.0f;
constexpr float kHeroStripShift = 27.0f;

constexpr float kRealmCellWidth = 195.0f;
constexpr float kRealmCellHeight = 50.0f;
constexpr int kRealmsInView = 4;
constexpr float kRealmListWidth = 200.0f;
constexpr float kRealmListHeight = 400.0f;
constexpr float kRealmListExtraWidth = 100.0f;
// From the fourth realm on, the list opens on its later rows.
constexpr int kScrolledFromLevel = 3;
const engine::Point kScrolledOffset(0.0f, 200.0f);

constexpr float kRowX = 5.0f;
constexpr float kRowWidth = 160.0f;
constexpr float kRowHeight = 45.0f;
constexpr float kRowFontSize = 18.0f;
constexpr float kArrowGap = 15.0f;
constexpr float kArrowRotation = 180.0f;
constexpr const char* kPassedRow = "Texture/NEW/TP_JingJie_01.PNG";
constexpr const char* kCurrentRow = "Texture/NEW/TP_JingJie_01_GL.PNG";
constexpr const char* kAheadRow = "Texture/NEW/TP_JingJie_01_AN.PNG";
constexpr const char* kArrow = "Texture/NEW/UI_0018.png";

constexpr const char* kStar = "Texture/NEW/TP_Xing.png";
constexpr int kLevelsPerStar = 6;
constexpr float kStarScale = 0.3f;
// The partial star's corner sits this part of the place's size below and left of its centre.
constexpr float kPartialStarInset = 3.0f / 20.0f;

constexpr const char* kConditionMet = "RealmScene_Condition_One_Message";
constexpr const char* kConditionUnmet = "RealmScene_Condition_Two_Message";
const engine::Color3B kMetColour(0, 255, 0);
const engine::Color3B kUnmetColour(255, 0, 0);

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void showNode(engine::Node* node, bool visible)
{
    if (node) node->setVisible(visible);
}

} // namespace

RealmScene* RealmScene::create()
{
    return engine::createAutoreleased<RealmScene>();
}

// Fails without realm data, and the other methods rely on that: they use m_Data without testing
// it.
bool RealmScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getRealmDataManager();
    return m_Data != nullptr;
}

RealmMessage* RealmScene::realm() const
{
    return m_Data->getRealmDataIndexAt(0);
}

// A hero returned here also proves that realm() gave a record, which onTransitButtonPressed relies
// on. Null covers both a missing record and a selection with no hero behind it.
RealmHeroList* RealmScene::selectedHero() const
{
    RealmMessage* record = realm();
    return record ? record->getHeroAt(m_SelectHero) : nullptr;
}

void RealmScene::showViews()
{
    showNode(m_RoleTable, true);
    showNode(m_RealmTable, true);
}

// Shows the realm at a list row and refreshes what depends on it: conditions, stars, buttons, list
// and attributes. The row is a config index; updateRoleMessage passes the hero's current realm
// level as that index.
void RealmScene::setMessage(int row)
{
    RealmMessage* record = realm();
    if (!record || row >= record->getConfigCount()) {
        goBackToHub();
        return;
    }
    // A hero that has no realm yet has no row to show.
    RealmCfgList* config = record->getConfigAt(row);
    if (!config) {
        hideActions();
        return;
    }
    m_ShownLevel = config->realmLevel;
    setText(m_RealmPoint[0], std::to_string(record->exp));
    setText(m_Process, config->name);
    setText(m_Level, "Lv." + ToolsUtil::intToString(config->needLevel));
    setText(m_RealmPoint[1], ToolsUtil::intToString(config->needExp));
    if (config->getAddPropertyCount() < 2) {
        goBackToHub();
        return;
    }
    // The config decides which action its realm offers: one button for an upgrade, the other for a
    // crossing. Another value changes neither button here.
    if (config->upgradeOrCrossingdisaster == RealmCfgList::kUpgrade) {
        showNode(m_TransitButton2, true);
        showNode(m_TransitButton, false);
    } else if (config->upgradeOrCrossingdisaster == RealmCfgList::kCrossing) {
        showNode(m_TransitButton2, false);
        showNode(m_TransitButton, true);
    }
    DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
    // The result tells whether this call did the loading. Only then are the texts released below,
    // so texts that were already in use elsewhere stay loaded.
    const bool loadedHere = texts->loadChineseInfoData();
    // Both limits are inclusive: a needLevel of 30 is met at level 30. The level tested is the
    // player's, not the chosen hero's.
    showCondition(m_Condition[0], GameDataManager::shareManager()->getPlayerInfo()->level >= config->needLevel);
    showCondition(m_Condition[1], record->exp >= config->needExp);
    if (loadedHere) texts->releaseChineseInfoData();
    // Has to be set before the list is refreshed, because realmCell puts the arrow on the row that
    // equals it.
    m_ShownRow = row;
    showStar();
    // Runs after the button choice above, since it can only hide what that choice has shown.
    showButton();
    if (m_RealmTable) m_RealmTable->updateDataKeepingScroll();
    if (m_AddAttribute) m_AddAttribute->updateTableViewMessage(row);
}

// Needs the Chinese texts loaded, which setMessage takes care of around its two calls. A key
// without text gives an empty label.
void RealmScene::showCondition(engine::Label* label, bool met)
{
    if (!label) return;
    const char* text = GameDataManager::shareManager()->getDataInfo()->getChineseNameAtKey(met ? kConditionMet : kConditionUnmet);
    label->setString(text ? text : "");
    label->setColor(met ? kMetColour : kUnmetColour);
}

void RealmScene::showButton()
{
    const RealmHeroList* hero = selectedHero();
    if (!hero) {
        goBackToHub();
        return;
    }
    // Actions belong to the hero's current realm only. With the hero at level 5, browsing to level
    // 3 or 6 hides both buttons, while level 5 leaves them as setMessage chose.
    if (m_ShownLevel != hero->currentRealmLevel) hideActions();
}

void RealmScene::hideActions()
{
    showNode(m_TransitButton, false);
    showNode(m_TransitButton2, false);
}

// Redraws the stars from the hero's own realm level, not from the row being browsed. Levels below
// 1 show none, and whole stars stop at the number of places.
void RealmScene::showStar()
{
    const RealmHeroList* hero = selectedHero();
    if (!hero) {
        goBackToHub();
        return;
    }
    for (engine::Sprite* star : m_Stars) star->removeFromParent();
    m_Stars.clear();
    const int level = hero->currentRealmLevel;
    if (level < 1) return;
    const int full = std::min(level / kLevelsPerStar, kStarPlaces);
    for (int k = 0; k < full; ++k) {
        engine::Sprite* place = starPlace(k);
        engine::Sprite* star = engine::Sprite::create(kStar);
        if (!place || !place->getParent() || !star) continue;
        star->setScale(kStarScale);
        star->setAnchorPoint(engine::Point(0.5f, 0.5f));
        star->setPosition(place->getPosition());
        place->getParent()->addChild(star);
        m_Stars.push_back(star);
    }
    if (full == kStarPlaces) return;
    engine::Sprite* place = starPlace(full);
    engine::Sprite* picture = engine::Sprite::create(kStar);
    if (!place || !place->getParent() || !picture || !picture->getTexture()) return;
    const engine::Size whole = picture->getContentSize();
    // Each level uncovers a sixth of the picture from the left. Level 14 has two whole stars, and
    // a picture 60 wide is cut to 60 / 6 * 2 = 20 for the third.
    const float width = whole.width / kLevelsPerStar * static_cast<float>(level % kLevelsPerStar);
    engine::Sprite* part = engine::Sprite::createWithTexture(picture->getTexture(), engine::Rect(0.0f, 0.0f, width, whole.height));
    if (!part) return;
    part->setScale(kStarScale);
    // Anchored at its corner, unlike the whole stars, so the left edge stays fixed whatever the
    // width of the strip.
    part->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The inset puts the strip's left edge where a whole star would begin: a star scaled by 0.3
    // reaches 0.15 of its picture size from its centre, and 3/20 is 0.15. This holds when the
    // place is as large as the picture; a place 40 wide gives an inset of 6.
    const engine::Size placeSize = place->getContentSize();
    part->setPosition(engine::Point(place->getPosition().x - placeSize.width * kPartialStarInset,
                                    place->getPosition().y - placeSize.height * kPartialStarInset));
    place->getParent()->addChild(part);
    m_Stars.push_back(part);
}

// The places are known only between onEnter and onExit; outside that time, or past the last one,
// the result is null. The index must not be negative.
engine::Sprite* RealmScene::starPlace(int index) const
{
    return index < static_cast<int>(m_StarPlaces.size()) ? m_StarPlaces[static_cast<std::size_t>(index)] : nullptr;
}

// Makes newIndex the chosen hero and brings the strip, details and list into line with it. Equal
// indexes are allowed and serve as a plain refresh, used on entering and after an upgrade.
void RealmScene::updateRoleMessage(int oldIndex, int newIndex, RealmMessage* record, CUITableView* table)
{
    if (!record || !table) return;
    // Set before the two cells are redrawn, because heroCell picks the highlighted picture by
    // comparing with it. The old cell thereby loses its highlight and the new one gains it.
    m_SelectHero = newIndex;
    // The clamp keeps a negative index from becoming a huge unsigned one.
    table->updateCellAtIndex(static_cast<unsigned int>(std::max(oldIndex, 0)));
    table->updateCellAtIndex(static_cast<unsigned int>(std::max(newIndex, 0)));
    const RealmHeroList* hero = selectedHero();
    if (!hero) {
        goBackToHub();
        return;
    }
    setMessage(hero->currentRealmLevel);
    // The number of rows depends on the chosen hero, so the refresh inside setMessage is not
    // enough and the list is reloaded in full. The scroll comes after the reload so that it acts
    // on the new rows.
    if (m_RealmTable) m_RealmTable->reloadData();
    scrollRealmTable(hero);
}

void RealmScene::scrollRealmTable(const RealmHeroList* hero)
{
    if (m_RealmTable && hero && hero->currentRealmLevel >= kScrolledFromLevel) {
        m_RealmTable->setContentOffset(kScrolledOffset, false);
    }
}

void RealmScene::showWindowsTips(float)
{
    WindowsTips::showMessageBox(m_TipsMessage.c_str());
}

// Second step of an upgrade, run from a timer. The kind is changed from UPGRADE before sending, so
// that the coming reply is read as a fresh list.
void RealmScene::sendRealmIndex(float)
{
    m_PendingKind = RealmEnum_RealmRequestType_REALMINDEX;
    HttpConnectManager::shareConnectManager()->sendRealmRequest(this);
}

unsigned int RealmScene::numberOfCellsInTableView(CUITableView* table)
{
    RealmMessage* record = realm();
    if (!record) return 0;
    if (table == m_RoleTable) return static_cast<unsigned int>(record->getHeroCount());
    // At level 3 the sum below gives 5 rows, 0 to 4; at level -1 it gives a single row, and lower
    // levels give none.
    const RealmHeroList* hero = selectedHero();
    // Every realm up to the current one, then the next.
    return hero ? static_cast<unsigned int>(std::max(hero->currentRealmLevel + 2, 0)) : 0u;
}

engine::Size RealmScene::tableCellSizeForIndex(CUITableView* table, unsigned int)
{
    if (table == m_RoleTable) return engine::Size(kHeroCellWidth, kHeroCellHeight);
    return engine::Size(kRealmCellWidth, kRealmCellHeight);
}

CUITableViewCell* RealmScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return table == m_RoleTable ? heroCell(table, idx) : realmCell(table, idx);
}

CUITableViewCell* RealmScene::heroCell(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = nullptr;
    HeroPartnerHead* head = PartnerHeadStrip::headCell(table, cell);
    RealmMessage* record = realm();
    if (const RealmHeroList* hero = record ? record->getHeroAt(static_cast<int>(idx)) : nullptr) {
        head->updateHeroHeadMessage(static_cast<int>(idx) == m_SelectHero ? hero->highLightSpriteId : hero->headSpriteId);
    }
    return cell;
}

CUITableViewCell* RealmScene::realmCell(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    RealmMessage* record = realm();
    const RealmHeroList* hero = selectedHero();
    RealmCfgList* config = record ? record->getConfigAt(static_cast<int>(idx)) : nullptr;
    if (!config || !hero) return cell;
    // Chosen by realm level: with the hero at 2, a config of level 1 is passed, 2 is current and 3
    // lies ahead.
    const char* picture = config->realmLevel < hero->currentRealmLevel    ? kPassedRow
                          : config->realmLevel == hero->currentRealmLevel ? kCurrentRow
                                                                          : kAheadRow;
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(picture);
    if (!background) return cell;
    background->setAnchorPoint(engine::Point(0.0f, 0.0f));
    background->setPosition(engine::Point(kRowX, 0.0f));
    background->setPreferredSize(engine::Size(kRowWidth, kRowHeight));
    engine::Label* name = engine::Label::create(config->name.c_str(), "Helvetica", kRowFontSize);
    name->setAnchorPoint(engine::Point(0.5f, 0.5f));
    name->setPosition(engine::Point(kRowX + kRowWidth / 2, kRowHeight / 2));
    background->addChild(name);
    if (static_cast<int>(idx) == m_ShownRow) {
        if (engine::Sprite* arrow = engine::Sprite::create(kArrow)) {
            arrow->setAnchorPoint(engine::Point(0.5f, 0.5f));
            arrow->setRotation(kArrowRotation);
            arrow->setPosition(engine::Point(kRowWidth + kArrowGap, kRowHeight / 2));
            background->addChild(arrow);
        }
    }
    cell->addChild(background);
    return cell;
}

void RealmScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    const int row = static_cast<int>(cell->getIdx());
    if (table == m_RealmTable) {
        setMessage(row);
        return;
    }
    // Touching the chosen hero again does nothing, which also keeps the realm being browsed.
    if (table != m_RoleTable || row == m_SelectHero) return;
    updateRoleMessage(m_SelectHero, row, realm(), m_RoleTable);
}

// Starts an upgrade. When it succeeds, the overlay stays up through two replies, the upgrade's own
// and that of the list requested after it.
void RealmScene::onTransitButton2Pressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const RealmHeroList* hero = selectedHero();
    if (!hero) return;
    m_PendingKind = RealmEnum_RealmRequestType_UPGRADE;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_UPGRADE,
                                                                    hero->roleId, "");
}

void RealmScene::onTransitButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const RealmHeroList* hero = selectedHero();
    if (!hero) return;
    m_PendingKind = RealmEnum_RealmRequestType_BEFORESELECTHELPER;
    ScenesManager::shareManage()->showLoading("");
    const RealmMessage* record = realm();
    if (const RealmCfgList* current = record->getConfigAt(hero->currentRealmLevel)) {
        m_Data->setSelectHeroCurRealmName(current->name);
    }
    if (const RealmCfgList* next = record->getConfigAt(hero->currentRealmLevel + 1)) {
        m_Data->setSelectHeroNextRealmName(next->name);
    }
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(
        this, RealmEnum_RealmRequestType_BEFORESELECTHELPER, hero->roleId, "");
}

void RealmScene::onReturnMenuItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showMainMoreLayer(); // replaces this screen
}

// The request kind recorded last decides how the reply is decoded, so a sender has to set
// m_PendingKind before its request goes out.
void RealmScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    ScenesManager* navigator = ScenesManager::shareManage();
    switch (m_PendingKind) {
    case RealmEnum_RealmRequestType_UPGRADE:
        // A reply of another command leaves the overlay for the upgrade's own reply.
        if (!connection->checkCommandForHeader(kRealmCommand, header)) return;
        // An upgrade reply that does not decode ends the sequence, so the overlay has to come down
        // here; on success it stays until the list arrives.
        if (!m_Data->decodeGetRealmUpgradeData(content)) {
            navigator->dimissLoading();
            return;
        }
        // The list is requested from a timer, after this callback has returned.
        scheduleOnce(engine::scheduleSelector(&RealmScene::sendRealmIndex), 0.0f);
        return;
    case RealmEnum_RealmRequestType_REALMINDEX: {
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(kRealmCommand, header)) return;
        if (!m_Data->decodeGetRealmListData(content)) return;
        RealmMessage* record = realm();
        if (!record) {
            goBackToHub();
            return;
        }
        // The details follow the upgrade to the hero's new realm, which offers its own action.
        updateRoleMessage(m_SelectHero, m_SelectHero, record, m_RoleTable);
        return;
    }
    case RealmEnum_RealmRequestType_BEFORESELECTHELPER: {
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(kRealmCommand, header)) return;
        const RealmHeroList* hero = selectedHero();
        RealmSelectPartner* helperScreen = RealmSelectPartnerLoader::load();
        if (!hero || !helperScreen) return;
        RealmSelectHero* crossing = RealmSelectHero::create();
        crossing->level = hero->level;
        helperScreen->setRealmCross(crossing);
        // The helper screen is shown only once the reply decodes; otherwise the realm screen
        // stays.
        if (!m_Data->decodeGetRealmBeforeselecthelperData(content, crossing)) return;
        helperScreen->setSelectHero(m_SelectHero);
        RealmSceneManager::shareManager()->showRealmSelectPartScene(helperScreen); // replaces this screen
        return;
    }
    default: return;
    }
}

void RealmScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

// Puts the change off to a timer because the callers are still running on this screen, some of
// them inside table callbacks, and may carry on after the call. onExit drops the timer if the
// screen leaves first.
void RealmScene::goBackToHub()
{
    scheduleOnce(engine::scheduleSelector(&RealmScene::showHub), 0.0f);
}

void RealmScene::showHub(float)
{
    ScenesManager::shareManage()->showGameMainScene(); // replaces this screen
}

void RealmScene::onEnter()
{
    engine::Layer::onEnter();
    // Created before updateRoleMessage runs further down, because setMessage passes the shown row
    // on to it.
    m_AddAttribute = RealmAddAttribute::create();
    if (m_AddAttrBG) {
        m_AddAttribute->setPosition(m_AddAttrBG->getPosition());
        m_AddAttribute->initTableView(m_AddAttrBG);
    }
    addChild(m_AddAttribute);
    setZOrder(kScreenZOrder);
    const auto stars = engine::pointersOf(m_Star);
    m_StarPlaces.assign(stars.begin(), stars.end());

    // A battle result is used once: the reason is copied into m_TipsMessage for the timer, and the
    // result is released whether or not it was shown. The hero index is taken over before the
    // tables are built and the details filled, so the screen opens on that hero.
    if (RealmFightResult* fight = m_Data->getRealmDataFightResultIndexAt(0)) {
        if (fight->shown) {
            m_TipsMessage = fight->reason;
            m_SelectHero = fight->heroIndex;
            scheduleOnce(engine::scheduleSelector(&RealmScene::showWindowsTips), 0.0f);
        }
        m_Data->releaseRealmFightResultData();
    }

    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    if (RealmMessage* record = realm()) {
        createTables(record);
        showViews();
        if (selectedHero()) {
            updateRoleMessage(m_SelectHero, m_SelectHero, record, m_RoleTable);
        } else {
            goBackToHub();
        }
    }

    raiseReturnOverBackground(m_ReturnMenu, m_ReturnBG, kReturnZOrder);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Builds each table once, provided its background is bound. Later entries keep the existing
// tables, and updateRoleMessage brings their contents up to date.
void RealmScene::createTables(RealmMessage* record)
{
    if (!m_RoleTable && m_roleBG) {
        const engine::Size place = m_roleBG->getContentSize();
        m_RoleTable = CUITableView::create(this, engine::Size(place.width - 60.0f, place.height));
        if (m_RoleTable) {
            const int heroes = record->getHeroCount();
            // Six heroes ask for a content width of 80 * 6 = 480, wider than the 420 of the view.
            // Up to four ask for exactly the view's width.
            m_RoleTable->setContentSize(heroes > kHeroesInView ? engine::Size(kHeroWidth * heroes, kHeroWidth)
                                                               : engine::Size(kHeroStripWidth, kHeroWidth));
            m_RoleTable->setAnchorPoint(m_roleBG->getAnchorPoint());
            m_RoleTable->setPosition(engine::Point(m_roleBG->getPosition().x + kHeroStripShift, m_roleBG->getPosition().y));
            m_RoleTable->setViewSize(engine::Size(kHeroStripWidth, place.height));
            m_RoleTable->setDelegate(this);
            m_RoleTable->setDirection(kCUIScrollViewDirectionHorizontal);
            m_RoleTable->setVisible(false);
            // The member has to be assigned by now, because the table callbacks tell the two
            // tables apart by comparing with it.
            m_RoleTable->reloadData();
            addChild(m_RoleTable);
        }
    }
    if (!m_RealmTable && m_ContentBG) {
        const engine::Size place = m_ContentBG->getContentSize();
        m_RealmTable = CUITableView::create(this, place);
        if (m_RealmTable) {
            const int configs = record->getConfigCount();
            m_RealmTable->setContentSize(configs > kRealmsInView ? engine::Size(kRealmListWidth, kRealmCellHeight * configs)
                                                                 : engine::Size(kRealmListWidth, kRealmListHeight));
            m_RealmTable->setViewSize(engine::Size(place.width + kRealmListExtraWidth, place.height));
            m_RealmTable->setAnchorPoint(m_ContentBG->getAnchorPoint());
            m_RealmTable->setPosition(m_ContentBG->getPosition());
            m_RealmTable->setDelegate(this);
            m_RealmTable->setDirection(kCUIScrollViewDirectionVertical);
            m_RealmTable->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_RealmTable->setVisible(false);
            m_RealmTable->reloadData();
            addChild(m_RealmTable);
        }
    }
}

void RealmScene::onExit()
{
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    // The flag says a crossing was started, which makes the stored realm data out of date. It is
    // dropped on leaving, and clearing the flag keeps that to one time.
    if (m_Data->getCrossState()) {
        m_Data->releaseRealmData();
        m_Data->setCrossState(false);
    }
    m_StarPlaces.clear();
    m_Stars.clear();
    // Keeps a pending tip, list request or hub change from firing after the screen has left.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& RealmScene::layoutBindings() const
{
    // The keys are the names the layout file uses and need not match the methods: the return
    // handler is bound as onReturnItemPressed.
    static const auto table = engine::LayoutBindings<RealmScene>()
                                  .member("m_TransitButton", &RealmScene::m_TransitButton)
                                  .member("m_TransitButton2", &RealmScene::m_TransitButton2)
                                  .member("m_ReturnMenu", &RealmScene::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &RealmScene::m_ReturnMenuItem)
                                  .member("m_AddAttrBG", &RealmScene::m_AddAttrBG)
                                  .row("m_RealmPoint", &RealmScene::m_RealmPoint, 1)
                                  .member("m_Level", &RealmScene::m_Level)
                                  .member("m_Process", &RealmScene::m_Process)
                                  .row("m_Condition", &RealmScene::m_Condition, 1)
                                  .row("m_Star", &RealmScene::m_Star, 1)
                                  .member("m_ReturnBG", &RealmScene::m_ReturnBG)
                                  .member("m_ContentBG", &RealmScene::m_ContentBG)
                                  .member("m_roleBG", &RealmScene::m_roleBG)
                                  .control("onTransitButtonPressed", &RealmScene::onTransitButtonPressed)
                                  .control("onTransitButton2Pressed", &RealmScene::onTransitButton2Pressed)
                                  .menu("onReturnItemPressed", &RealmScene::onReturnMenuItemPressed);
    return table;
}

RealmLayerLoader* RealmLayerLoader::loader()
{
    return engine::createAutoreleased<RealmLayerLoader>();
}

RealmScene* RealmLayerLoader::load()
{
    return LayoutLoader::load<RealmScene>(loader());
}
