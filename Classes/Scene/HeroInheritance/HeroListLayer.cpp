/*
 * Fills a table with hero rows from the shared inheritance data and turns a touch, or a touch
 * followed by Sure, into a select request to the server. The row the player is working with is
 * held in m_SelectedItem, while the row's own flag says whether it is really marked, so the two
 * are read together. Requests go out under the loading overlay, and either reply handler takes it
 * down before anything else. A successful reply hands over to the inheritance screen, and a
 * refusal drops the held row and refills the table. Widgets are built on entry, not in the
 * constructor, so the widget pointers stay null until then.
 */
#include "Scene/HeroInheritance/HeroListLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInfo.h"
#include "Data/HeroInheritanceData.h"
#include "Data/InheritanceInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/HeroInheritanceItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/ReturnItem.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroInheritService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

// The first order places the whole picker among its siblings. The second orders children inside
// the picker, so the two numbers are never compared with each other.
constexpr int kPickerZOrder = 99;
constexpr int kFrameZOrder = 500;
constexpr float kTableBottomMargin = 90.0f;
constexpr const char* kTitleFont = "Helvatica-Bold";
constexpr float kTitleFontSize = 28.0f;
const engine::Color3B kTitleColor(255, 255, 0);

constexpr const char* kBackground = "Texture/NEW/UI_back_01.png";
constexpr const char* kFrameCorner = "Texture/NEW/UI_0007.png";
constexpr const char* kBottomBar = "Texture/NEW/UI_back_05.png";
constexpr const char* kButtonNormal = "Texture/NEW/button_back_01.png";
constexpr const char* kButtonHighlighted = "Texture/NEW/button_back_01_GL.png";
constexpr const char* kButtonDisabled = "Texture/NEW/button_back_01_AN.png";

engine::Sprite* makeSprite(const char* path, const engine::Point& position)
{
    engine::Sprite* sprite = ToolsUtil::createSpriteFromPath(path);
    sprite->setPosition(position);
    return sprite;
}

// A null cell, a cell without children and a first child of another type all give null, so callers
// need just one check.
HeroInheritanceItem* rowOf(CUITableViewCell* cell)
{
    return cell ? dynamic_cast<HeroInheritanceItem*>(cell->getFirstChild()) : nullptr;
}

} // namespace

HeroListLayer* HeroListLayer::create()
{
    return engine::createAutoreleased<HeroListLayer>();
}

HeroListLayer::HeroListLayer() : m_Data(GameDataManager::shareManager()->getHeroInheritData()) {}

// The giver must be set in the inheritance data before this is called, as its id is read without a
// check. The overlay goes up before the request, so both reply handlers can start by dismissing
// it.
void HeroListLayer::sendSelectRequest(const char* heroId)
{
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroInheritanceRequest(
        this, HeroInheritEnum_HeroInheritRequestType_SELECT, HeroInheritEnum_HeroInheritTyep_LOWE,
        m_Data->giver->heroId.c_str(), heroId, 0);
}

void HeroListLayer::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

unsigned int HeroListLayer::numberOfCellsInTableView(CUITableView*)
{
    const int rows = m_Data->getHeroListSize();
    // The size is signed but the table counts in unsigned, so a negative size has to become 0
    // before the cast: -1 would otherwise turn into 4294967295 rows.
    return rows > 0 ? static_cast<unsigned int>(rows) : 0u;
}

engine::Size HeroListLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* HeroListLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    HeroInfo* hero = m_Data->getHeroAtIndex(static_cast<int>(idx));
    const auto make = [] {
        HeroInheritanceItem* row = HeroInheritanceItemNodeLoader::load();
        if (row) row->setPosition(engine::Point(0, 0));
        return row;
    };
    // The first lambda supplies a new row, the second fills a row with the hero for this index.
    // The flag is read after setItemInfo, so it belongs to the hero now shown. A row that comes up
    // as chosen becomes the held one, which lets Sure work on a choice the player did not touch in
    // this visit.
    return table->dequeueRowCell(make, [this, hero](HeroInheritanceItem* row) {
        row->setItemInfo(hero);
        if (row->getFlag() == HeroInheritanceItem::kChosen) m_SelectedItem = row;
    });
}

void HeroListLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    HeroInheritanceItem* row = rowOf(cell);
    if (!row || !row->getHeroInfo()) return;
    HeroInfo* hero = row->getHeroInfo();
    // This case returns before clearSelection, so a mark on another row stays as it was while the
    // request is under way.
    if (hero->inheritStatus == HeroInheritEnum_HeroInheritStatus_HAD_ACCEPT) {
        sendSelectRequest(hero->heroId.c_str());
        return;
    }
    // The old mark goes before the touched row's flag is read. If the touched row is the one
    // already held, its flag has therefore just become kNotChosen, and the branch below marks it
    // again. The row is held in both branches, even when it ends up unmarked.
    clearSelection();
    m_SelectedItem = row;
    // A touch on the giver's row (or the chosen one) first clears its mark; the next chooses it.
    if (row->getFlag() != HeroInheritanceItem::kNotChosen) {
        row->setSelected(false);
        row->setFlag(HeroInheritanceItem::kNotChosen);
    } else {
        row->setSelected(true);
        row->setFlag(HeroInheritanceItem::kChosen);
    }
}

void HeroListLayer::onSurePressed(engine::Ref*, unsigned int)
{
    // Holding a row is not enough: after Cancel, or after a touch that cleared a mark,
    // m_SelectedItem still points to a row whose flag is kNotChosen. Testing the flag keeps Sure
    // from sending that one.
    if (!m_SelectedItem || m_SelectedItem->getFlag() != HeroInheritanceItem::kChosen) return;
    if (HeroInfo* hero = m_SelectedItem->getHeroInfo()) sendSelectRequest(hero->heroId.c_str());
}

void HeroListLayer::onCancelPressed(engine::Ref*, unsigned int)
{
    clearSelection();
}

void HeroListLayer::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    HeroInheritManager::shareManager()->showInheritanceScene(); // replaces this picker
}

// The checks run from the outside in: the command in the header, then the decoding, then the
// result type. A reply for another command or one that decodes to 0 ends here with just the
// overlay removed, and the marks on the rows stay.
void HeroListLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroInheritService,
                                                                          header)) {
        return;
    }
    if (GameDataManager::shareManager()->decodeHeroInheritanceProtoData(content) == 0) return;
    if (m_Data->resultType != HeroInheritEnum_HeroInheritResultType_Success) {
        PopTipsView::showPopMessage(this, m_Data->reason.c_str());
        // Let go of the row before the table updates, because filling the rows may set
        // m_SelectedItem again from a row flagged as chosen. Clearing it afterwards would lose
        // that choice.
        m_SelectedItem = nullptr;
        // The rows slide in only when first shown.
        if (m_TableView) m_TableView->updateData();
        return;
    }
    HeroInheritManager::shareManager()->showInheritanceScene(); // replaces this picker
}

void HeroListLayer::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // A null or empty text falls through to the time-out text, so the player sees a message either
    // way.
    if (text && *text) {
        showTips(text);
        return;
    }
    showTips(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut").c_str());
}

void HeroListLayer::onEnter()
{
    // Cleared before the table is filled by either branch, since tableCellAtIndex may pick up a
    // chosen row while filling. An existing table also serves as the sign that the widgets are
    // built, so a later entry refreshes the rows and does not add a second set of children.
    m_SelectedItem = nullptr;
    if (m_TableView) {
        m_TableView->updateData();
    } else {
        buildWidgets();
        setZOrder(kPickerZOrder);
        setTouchEnabled(true);
    }
    engine::Layer::onEnter();
}

void HeroListLayer::onExit()
{
    // The connector holds this picker as its delegate, so the link is cut on leaving; a late reply
    // then has no departed picker to reach.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    HeroInheritManager::shareManager()->removeHeroList(this);
    engine::Layer::onExit();
}

