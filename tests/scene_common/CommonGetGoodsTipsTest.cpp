/*
 * Checks the pop-up that lists received goods: its titles, its rows, the room extra titles take
 * from the list, its part in the first-level guide and its two ways to close. A box is loaded from
 * its layout, given titles and goods, and then built by showGetGoodsTips, which fixes the list's
 * size and place, so titles have to come before it. The guide cases work through the shared player
 * record and through the gift screen pointer held by the gift data manager.
 */
#include "CommonDialogsFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Data/GiftDataManager.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/Common/CommonGetGoodsTipsItem.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"
#include "Scene/UI/CUIScrollBar.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The gift screen as the gift holder knows it: it counts the requests to look at the guide again.
class GiftScreen : public PlayerGuideDelegate {
public:
    void checkPlayerGuideInTheFuture() override { ++checks; }
    int checks = 0;
};

class CommonGetGoodsTipsTest : public commontest::CommonDialogsFixture {
protected:
    // The gift data manager outlives the test while a GiftScreen is local to it, so the pointer is
    // cleared here even when an assertion ends the test early.
    ~CommonGetGoodsTipsTest() override { GameDataManager::shareManager()->getGiftDataManager()->setGiftScene(nullptr); }

    static CommonGetGoodsTips* loaded()
    {
        CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
        // An expectation and not an assertion, because a function that returns a value cannot use
        // ASSERT. Callers check for null themselves.
        EXPECT_NE(nullptr, box);
        return box;
    }
    static engine::Label* label(engine::Ref* screen, const char* name) { return member<engine::Label>(screen, name); }
    static engine::ColorLayer* area(CommonGetGoodsTips* box) { return member<engine::ColorLayer>(box, "m_ContentBG"); }
    static engine::NineSliceSprite* frame(CommonGetGoodsTips* box)
    {
        return member<engine::NineSliceSprite>(box, "m_Content");
    }
    static engine::ControlButton* sure(CommonGetGoodsTips* box) { return member<engine::ControlButton>(box, "m_OnSureButton"); }
    static unsigned int rows(CommonGetGoodsTips* box)
    {
        // The box is the data source of its own table, which exists only after showGetGoodsTips.
        return box->numberOfCellsInTableView(box->getGoodsTable());
    }
    static CommonGetGoodsTipsItem* row(CommonGetGoodsTips* box, unsigned int idx)
    {
        // Gives nullptr both for a missing cell and for a cell whose first child is something
        // else.
        CUITableViewCell* cell = box->getGoodsTable()->cellAtIndex(idx);
        return cell ? dynamic_cast<CommonGetGoodsTipsItem*>(cell->getFirstChild()) : nullptr;
    }
};

TEST_F(CommonGetGoodsTipsTest, WithoutGoodsTheBoxShowsItsTitlesAndButtonsOverAnEmptyList)
{
    CommonGetGoodsTips* box = loaded();
    ASSERT_NE(nullptr, box);
    // Kept from the layout, to show later that building the box without a title of its own leaves
    // this text alone.
    const std::string title = label(box, "m_Title")->getString();
    EXPECT_FALSE(title.empty());
    EXPECT_EQ("", label(box, "m_Title2")->getString());
    EXPECT_EQ("", label(box, "m_Title3")->getString());
    box->showGetGoodsTips();
    show(box);
    ASSERT_NE(nullptr, box->getGoodsTable());
    EXPECT_EQ(0u, rows(box));
    EXPECT_EQ(title, label(box, "m_Title")->getString());
    EXPECT_EQ(box, box->getGoodsTable()->getParent());
    // The list covers the content area exactly but is a child of the box, so it has to copy the
    // area's size and position.
    EXPECT_EQ(area(box)->getContentSize(), box->getGoodsTable()->getViewSize());
    EXPECT_EQ(area(box)->getPosition(), box->getGoodsTable()->getPosition());
    EXPECT_EQ(kCUIScrollViewDirectionVertical, box->getGoodsTable()->getDirection());
    ASSERT_NE(nullptr, box->getGoodsTable()->getScrollBar());

    // The box turns its touches on only in the next frame, so the priorities are read after it.
    // The controls sit one below the box's own value.
    m_engine.stepFrame();
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int lifted = box->getTouchPriority() - 1;
    EXPECT_EQ(lifted, dispatcher.getPriority(sure(box)));
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::Menu>(box, "m_CloseMenu")));
    EXPECT_EQ(lifted, dispatcher.getPriority(box->getGoodsTable()));
}

