/*
 * Shows a title and a text in a box whose text can scroll. Once the layout is read, onNodeLoaded
 * builds a table over the content background and one label wrapped to its width. The table then
 * calls back into this class, which reports a single row as large as the label and puts the label
 * into the cell. updateMessageTips therefore has to run after loading, and it changes the label
 * before it refreshes the table.
 */
#include "Scene/Common/MessageTipsScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

namespace {

constexpr float kTableShiftRight = 5.0f;
// Taken off the wrapping width once: a 300 wide background wraps the text at 290.
constexpr float kTextInset = 10.0f;

} // namespace

MessageTipsScene* MessageTipsScene::create()
{
    return engine::createAutoreleased<MessageTipsScene>();
}

// A null title or text leaves both labels as they were, so the box never shows a new title over an
// old text.
void MessageTipsScene::updateMessageTips(const char* title, const char* text)
{
    if (title && text) {
        if (m_textLabel) m_textLabel->setString(text);
        if (m_TitleName) m_TitleName->setString(title);
    }
    // Comes after the new text is set, because the row's height is read from the label's content
    // size.
    if (m_textTable) m_textTable->updateData();
}

void MessageTipsScene::onSureButton(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void MessageTipsScene::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

CUITableViewCell* MessageTipsScene::tableCellAtIndex(CUITableView* table, unsigned int)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    if (m_textLabel) {
        // The one label moves to whichever cell shows the row.
        m_textLabel->removeFromParent();
        cell->addChild(m_textLabel);
    }
    return cell;
}

unsigned int MessageTipsScene::numberOfCellsInTableView(CUITableView*)
{
    return 1;
}

engine::Size MessageTipsScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    // Without a label, before loading is done or after onExit, the row has an empty size.
    return m_textLabel ? m_textLabel->getContentSize() : engine::Size();
}

void MessageTipsScene::tableCellTouched(CUITableView*, CUITableViewCell*) {}

void MessageTipsScene::scrollViewDidScroll(CUIScrollView*) {}

void MessageTipsScene::scrollViewDidZoom(CUIScrollView*) {}

void MessageTipsScene::onExit()
{
    engine::log("[MessageTipsScene] onExit");
    // Gives up this class's hold on the label before the base class leaves the stage. The table
    // callbacks test for null, so a later call still gets a cell, just without text.
    m_textLabel = nullptr;
    SubLayer::onExit();
}

void MessageTipsScene::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_OnSureButton) dispatcher.setPriority(priority, m_OnSureButton);
    if (m_OnCloseMenu) dispatcher.setPriority(priority, m_OnCloseMenu);
    // The table is lowered together with the buttons, since it needs touches of its own to scroll.
    if (m_textTable) dispatcher.setPriority(priority, m_textTable);
}

const engine::LayoutBindingTable& MessageTipsScene::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<MessageTipsScene>()
                                  .member("m_TitleName", &MessageTipsScene::m_TitleName)
                                  .member("m_OnCloseMenu", &MessageTipsScene::m_OnCloseMenu)
                                  .member("m_ContentBG", &MessageTipsScene::m_ContentBG)
                                  .member("m_OnSureButton", &MessageTipsScene::m_OnSureButton)
                                  .control("onSureButton", &MessageTipsScene::onSureButton)
                                  .menu("onCloseMenu", &MessageTipsScene::onCloseMenu);
    return table;
}

void MessageTipsScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Without the background there is no area to fill, so neither table nor label is made, and the
    // other methods skip them by their null tests.
    if (!m_ContentBG) return;
    const engine::Size& area = m_ContentBG->getContentSize();
    if (!m_textTable) {
        m_textTable = CUITableView::create(this, area);
        m_textTable->setContentSize(area);
        m_textTable->setAnchorPoint(m_ContentBG->getAnchorPoint());
        const engine::Point& place = m_ContentBG->getPosition();
        // Takes over the background's anchor and position, moved 5 to the right, so the table
        // covers the background wherever the layout puts it.
        m_textTable->setPosition(engine::Point(place.x + kTableShiftRight, place.y));
        m_textTable->setDelegate(this);
        m_textTable->setDirection(kCUIScrollViewDirectionVertical);
        m_textTable->setVerticalFillOrder(kCUITableViewFillBottomUp);
        addChild(m_textTable);
    }
    // Not added to any parent here; tableCellAtIndex does that when the table asks for the row.
    m_textLabel = engine::Label::create("", "helvetica", 18);
    m_textLabel->setAnchorPoint(engine::Point(0, 0));
    m_textLabel->setHorizontalAlignment(engine::TextAlignment::Left);
    // The width is fixed and the height is left at 0 for the text to decide, which lets a long
    // text make the row taller than the table and so scroll.
    m_textLabel->setDimensions(engine::Size(area.width - kTextInset, 0));
}

MessageTipsSceneLoader* MessageTipsSceneLoader::loader()
{
    return engine::createAutoreleased<MessageTipsSceneLoader>();
}

MessageTipsScene* MessageTipsSceneLoader::load()
{
    return LayoutLoader::load<MessageTipsScene>(loader());
}