void HeroListLayer::buildWidgets()
{
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::Sprite* background = makeSprite(kBackground, engine::Point(window.width / 2, window.height / 2 + 20));
    addChild(background, 0);

    // The table spans the window's width, but its height follows the background image: an image
    // 700 high gives a view of 610.
    m_TableView = CUITableView::create(this, engine::Size(window.width, background->getContentSize().height - kTableBottomMargin));
    if (m_TableView) {
        m_TableView->setDelegate(this);
        m_TableView->setDirection(kCUIScrollViewDirectionVertical);
        m_TableView->setTouchEnabled(true);
        m_TableView->setVerticalShowInAnimation(true);
        m_TableView->enableScrollBar();
        m_TableView->setPosition(engine::Point(10, 165));
        addChild(m_TableView, 0);
        m_TableView->reloadData();
    }

    engine::Sprite* corner = makeSprite(kFrameCorner, engine::Point(480, 720));
    // Anchored at its top right, the corner image ends at (480, 720) and extends left and down
    // from there.
    corner->setAnchorPoint(engine::Point(1, 1));
    addChild(corner, kFrameZOrder);

    engine::MenuItemImage* returnItem = createReturnItem(this, engine::objectSelector(&HeroListLayer::onReturnPressed));
    // Without a return item an empty menu is made, so the positioning and addChild below still
    // have an object to work on.
    m_ReturnMenu = returnItem ? engine::Menu::createWithItems({returnItem}) : engine::Menu::create();
    // Clear of the window frame's right edge.
    m_ReturnMenu->setPosition(engine::Point(445, 664));
    addChild(m_ReturnMenu, kFrameZOrder);

    engine::Sprite* bottomBar = makeSprite(kBottomBar, engine::Point(240, 182));
    // The anchor is the middle of the top edge, so the bar hangs down from y 182, centred on x
    // 240. The two buttons are placed 110 to either side of that centre, at 350 and 130.
    bottomBar->setAnchorPoint(engine::Point(0.5f, 1));
    addChild(bottomBar, 0);

    m_CancelButton = makeButton("CancelTitle", engine::controlSelector(&HeroListLayer::onCancelPressed));
    m_CancelButton->setPosition(engine::Point(350, 120));
    addChild(m_CancelButton, 0);
    m_SureButton = makeButton("SureTitle", engine::controlSelector(&HeroListLayer::onSurePressed));
    m_SureButton->setPosition(engine::Point(130, 120));
    addChild(m_SureButton, 0);
}

engine::ControlButton* HeroListLayer::makeButton(const char* titleKey, engine::ControlSelector handler)
{
    // The title is kept in a local string because the label is created from its character pointer,
    // which must stay valid during that call.
    const std::string title = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(titleKey);
    engine::Label* label = engine::Label::create(title.c_str(), kTitleFont, kTitleFontSize);
    label->setColor(kTitleColor);
    engine::ControlButton* button = engine::ControlButton::create(label, engine::NineSliceSprite::create(kButtonNormal));
    // Each extra state image is set only if its sprite could be made; otherwise the button keeps
    // what it has for that state.
    if (engine::NineSliceSprite* highlighted = engine::NineSliceSprite::create(kButtonHighlighted)) {
        button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    }
    if (engine::NineSliceSprite* disabled = engine::NineSliceSprite::create(kButtonDisabled)) {
        button->setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
    }
    button->setPreferredSize(engine::Size(111, 52));
    button->setTouchPriority(kButtonPriority);
    button->addTargetWithActionForControlEvents(this, handler, engine::kControlEventTouchUpInside);
    return button;
}

// Resets the mark and the flag together, as the row's look and the test in Sure must agree. The
// row itself stays held.
void HeroListLayer::clearSelection()
{
    if (!m_SelectedItem) return;
    m_SelectedItem->setSelected(false);
    m_SelectedItem->setFlag(HeroInheritanceItem::kNotChosen);
}
