/*
 * Checks the list from which the player picks the source or the target item of an inheritance. The
 * side, set before the layer is shown, decides which list further pages ask for and what
 * confirming sends. A touch becomes an index into the shared equipment data, and that index, not
 * the mark on a row, is what confirming uses. On the target side the requests also name the source
 * item, so those tests write its id into the shared data before they page or confirm.
 */
#include "scene_equipment/EquipmentScreenFixture.h"

#include "Scene/Equipment/EquipmentInheriteLayer.h"
#include "Scene/Equipment/EquipmentSelectLayer.h"
#include "Scene/Equipment/EquipmentSelectListItem.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include <gtest/gtest.h>

namespace {
namespace equipmentselectlayertest {

using equipmenttest::ids;
using equipmenttest::inheriteReply;
using equipmenttest::listPage;

// The list type that belongs to the source side; opening pages and page requests of that side both
// carry it, as kTargets does for the target side.
constexpr auto kSources = EquipmentEnum_EquipmentListType_INHERITE_SOURCE;
constexpr auto kTargets = EquipmentEnum_EquipmentListType_INHERITE_TARGET;

class EquipmentSelectLayerTest : public EquipmentScreenFixture {
protected:
    // The pick list of the side over the page, as the inheritance screen shows it.
    EquipmentSelectLayer* openPick(const EquipmentResponse& page, EquipmentSelectLayer::PickSide side)
    {
        EquipmentSelectLayer* shownPick = openWith<EquipmentSelectLayer>(page, [side] {
            EquipmentSelectLayer* pick = EquipmentSelectLayerLoader::load();
            // The assertion leaves only this lambda. Nothing is shown then, and openWith gives
            // null once its wait has failed.
            ASSERT_NE(nullptr, pick);
            // Set ahead of the show call, so that the layer knows its side when it enters.
            pick->setPickSide(side);
            ScenesManager::shareManage()->showEquipmentInheriteSelectLayer(pick);
        });
        if (shownPick) awaitRows(shownPick->getList());
        return shownPick;
    }
    EquipmentSelectLayer* openSources(int items)
    {
        return openPick(listPage(1, kSources, ids(0, items)), EquipmentSelectLayer::kSourceSide);
    }

