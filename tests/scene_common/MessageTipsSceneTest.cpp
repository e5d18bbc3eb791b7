/*
 * Tests the message box that shows a title and a text that can be scrolled. The loader builds the
 * box, updateMessageTips fills in both strings, and show then puts the box on the scene. The text
 * is a single label in the table's one row, so label, row and scroll container have to agree in
 * size. The tests check a text that fits, one that overflows, null arguments and both ways of
 * closing.
 */
#include "CommonDialogsFixture.h"

#include "Scene/Common/MessageTipsScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MessageTipsSceneTest : public commontest::CommonDialogsFixture {
protected:
    static engine::Label* title(MessageTipsScene* box) { return member<engine::Label>(box, "m_TitleName"); }
    // The background whose size and position the table and the label's wrap width are measured
    // against.
    static engine::NineSliceSprite* area(MessageTipsScene* box)
    {
        return member<engine::NineSliceSprite>(box, "m_ContentBG");
    }
    // Forty copies of one sentence, meant to overflow the view. The long-text test checks that it
    // does before it tries to scroll.
    static std::string longText()
    {
        std::string text;
        for (int i = 0; i < 40; ++i) text += "活动期间每日充值即可领取丰厚奖励，奖励将在活动结束后发放。";
        return text;
    }
};

TEST_F(MessageTipsSceneTest, TheTextWrapsInOneLabelInTheOnlyRowOfATableOverTheArea)
{
    MessageTipsScene* box = MessageTipsSceneLoader::load();
    ASSERT_NE(nullptr, box);
    CUITableView* table = box->getTextTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(box, table->getParent());
    EXPECT_EQ(area(box)->getContentSize(), table->getViewSize());
    // The table starts 5 to the right of the area, and the label is 10 narrower than the area. For
    // an area 300 wide, a label that starts at the table's left edge runs from 5 to 295 and leaves
    // 5 free on both sides.
    EXPECT_EQ(engine::Point(area(box)->getPosition().x + 5, area(box)->getPosition().y), table->getPosition());
    EXPECT_EQ(kCUITableViewFillBottomUp, table->getVerticalFillOrder());
    EXPECT_EQ(kCUIScrollViewDirectionVertical, table->getDirection());
    engine::Label* text = box->getTextLabel();
    ASSERT_NE(nullptr, text);
    // The width is fixed for wrapping, while a height of 0 leaves the height to the text. The
    // content height that results decides whether the row fits the view or scrolls.
    EXPECT_EQ(engine::Size(area(box)->getContentSize().width - 10, 0), text->getDimensions());
    EXPECT_EQ(18.0f, text->getFontSize());
    EXPECT_EQ(1u, box->numberOfCellsInTableView(table));

    box->updateMessageTips("", "请确认您的问题已解决。");
    show(box);
    EXPECT_EQ("", title(box)->getString());
    EXPECT_EQ("请确认您的问题已解决。", text->getString());
    // A short text: the row is the label's own size and sits inside the view.
    EXPECT_EQ(text->getContentSize(), box->tableCellSizeForIndex(table, 0));
    EXPECT_LT(text->getContentSize().height, table->getViewSize().height);
    // Once the box is shown, the table has taken the label into a cell, so the label's parent is
    // that cell.
    ASSERT_NE(nullptr, text->getParent());
    EXPECT_NE(nullptr, dynamic_cast<CUITableViewCell*>(text->getParent()));
}

TEST_F(MessageTipsSceneTest, ALongTextIsTallerThanTheViewAndScrollsUp)
{
    MessageTipsScene* box = MessageTipsSceneLoader::load();
    ASSERT_NE(nullptr, box);
    box->updateMessageTips("活动说明", longText().c_str());
    show(box);
    CUITableView* table = box->getTextTable();
    engine::Label* text = box->getTextLabel();
    EXPECT_EQ("活动说明", title(box)->getString());
    EXPECT_GT(text->getContentSize().height, table->getViewSize().height);
    // Wrapping is checked line by line on the layout: no line may exceed the width given to the
    // label.
    for (const auto& line : text->getLayout().getLines()) EXPECT_LE(line.width, text->getDimensions().width);
    // The one row is all the container holds, so it is as tall as the label. What can be scrolled
    // is that height less the height of the view.
    EXPECT_EQ(text->getContentSize().height, table->getContainer()->getContentSize().height);

    const engine::Point before = table->getContentOffset();
    const engine::Point from = centreOf(table);
    // A drag of 120 towards larger y has to raise the offset. The check asks for more than before
    // and not for exactly 120, because ten frames of scrolling follow the release.
    testsupport::TouchInjector::pressMoveRelease(from, engine::Point(from.x, from.y + 120));
    m_engine.stepFrames(10);
    EXPECT_GT(table->getContentOffset().y, before.y);
}

TEST_F(MessageTipsSceneTest, AMissingTextOrTitleChangesNothing)
{
    MessageTipsScene* box = MessageTipsSceneLoader::load();
    ASSERT_NE(nullptr, box);
    // The title the loaded box starts with is the baseline. A null in either argument must hold
    // back both strings: the title given with a null text is not taken, nor is the text given with
    // a null title.
    const std::string layoutTitle = title(box)->getString();
    box->updateMessageTips("规则", nullptr);
    box->updateMessageTips(nullptr, "正文");
    EXPECT_EQ(layoutTitle, title(box)->getString());
    EXPECT_EQ("", box->getTextLabel()->getString());
}

TEST_F(MessageTipsSceneTest, ConfirmAndCloseBothRemoveTheBox)
{
    // Both passes load a box of their own, since the tap removes it: the first uses the confirm
    // button, the second the item of the close menu.
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        MessageTipsScene* box = MessageTipsSceneLoader::load();
        ASSERT_NE(nullptr, box);
        box->updateMessageTips("规则", "正文");
        show(box);
        auto* sure = member<engine::ControlButton>(box, "m_OnSureButton");
        auto* menu = member<engine::Menu>(box, "m_OnCloseMenu");
        engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
        EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(sure));
        EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(menu));
        // The table is lifted above the box like the two controls, as it takes touches of its own
        // for scrolling.
        EXPECT_EQ(box->getTouchPriority() - 1, dispatcher.getPriority(box->getTextTable()));
        tap(confirm ? static_cast<engine::Node*>(sure) : static_cast<engine::Node*>(menu->getFirstChild()));
        EXPECT_EQ(nullptr, box->getParent());
        EXPECT_EQ(0, openPopUps());
        m_engine.stepFrame();
    }
}

} // namespace
