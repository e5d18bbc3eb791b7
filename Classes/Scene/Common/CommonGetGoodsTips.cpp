/*
 * Shows received goods as rows in a scrolling table under up to three titles. addGoods collects
 * entries in m_goodsList, setTile fills the titles and resizes the list area, and showGetGoodsTips
 * builds the table over that area as it stands then, with this box supplying the rows. On entry,
 * touches are held back until the guide check has run. Both closing handlers go through the
 * navigator, and leaving the stage releases the goods.
 */
#include "Scene/Common/CommonGetGoodsTips.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Common/CommonGetGoodsTipsItem.h"
#include "Scene/Common/CommonGoods.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

namespace {

// The first-level guide.
constexpr int kFirstLevelGuide = 0;
// Height given up for one extra title. A list area 300 high at y 100 becomes 280 high with a
// second title; with a third as well it is 260 high at y 120.
constexpr float kTitleLine = 20.0f;
const engine::Size kRowSize(330, 105);

// Keeps the width and takes a title line off the height.
void shortenByTitleLine(engine::Node* node)
{
    if (!node) return;
    const engine::Size& size = node->getContentSize();
    node->setContentSize(engine::Size(size.width, size.height - kTitleLine));
}

void moveUpByTitleLine(engine::Node* node)
{
    if (!node) return;
    const engine::Point& position = node->getPosition();
    node->setPosition(engine::Point(position.x, position.y + kTitleLine));
}

UserInfo* player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

} // namespace

CommonGetGoodsTips* CommonGetGoodsTips::create()
{
    return engine::createAutoreleased<CommonGetGoodsTips>();
}

void CommonGetGoodsTips::addGoods(std::string description, std::string name, int imageId, int count)
{
    if (!m_goodsList) m_goodsList = engine::Array::create();
    // An entry that could not be made is skipped, so there can be fewer rows than calls.
    if (CommonGoods* goods = CommonGoods::create(std::move(description), std::move(name), imageId, count)) {
        m_goodsList->addObject(goods);
    }
}

// Works on the current sizes, so the cuts add up from call to call: giving a second title twice
// takes 40 points. The areas change even when the title's label is missing from the layout.
void CommonGetGoodsTips::setTile(std::string title, std::string title2, std::string title3)
{
    if (!title.empty() && m_Titles[0]) m_Titles[0]->setString(title.c_str());
    if (!title2.empty()) {
        if (m_Titles[1]) m_Titles[1]->setString(title2.c_str());
        shortenByTitleLine(m_ContentBG);
        shortenByTitleLine(m_Content);
    }
    if (!title3.empty()) {
        if (m_Titles[2]) m_Titles[2]->setString(title3.c_str());
        for (engine::Node* area : {static_cast<engine::Node*>(m_ContentBG), static_cast<engine::Node*>(m_Content)}) {
            shortenByTitleLine(area);
            moveUpByTitleLine(area);
        }
    }
}

void CommonGetGoodsTips::showGetGoodsTips()
{
    // Builds only once, and not at all without an area to copy. Size, anchor and position are
    // taken here, so later title changes do not reach the table.
    if (m_goodsTable || !m_ContentBG) return;
    const engine::Size& area = m_ContentBG->getContentSize();
    m_goodsTable = CUITableView::create(this, area);
    m_goodsTable->setContentSize(area);
    m_goodsTable->setAnchorPoint(m_ContentBG->getAnchorPoint());
    m_goodsTable->setPosition(m_ContentBG->getPosition());
    m_goodsTable->setDirection(kCUIScrollViewDirectionVertical);
    m_goodsTable->setDelegate(this);
    addChild(m_goodsTable);
    m_goodsTable->enableScrollBar();
    m_goodsTable->reloadData();
}