    static EquipmentSelectListItem* row(EquipmentSelectLayer* pick, unsigned int index)
    {
        return rowOf<EquipmentSelectListItem>(pick->getList(), index);
    }
    static std::vector<unsigned int> markedRows(EquipmentSelectLayer* pick)
    {
        std::vector<unsigned int> marked;
        for (unsigned int i = 0; i < static_cast<unsigned int>(data().getEquipmentListSize()); ++i) {
            // A row without a cell on screen counts as unmarked, so an empty result does not prove
            // that nothing is chosen; getChosenIndex tells that.
            if (EquipmentSelectListItem* shownRow = row(pick, i); shownRow && shownRow->isSelected())
                marked.push_back(i);
        }
        return marked;
    }
    static engine::Texture2D* backgroundOf(EquipmentSelectListItem* item)
    {
        // Backgrounds are told apart by their texture. A sprite without a frame gives null, which
        // the caller has to rule out before comparing.
        engine::SpriteFrame* frame = member<engine::NineSliceSprite>(item, "m_ContentBGFrame")->getSpriteFrame();
        return frame ? frame->getTexture() : nullptr;
    }
};

TEST_F(EquipmentSelectLayerTest, RowsShowTheEntriesUnmarkedWithTheReturnAboveTheList)
{
    EquipmentResponse page = listPage(1, kSources, ids(0, 2));
    // Only the second entry gets a wearer, so the first shows that the wearer's title is hidden
    // without one.
    page.mutable_equipmentbuf(1)->set_wearername("Hero");
    page.mutable_equipmentbuf(1)->set_spelldefense(7);
    EquipmentSelectLayer* pick = openPick(page, EquipmentSelectLayer::kSourceSide);
    ASSERT_NE(nullptr, pick);
    EXPECT_EQ(99, pick->getZOrder());
    EXPECT_EQ(10, member<engine::Node>(pick, "m_ReturnMenu")->getZOrder());
    EXPECT_EQ(9, member<engine::Node>(pick, "m_RightUp")->getZOrder());
    EXPECT_EQ(engine::Size(456, 100), pick->tableCellSizeForIndex(pick->getList(), 0));
    EquipmentSelectListItem* worn = row(pick, 1);
    ASSERT_NE(nullptr, worn);
    EXPECT_EQ("name id1", labelText(worn, "m_Name"));
    EXPECT_EQ("Hero", labelText(worn, "m_WearerName"));
    EXPECT_TRUE(shown(worn, "m_WearerTitle"));
    EXPECT_FALSE(shown(row(pick, 0), "m_WearerTitle"));
    EXPECT_EQ("+0", labelText(worn, "m_EnhanceInfo"));
    // The two labels take the stats above zero in their fixed order: the life of 100 that listPage
    // gives the entry, then the 7 set above.
    EXPECT_EQ("生命+100", labelText(worn, "m_NormalAttack"));
    EXPECT_EQ("法术防御+7", labelText(worn, "m_TrickAttack"));
    EXPECT_TRUE(markedRows(pick).empty());
}

TEST_F(EquipmentSelectLayerTest, MarksFollowTheTouchesAndConfirmNeedsAChoice)
{
    EquipmentSelectLayer* pick = openSources(6);
    ASSERT_NE(nullptr, pick);
    // Calls the handler without a touch. With no row chosen it may only show the toast; the
    // request count at the end covers this press and the later one.
    pick->onConfirmPressed(nullptr, 0);
    EXPECT_EQ(std::vector<std::string>{EquipmentSelectLayer::kNothingChosen}, toasts(pick));

    tap(row(pick, 2));
    // There is one choice at a time: this tap takes the mark from row 2 and moves the index from 2
    // to 4.
    tap(row(pick, 4));
    EXPECT_EQ(std::vector<unsigned int>{4}, markedRows(pick));
    EXPECT_EQ(4, pick->getChosenIndex());
    // A tap on the marked row gives the choice up, and the index goes back to -1, the value for
    // none.
    tap(row(pick, 4));
    EXPECT_TRUE(markedRows(pick).empty());
    EXPECT_EQ(-1, pick->getChosenIndex());
    pick->onConfirmPressed(nullptr, 0);
    m_engine.stepFrames(2);
    // The toast of the first press is still up, so the second press makes two.
    EXPECT_EQ(2u, toasts(pick).size());
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(EquipmentSelectLayerTest, AnEntryWithAReasonIsOnlyExplainedAndItsRowIsDark)
{
    EquipmentResponse page = listPage(1, kSources, ids(0, 3));
    page.mutable_equipmentbuf(1)->set_reason("Worn by a partner");
    EquipmentSelectLayer* pick = openPick(page, EquipmentSelectLayer::kSourceSide);
    ASSERT_NE(nullptr, pick);
    // Row 0 is chosen first to show that a tap on the entry with a reason leaves an earlier choice
    // as it was.
    tap(row(pick, 0));
    tap(row(pick, 1));
    EXPECT_EQ(std::vector<std::string>{"Worn by a partner"}, toasts(pick));
    EXPECT_EQ(std::vector<unsigned int>{0}, markedRows(pick));
    EXPECT_EQ(0, pick->getChosenIndex());

    engine::Texture2D* dark = backgroundOf(row(pick, 1));
    engine::Texture2D* own = backgroundOf(row(pick, 0));
    ASSERT_NE(nullptr, dark);
    EXPECT_NE(own, dark);
    // The dark background must not change the size of the row, only its look.
    EXPECT_EQ(member<engine::NineSliceSprite>(row(pick, 0), "m_ContentBGFrame")->getContentSize(),
              member<engine::NineSliceSprite>(row(pick, 1), "m_ContentBGFrame")->getContentSize());
    // The row, filled again with an entry that can be picked, has its own background back.
    row(pick, 1)->updateTitleAtIndex(data().getEquipmentAt(2));
    EXPECT_EQ(own, backgroundOf(row(pick, 1)));
}

TEST_F(EquipmentSelectLayerTest, ConfirmingASourceKeepsItBeforeTheIndexGoesOut)
{
    EquipmentSelectLayer* pick = openSources(3);
    ASSERT_NE(nullptr, pick);
    // The reply arrives under the right command, but its content does not decode as an Index. The
    // player therefore stays on this screen, and what confirming stored can be checked on its own.
    replyWithBytes(kInherite, testsupport::okReply(kInherite, ""));
    tap(row(pick, 2));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(pick, "m_Confirm")); });
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_Index, lastRequest<EquipmentInheriteRequest>(kInherite).requesttype());
    // The index is written when the choice is confirmed, not when the reply comes, so it stands
    // even after a reply of no use.
    EXPECT_EQ(2, data().inheriteSrcIndex);
    EXPECT_EQ("id2", data().getInheriteSrcEquipment()->id);
    EXPECT_EQ(pick, content<EquipmentSelectLayer>()) << "an Index that does not decode leaves the player here";

    // With an Index that decodes, returning leads to the inheritance screen.
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_Index));
    pick->onReturnPressed(nullptr);
    ASSERT_TRUE(stepUntil([] { return content<EquipmentInheriteLayer>() != nullptr; }));
}

