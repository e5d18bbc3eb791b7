/*
 * Draws a strip with a background and a horizontal table of two building tabs, and asks for a
 * building's upgrade page when its tab is tapped. The header is the table's data source and
 * delegate, so the table calls back into it for the cell count, size, content and taps. Which tab
 * looks selected is worked out from the clique data's last request type whenever a cell is built,
 * so a change shows only after reloadTabs. Replies go to the delegate given at creation, not to
 * the header.
 */
#include "Scene/Clique/BuildingHeader.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "CliqueService.pb.h"

namespace {

const engine::Size kHeaderSize(430.0f, 150.0f);
const engine::Size kBackgroundSize(480.0f, 150.0f);
const engine::Point kBackgroundPosition(0.0f, -10.0f);
const engine::Size kTabSize(100.0f, 100.0f);
constexpr float kTableRaise = 10.0f;
constexpr const char* kBackground = "Texture/NEW/UI_back_02.jpg";
// The row is the tab's index; the first column is its normal picture and the second its selected
// one.
constexpr const char* kTabPictures[BuildingHeader::kTabCount][2] = {
    {"Texture/NEW/button_icon_DaDian.png", "Texture/NEW/button_icon_DaDian_GL.png"},
    {"Texture/NEW/button_icon_XianLingGe.png", "Texture/NEW/button_icon_XianLingGe_GL.png"},
};

// The tab of the building the last upgrade reply describes: 0 the hall, 1 the pavilion, else -1.
int selectedTab()
{
    // Opening a building's page and upgrading that building lead to the same tab, so the mark
    // stays put after an upgrade.
    switch (GameDataManager::shareManager()->getCliqueDataManager()->lastRequestType) {
    case CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX:
    case CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE: return 0;
    case CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX:
    case CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION: return 1;
    default: return -1;
    }
}

} // namespace

BuildingHeader* BuildingHeader::create(HttpDelegate* delegate)
{
    return engine::createAutoreleased<BuildingHeader>(delegate);
}

bool BuildingHeader::init(HttpDelegate* delegate)
{
    if (!engine::Layer::init()) return false;
    // Held only to be passed on as the receiver of the upgrade request.
    m_Delegate = delegate;
    setContentSize(kHeaderSize);
    m_Background = engine::NineSliceSprite::create(kBackground);
    if (m_Background) {
        m_Background->setContentSize(kBackgroundSize);
        m_Background->setAnchorPoint(engine::Point(0.0f, 0.0f));
        m_Background->setPosition(kBackgroundPosition);
        addChild(m_Background);
    }
    if (m_TableView) return true;
    m_TableView = CUITableView::create(this, kHeaderSize);
    // A table that cannot be made is not treated as a failure: the header still comes up with its
    // background, and reloadTabs then does nothing.
    if (!m_TableView) return true;
    m_TableView->setDelegate(this);
    m_TableView->setDirection(kCUIScrollViewDirectionHorizontal);
    m_TableView->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The raise cancels the background's downward shift: -10 plus 10 puts the table at y 0.
    m_TableView->setPosition(engine::Point(kBackgroundPosition.x, kBackgroundPosition.y + kTableRaise));
    addChild(m_TableView);
    m_TableView->reloadData();
    return true;
}

engine::MenuItemImage* BuildingHeader::createMenuItem(int index)
{
    // Keeps the index inside kTabPictures, which has kTabCount rows.
    if (index < 0 || index >= kTabCount) return nullptr;
    return engine::MenuItemImage::create(kTabPictures[index][0], kTabPictures[index][1]);
}

void BuildingHeader::reloadTabs()
{
    if (m_TableView) m_TableView->reloadData();
}

unsigned int BuildingHeader::numberOfCellsInTableView(CUITableView*)
{
    return kTabCount;
}

engine::Size BuildingHeader::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kTabSize;
}

CUITableViewCell* BuildingHeader::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (!cell) return nullptr;
    const int index = static_cast<int>(idx);
    if (engine::MenuItemImage* tab = createMenuItem(index)) {
        // Besides changing the picture, this sets the state that tableCellTouched reads to ignore
        // a tap on the current tab.
        if (index == selectedTab()) tab->selected();
        tab->setAnchorPoint(engine::Point(0.0f, 0.0f));
        // The tab has to be the cell's first child, because tableCellTouched fetches it from
        // there.
        cell->addChild(tab);
    }
    return cell;
}

void BuildingHeader::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!cell) return;
    auto* tab = dynamic_cast<engine::MenuItemImage*>(cell->getFirstChild());
    // A cell without a tab gives null from the cast and is ignored, as is the tab already
    // selected, so neither sends a request.
    if (!tab || tab->isSelected()) return;
    // With two tabs, any index other than 0 is the pavilion; a third tab would need its own case
    // here and in selectedTab.
    const auto type = cell->getIdx() == 0 ? CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX
                                          : CliqueEnum_CliqueRequestType_UPGRADE_SOUL_PAVILION_INDEX;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendCliqueUpgradeRequest(m_Delegate, type);
}