void CommonGetGoodsTips::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CommonGetGoodsTips::onSureButton(engine::Ref*, unsigned int)
{
    // The gift manager's guide check runs before the box is removed, and only during the
    // first-level guide; the close item skips it.
    if (player()->guideType == kFirstLevelGuide) {
        GameDataManager::shareManager()->getGiftDataManager()->GiftSceneCheckPlayerGuide();
    }
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void CommonGetGoodsTips::checkPlayerGuideInTheFuture()
{
    // checkPlayerGuide turns touches back on, so the two must stay paired; without the scheduled
    // call the box would stay deaf to touches.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&CommonGetGoodsTips::checkPlayerGuide), 0.0f);
}

void CommonGetGoodsTips::checkPlayerGuide(float)
{
    if (player()->guideType == kFirstLevelGuide) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    // Outside the condition, so touches return whether or not the guide is running.
    setTouchEnabled(true);
}

bool CommonGetGoodsTips::checkPlayerGuideStep(int step)
{
    if (step != kGuideStep) return false;
    PlayerGuideManager::shareManage()->newShowActionGuide(m_OnSureButton, false);
    return true;
}

CUITableViewCell* CommonGetGoodsTips::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // The loader supplies the row and the lambda fills it with the entry at idx. The bounds check
    // covers a list that is gone, as after onExit, or shorter than idx.
    return table->dequeueRowCell(CommonGetGoodsTipsItemLoader::load, [this, idx](CommonGetGoodsTipsItem* row) {
        if (m_goodsList && idx < m_goodsList->count()) {
            row->updateMessage(static_cast<CommonGoods*>(m_goodsList->objectAtIndex(idx)));
        }
    });
}

unsigned int CommonGetGoodsTips::numberOfCellsInTableView(CUITableView*)
{
    return m_goodsList ? static_cast<unsigned int>(m_goodsList->count()) : 0;
}

engine::Size CommonGetGoodsTips::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kRowSize;
}

void CommonGetGoodsTips::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void CommonGetGoodsTips::scrollViewDidScroll(CUIScrollView*) {}

void CommonGetGoodsTips::scrollViewDidZoom(CUIScrollView*) {}

void CommonGetGoodsTips::onEnter()
{
    checkPlayerGuideInTheFuture();
    SubLayer::onEnter();
}

void CommonGetGoodsTips::onExit()
{
    SubLayer::onExit();
    // The list holds the only references to its goods.
    m_goodsList = nullptr;
}

void CommonGetGoodsTips::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the box's own number, so a box at -10 puts its controls at -11. The table is
    // null until showGetGoodsTips has built it.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
    if (m_goodsTable) dispatcher.setPriority(priority, m_goodsTable);
}

const engine::LayoutBindingTable& CommonGetGoodsTips::layoutBindings() const
{
    // Built on the first call and shared by later boxes, which works because it holds member
    // pointers, not objects. The three title names land in slots 0 to 2 of one array.
    static const auto table = engine::LayoutBindings<CommonGetGoodsTips>()
                                  .member("m_Title", &CommonGetGoodsTips::m_Titles, 0)
                                  .member("m_Title2", &CommonGetGoodsTips::m_Titles, 1)
                                  .member("m_Title3", &CommonGetGoodsTips::m_Titles, 2)
                                  .member("m_ContentBG", &CommonGetGoodsTips::m_ContentBG)
                                  .member("m_CloseMenu", &CommonGetGoodsTips::m_CloseMenu)
                                  .member("m_Content", &CommonGetGoodsTips::m_Content)
                                  .member("m_OnSureButton", &CommonGetGoodsTips::m_OnSureButton)
                                  .menu("onCloseMenu", &CommonGetGoodsTips::onCloseMenu)
                                  .control("onSureButton", &CommonGetGoodsTips::onSureButton);
    return table;
}

void CommonGetGoodsTips::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Starts at 1: the main title keeps the text from the layout file, which remains when setTile
    // gets an empty first title.
    for (std::size_t line = 1; line < m_Titles.size(); ++line) {
        if (m_Titles[line]) m_Titles[line]->setString("");
    }
}

CommonGetGoodsTipsLoader* CommonGetGoodsTipsLoader::loader()
{
    return engine::createAutoreleased<CommonGetGoodsTipsLoader>();
}

CommonGetGoodsTips* CommonGetGoodsTipsLoader::load()
{
    return LayoutLoader::load<CommonGetGoodsTips>(loader());
}