TEST_F(EquipmentSelectLayerTest, TheChoiceIsTheLastEntryOfTheTouchedIdAndSurvivesScrolling)
{
    // The id dup stands at 1 and at 6. Touching row 1 chooses by id and keeps the last match,
    // hence the index 6.
    EquipmentSelectLayer* pick = openPick(listPage(1, kTargets, {"a", "dup", "b", "c", "d", "e", "dup", "f"}),
                                          EquipmentSelectLayer::kTargetSide);
    ASSERT_NE(nullptr, pick);
    // A target request names both items by id; the source's is read from the shared data.
    data().getInheriteSrcEquipment()->id = "src";
    tap(row(pick, 1));
    EXPECT_EQ(6, pick->getChosenIndex());
    // Filling the rows again drops the marks but not the choice: the confirm below still sends
    // dup.
    pick->getList()->reloadData();
    EXPECT_TRUE(markedRows(pick).empty()) << "a row filled again is unmarked";

    // A refusal still opens the inheritance screen, but the target index stays at -1.
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_SelectTarget,
                                       EquipmentInheriteEnum_ResultType_Inherite_Target_LevelMax, "max"));
    pick->onConfirmPressed(nullptr, 0);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return content<EquipmentInheriteLayer>() != nullptr; }));
    const EquipmentInheriteRequest sent = lastRequest<EquipmentInheriteRequest>(kInherite);
    EXPECT_EQ("src", sent.sourceequipid());
    EXPECT_EQ("dup", sent.targetequipid());
    EXPECT_EQ(-1, data().inheriteDesIndex) << "a refused target is not taken";
}

TEST_F(EquipmentSelectLayerTest, PagesMoveTheListByTheirRowsAndAFullListAsksNoMore)
{
    EquipmentSelectLayer* pick = openPick(listPage(1, kTargets, ids(0, 10)), EquipmentSelectLayer::kTargetSide);
    ASSERT_NE(nullptr, pick);
    data().getInheriteSrcEquipment()->id = "src";
    replyWith(kEquipment, listPage(2, kTargets, ids(10, 10)));
    pressAndAwaitReply([&] { pullTo(pick->getList(), 11.0f); });
    const EquipmentRequest sent = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kTargets, sent.listtype());
    EXPECT_EQ("src", sent.equipmentid());
    EXPECT_EQ(2, sent.pageno());
    EXPECT_EQ(20u, pick->numberOfCellsInTableView(pick->getList()));
    // Ten new rows of 100 points each: -(10 * 100) = -1000.
    EXPECT_EQ(engine::Point(0, -1000), pick->getList()->getContentOffset()) << "the rows are 100 points high";

    // A failed page lets the list ask again; an empty one completes it.
    replyWithBytes(kEquipment, serverError(kEquipment));
    pullTo(pick->getList(), 0.0f);
    pressAndAwaitReply([&] { pullTo(pick->getList(), 11.0f); });
    // Takes away what the server error put over the screen. The pick list is the content of the
    // main scene and not a sub-layer, so it stays.
    ScenesManager::shareManage()->removeAllSubLayer();
    replyWith(kEquipment, listPage(3, kTargets, {}));
    pullTo(pick->getList(), 0.0f);
    pressAndAwaitReply([&] { pullTo(pick->getList(), 11.0f); });
    EXPECT_TRUE(data().getNoMore());
    const std::size_t asked = requestsOf(kEquipment);
    pullTo(pick->getList(), 0.0f);
    pullTo(pick->getList(), 50.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(asked, requestsOf(kEquipment));
    // One request for the second page, one that failed and one that brought the empty page; the
    // pull to 50 afterwards adds none.
    EXPECT_EQ(3u, asked);
}

TEST_F(EquipmentSelectLayerTest, SourcePagesAskTheSourceList)
{
    EquipmentSelectLayer* pick = openSources(10);
    ASSERT_NE(nullptr, pick);
    replyWith(kEquipment, listPage(2, kSources, ids(10, 2)));
    pressAndAwaitReply([&] { pullTo(pick->getList(), 11.0f); });
    const EquipmentRequest sent = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kSources, sent.listtype());
    // Unlike the target side, the source side has no item to name yet, so the field must be
    // absent.
    EXPECT_FALSE(sent.has_equipmentid());
    EXPECT_TRUE(lastAskedForUserInfo());
    // Only the two rows that came count, 2 * 100 = 200, not a full page of ten.
    EXPECT_EQ(engine::Point(0, -200), pick->getList()->getContentOffset());
}

} // namespace equipmentselectlayertest
} // namespace