TEST_F(CommonGetGoodsTipsTest, RowsShowTheGoodsInOrderAndASecondShowBuildsNothingMore)
{
    CommonGetGoodsTips* box = loaded();
    ASSERT_NE(nullptr, box);
    box->addGoods("强化装备所需", "强化石", 1001, 12);
    box->addGoods("", "铜钱", 1002, 250000);
    box->showGetGoodsTips();
    CUITableView* table = box->getGoodsTable();
    // Added once the list exists. The second show must keep the same table and not put another
    // over it.
    box->addGoods("", "不会显示", 1003, 1);
    box->showGetGoodsTips();
    EXPECT_EQ(table, box->getGoodsTable());
    int tables = 0;
    // Each comparison adds 1 for a table and 0 for another child, so a second table would make the
    // sum 2.
    for (engine::Node* child : box->getChildren()) tables += dynamic_cast<CUITableView*>(child) != nullptr;
    EXPECT_EQ(1, tables);
    show(box);

    EXPECT_EQ(engine::Size(330, 105), box->tableCellSizeForIndex(table, 0));
    CommonGetGoodsTipsItem* first = row(box, 0);
    CommonGetGoodsTipsItem* second = row(box, 1);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("强化石", label(first, "m_Name")->getString());
    EXPECT_EQ("12", label(first, "m_Count")->getString());
    EXPECT_EQ("强化装备所需", label(first, "m_Desc")->getString());
    EXPECT_EQ("铜钱", label(second, "m_Name")->getString());
    // Large counts go through the unit conversion, while 12 stays as it is. The next check makes
    // sure the conversion really changed the text.
    EXPECT_EQ(ToolsUtil::convertNumberToUnit(250000), label(second, "m_Count")->getString());
    EXPECT_NE("250000", label(second, "m_Count")->getString());
    EXPECT_EQ("", label(second, "m_Desc")->getString());
}

TEST_F(CommonGetGoodsTipsTest, ExtraTitlesShortenTheListAreaAndTheThirdMovesItUp)
{
    struct TitleCase {
        const char* title2;
        const char* title3;
        // How much height the area and its frame lose, and how far both move up.
        float shorter;
        float higher;
    };
    // Each filled extra title takes 20 from the height, and the third also moves the area up by
    // 20. Both together give 40 and 20, the third alone 20 and 20, and an empty title costs
    // nothing.
    for (const TitleCase& test : {TitleCase{"", "", 0, 0}, TitleCase{"第二行", "", 20, 0}, TitleCase{"第二行", "第三行", 40, 20},
                                  TitleCase{"", "第三行", 20, 20}}) {
        SCOPED_TRACE(std::string(test.title2) + "|" + test.title3);
        CommonGetGoodsTips* box = loaded();
        ASSERT_NE(nullptr, box);
        // Measured on a fresh box before its titles are set, so the changes of one case do not add
        // to the next.
        const engine::Size areaSize = area(box)->getContentSize();
        const engine::Point areaPlace = area(box)->getPosition();
        const engine::Size frameSize = frame(box)->getContentSize();
        const engine::Point framePlace = frame(box)->getPosition();
        const std::string title = label(box, "m_Title")->getString();

        // The empty first title keeps the layout's text, as the next check shows. Only a filled
        // one replaces it, as at the end of the test.
        box->setTile("", test.title2, test.title3);
        EXPECT_EQ(title, label(box, "m_Title")->getString());
        EXPECT_EQ(test.title2, label(box, "m_Title2")->getString());
        EXPECT_EQ(test.title3, label(box, "m_Title3")->getString());
        EXPECT_EQ(engine::Size(areaSize.width, areaSize.height - test.shorter), area(box)->getContentSize());
        EXPECT_EQ(engine::Size(frameSize.width, frameSize.height - test.shorter), frame(box)->getContentSize());
        EXPECT_EQ(engine::Point(areaPlace.x, areaPlace.y + test.higher), area(box)->getPosition());
        EXPECT_EQ(engine::Point(framePlace.x, framePlace.y + test.higher), frame(box)->getPosition());

        // The list takes the area as it is when it is built.
        box->showGetGoodsTips();
        EXPECT_EQ(area(box)->getContentSize(), box->getGoodsTable()->getViewSize());
        EXPECT_EQ(area(box)->getPosition(), box->getGoodsTable()->getPosition());
    }
    CommonGetGoodsTips* box = loaded();
    box->setTile("首充奖励", "", "");
    EXPECT_EQ("首充奖励", label(box, "m_Title")->getString());
}

TEST_F(CommonGetGoodsTipsTest, TheFirstLevelGuidePointsAtTheConfirmButtonOnlyAroundStepForty)
{
    struct GuideCase {
        int type;
        int step;
        bool pointer;
        int stepAfter;
    };
    // Guide type 0 gets the pointer at steps 39 and 40, and 39 moves on to 40. Steps 41 and 12 are
    // left alone, and so is type 3 even at step 39.
    for (const GuideCase& test : {GuideCase{0, 39, true, 40}, GuideCase{0, 40, true, 40}, GuideCase{0, 41, false, 41},
                                  GuideCase{0, 12, false, 12}, GuideCase{3, 39, false, 39}}) {
        SCOPED_TRACE(std::to_string(test.type) + "/" + std::to_string(test.step));
        // Clears the box and the pointer of the case before, since a pointer left open would be
        // taken for this one's.
        navigator()->removeAllSubLayer();
        m_engine.stepFrame();
        setGuide(test.type, test.step);
        CommonGetGoodsTips* box = loaded();
        ASSERT_NE(nullptr, box);
        box->showGetGoodsTips();
        // Added with no frame stepped in between, so the state before the guide check can still be
        // seen.
        navigator()->addSubLayer(box);
        // Touches stay off until the check on the next frame.
        EXPECT_FALSE(box->isTouchEnabled());
        EXPECT_EQ(nullptr, guidePointer());
        m_engine.stepFrame();
        EXPECT_TRUE(box->isTouchEnabled());
        EXPECT_EQ(test.pointer, guidePointer() != nullptr);
        EXPECT_EQ(test.stepAfter, player()->guideStep);
    }
}

TEST_F(CommonGetGoodsTipsTest, ConfirmInTheFirstLevelGuideAsksTheGiftScreenAgainAndBothButtonsClose)
{
    GiftScreen gifts;
    GameDataManager::shareManager()->getGiftDataManager()->setGiftScene(&gifts);
    // Confirm closes the box under both guide types but calls the gift screen only under type 0,
    // which makes one call after two rounds. Step 12 keeps the guide's pointer away.
    for (int guideType : {0, 4}) {
        SCOPED_TRACE(guideType);
        setGuide(guideType, 12);
        CommonGetGoodsTips* box = loaded();
        ASSERT_NE(nullptr, box);
        box->showGetGoodsTips();
        show(box);
        tap(sure(box));
        EXPECT_EQ(nullptr, box->getParent());
        m_engine.stepFrame();
        EXPECT_EQ(0, openPopUps());
    }
    EXPECT_EQ(1, gifts.checks);

    // Without a gift screen the request goes nowhere.
    GameDataManager::shareManager()->getGiftDataManager()->setGiftScene(nullptr);
    setGuide(0, 12);
    CommonGetGoodsTips* box = loaded();
    // Shown without showGetGoodsTips, so the box has no list. Its buttons must work all the same.
    show(box);
    tap(sure(box));
    m_engine.stepFrame();
    EXPECT_EQ(0, openPopUps());

    box = loaded();
    show(box);
    // The close button is the first child of its menu, and it closes the box just as confirm does.
    tap(static_cast<engine::Node*>(member<engine::Menu>(box, "m_CloseMenu")->getFirstChild()));
    EXPECT_EQ(nullptr, box->getParent());
    m_engine.stepFrame();
    EXPECT_EQ(0, openPopUps());
}

} // namespace
