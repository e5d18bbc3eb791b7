/*
 * Drives the inheritance screen with taps and direct handler calls against scripted server
 * replies, then checks widgets, toasts, sent requests and shared data. The chosen source and
 * target live in data() as inheriteSrcIndex and inheriteDesIndex, with -1 for no choice, so they
 * outlast the switch to a pick list and back. Tests either set these by hand or reach them through
 * the lists. A reply is scripted before the action that asks for it. Each switch of screen yields
 * a new pointer, so a test carries on with the one tapAndAwait returns.
 */
#include "scene_equipment/EquipmentScreenFixture.h"

#include "Scene/Equipment/EquipmentInheriteLayer.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/Equipment/EquipmentSelectLayer.h"
#include "Scene/Equipment/EquipmentSelectListItem.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {
namespace equipmentinheritelayertest {

using equipmenttest::fillStep;
using equipmenttest::ids;
using equipmenttest::inheriteReply;
using equipmenttest::listPage;

constexpr auto kNormal = EquipmentEnum_EquipmentListType_NORMAL;
constexpr auto kSources = EquipmentEnum_EquipmentListType_INHERITE_SOURCE;
constexpr auto kTargets = EquipmentEnum_EquipmentListType_INHERITE_TARGET;
// Toast for pressing inherit with no source chosen. kInheritedNotSelected is for a source without
// a target, and kSelectInheriteFirst for touching the target box before there is a source.
constexpr const char* kInheriteNotSelected = "请先选择被继承的装备";
constexpr const char* kInheritedNotSelected = "请先选择继承的装备";
constexpr const char* kSelectInheriteFirst = "请先选择被继承的装备，再选择继承的装备";

// Widget names of the source side, looked up by string, so a renamed member has to be renamed here
// too. The two sides differ by one letter: m_Inherite is the source, m_Inherited the target.
const char* const kSourceLabels[] = {"m_InheriteEnhanceLevelTitle", "m_InheriteEnhanceLevel",
                                     "m_InheriteNormalAttackTitle", "m_InheriteNormalAttack",
                                     "m_InheriteTrickAttackTitle",  "m_InheriteTrickAttack"};
const char* const kTargetLabels[] = {"m_InheritedEnhanceLevelTitle", "m_InheritedEnhanceLevel",
                                     "m_InheritedNormalAttackTitle", "m_InheritedNormalAttack",
                                     "m_InheritedTrickAttackTitle",  "m_InheritedTrickAttack"};

// Adds the ways into the inheritance screen and between it and the pick lists. The helpers return
// nullptr when a wait runs out, so callers assert on the result before using it.
class EquipmentInheriteLayerTest : public EquipmentScreenFixture {
protected:
    // The inheritance screen as the list's Index reply opens it: both choices cleared.
    EquipmentInheriteLayer* openInheritance(int jmCost = 120, int smCost = 300)
    {
        // The Index reply is decoded straight into the shared data instead of being requested. The
        // server's request count therefore stays at 0, which the toast test relies on.
        EXPECT_TRUE(data().decodeEquipmentInheriteProtoData(testsupport::contentOf(inheriteReply(
            EquipmentInheriteEnum_RequestType_Index, EquipmentInheriteEnum_ResultType_Success, "", jmCost, smCost))));
        // Both choices are cleared before the scene is shown, so nothing set earlier can appear as
        // a chosen source or target.
        data().inheriteSrcIndex = -1;
        data().inheriteDesIndex = -1;
        ScenesManager::shareManage()->showEquipmentInheriteScene();
        if (!stepUntil([] { return content<EquipmentInheriteLayer>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<EquipmentInheriteLayer>();
    }

    // Taps the widget and waits for the screen of kind T to be the content.
    template <class T> T* tapAndAwait(engine::Node* widget)
    {
        // The reply must be scripted by now, as the tap may send the request at once. T should
        // differ from the kind of screen on show: with a T already in place the wait could end
        // before the tap has had any effect.
        tap(widget);
        // Waiting for the loading layer to go as well keeps the next tap from landing while the
        // reply is still being handled.
        if (!stepUntil([] { return content<T>() != nullptr && !loadingShown(); })) return nullptr;
        m_engine.stepFrame();
        return content<T>();
    }

    // Looks the cell up in the pick list's table. The tests call awaitRows first, so that the cell
    // exists when it is tapped.
    static EquipmentSelectListItem* row(EquipmentSelectLayer* list, unsigned int index)
    {
        return rowOf<EquipmentSelectListItem>(list->getList(), index);
    }

    // Builds the answer to a confirmed target, which carries both previews at once: level 2 for
    // the normal way and level 5 for the advanced one. The different levels let a test tell from
    // the label which preview is on show, "+2" or "+5".
    static EquipmentInheriteResponse selectTargetReply(EquipmentInheriteEnum_ResultType result)
    {
        EquipmentInheriteResponse reply =
            inheriteReply(EquipmentInheriteEnum_RequestType_SelectTarget, result, "", 120, 300);
        fillStep(reply.mutable_jmequipmentenhancebuf(), "jm", 2);
        fillStep(reply.mutable_smequipmentenhancebuf(), "sm", 5);
        return reply;
    }
};

// The costs come from the Index reply, 120 for normal and 300 for advanced, and are shown before
// anything is chosen. Normal is the kind marked at the start.
TEST_F(EquipmentInheriteLayerTest, EnteredFromTheListBothSidesAreEmptyWithTheIndexCostsAndTheNormalMark)
{
    EquipmentInheriteLayer* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_FALSE(shown(screen, "m_InheriteImage"));
    EXPECT_FALSE(shown(screen, "m_InheritedImage"));
    for (const char* name : kSourceLabels) EXPECT_FALSE(shown(screen, name)) << name;
    for (const char* name : kTargetLabels) EXPECT_FALSE(shown(screen, name)) << name;
    EXPECT_EQ("", labelText(screen, "m_InheriteName"));
    EXPECT_EQ("", labelText(screen, "m_InheritedName"));
    EXPECT_EQ("120", labelText(screen, "m_NormalMoney"));
    EXPECT_EQ("300", labelText(screen, "m_AdvanceMoney"));
    EXPECT_TRUE(shown(screen, "m_NormalInheriteImage"));
    EXPECT_FALSE(shown(screen, "m_AdvanceInheriteImage"));
}

TEST_F(EquipmentInheriteLayerTest, WithoutAChoiceTheTargetBoxAndInheritOnlyToast)
{
    EquipmentInheriteLayer* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    // Three presses, each missing something else: the target box without a source, inherit without
    // a source, then inherit with a source but no target.
    tap(member<engine::NineSliceSprite>(screen, "m_InheritedContentBG"));
    tap(member<engine::ControlButton>(screen, "m_Inherite"));
    // Setting the source index by hand is enough to get past the source check, so the next press
    // reaches the check for the target.
    data().inheriteSrcIndex = 0;
    tap(member<engine::ControlButton>(screen, "m_Inherite"));
    m_engine.stepFrames(3);
    // The whole list is compared, so the order counts and an extra toast fails the test as well.
    EXPECT_EQ((std::vector<std::string>{kSelectInheriteFirst, kInheriteNotSelected, kInheritedNotSelected}),
              toasts(screen));
    EXPECT_EQ(0u, server().requestCount());
}

// Walks the full path: equipment list, inheritance screen, source list, back, target list, back,
// switch to advanced, inherit. Each step builds on the shared data the one before it left, so the
// steps can't be reordered.
TEST_F(EquipmentInheriteLayerTest, FromTheListThroughBothPicksToASuccessfulAdvancedInheritance)
{
    EquipmentMainLayer* list = openWith<EquipmentMainLayer>(
        listPage(1, kNormal, ids(0, 3)), [] { ScenesManager::shareManage()->showEquipmentMainLayer(); });
    ASSERT_NE(nullptr, list);
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_Index,
                                       EquipmentInheriteEnum_ResultType_Success, "", 120, 300));
    EquipmentInheriteLayer* screen =
        tapAndAwait<EquipmentInheriteLayer>(member<engine::MenuItemImage>(list, "m_Inherite"));
    ASSERT_NE(nullptr, screen);

    // The source: its list, a pick and the confirm's Index.
    EquipmentResponse sources = listPage(1, kSources, ids(0, 3));
    // Item 1 gets values of its own, so the labels checked after the pick show that the touched
    // row was taken and not its neighbours.
    sources.mutable_equipmentbuf(1)->set_normalattack(40);
    sources.mutable_equipmentbuf(1)->set_enhancename("+4");
    replyWith(kEquipment, sources);
    EquipmentSelectLayer* pick =
        tapAndAwait<EquipmentSelectLayer>(member<engine::NineSliceSprite>(screen, "m_InheriteContentBG"));
    ASSERT_NE(nullptr, pick);
    const EquipmentRequest sourceList = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kSources, sourceList.listtype());
    EXPECT_EQ(1, sourceList.pageno());
    EXPECT_EQ(EquipmentSelectLayer::kSourceSide, pick->getPickSide());
    EXPECT_EQ(3u, pick->numberOfCellsInTableView(pick->getList()));
    // The rows must be in place before one is tapped.
    awaitRows(pick->getList());
    tap(row(pick, 1));
    screen = tapAndAwait<EquipmentInheriteLayer>(member<engine::ControlButton>(pick, "m_Confirm"));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_Index, lastRequest<EquipmentInheriteRequest>(kInherite).requesttype());
    EXPECT_EQ(1, data().inheriteSrcIndex);
    EXPECT_EQ("name id1", labelText(screen, "m_InheriteName"));
    EXPECT_TRUE(shown(screen, "m_InheriteImage"));
    EXPECT_EQ("+4", labelText(screen, "m_InheriteEnhanceLevel"));
    // The labels are filled by position, not by their names: the first stat the item has is life,
    // so it goes to the NormalAttack pair, and the attack of 40 comes second in the TrickAttack
    // pair.
    EXPECT_EQ("生命:", labelText(screen, "m_InheriteNormalAttackTitle"));
    EXPECT_EQ("物理攻击:", labelText(screen, "m_InheriteTrickAttackTitle"));
    EXPECT_EQ("40", labelText(screen, "m_InheriteTrickAttack"));
    for (const char* name : kTargetLabels) EXPECT_FALSE(shown(screen, name)) << name;

    // The target: its list for the source, a pick and SelectTarget.
    replyWith(kEquipment, listPage(1, kTargets, {"t0", "t1"}));
    pick = tapAndAwait<EquipmentSelectLayer>(member<engine::NineSliceSprite>(screen, "m_InheritedContentBG"));
    ASSERT_NE(nullptr, pick);
    const EquipmentRequest targetList = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kTargets, targetList.listtype());
    // The target list is asked for with the id of the chosen source, here row 1 and so "id1".
    EXPECT_EQ("id1", targetList.equipmentid());
    EXPECT_EQ(EquipmentSelectLayer::kTargetSide, pick->getPickSide());
    awaitRows(pick->getList());
    tap(row(pick, 0));
    // Confirming a target sends SelectTarget, whereas confirming a source sent Index, so the
    // scripted reply has to be of the other type.
    replyWith(kInherite, selectTargetReply(EquipmentInheriteEnum_ResultType_Success));
    screen = tapAndAwait<EquipmentInheriteLayer>(member<engine::ControlButton>(pick, "m_Confirm"));
    ASSERT_NE(nullptr, screen);
    const EquipmentInheriteRequest selected = lastRequest<EquipmentInheriteRequest>(kInherite);
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_SelectTarget, selected.requesttype());
    EXPECT_EQ("id1", selected.sourceequipid());
    EXPECT_EQ("t0", selected.targetequipid());
    EXPECT_EQ(0, data().inheriteDesIndex);
    EXPECT_EQ("name t0", labelText(screen, "m_InheritedName"));
    EXPECT_EQ("+2", labelText(screen, "m_InheritedEnhanceLevel"));
    EXPECT_EQ("120", labelText(screen, "m_InheritedNormalAttack")) << "life 100 raised by the normal preview's 20";

    // Advanced: only the target's level and stats move, with the mark.
    tap(member<engine::Sprite>(screen, "m_AdvanceInheriteFrame"));
    // No reply is scripted for this switch: both previews came with SelectTarget, and the tap
    // changes which of them is displayed.
    EXPECT_EQ(EquipmentInheriteLayer::kAdvanced, screen->getInheriteKind());
    EXPECT_TRUE(shown(screen, "m_AdvanceInheriteImage"));
    EXPECT_FALSE(shown(screen, "m_NormalInheriteImage"));
    EXPECT_EQ("+5", labelText(screen, "m_InheritedEnhanceLevel"));
    // Life 100 raised by the advanced preview's 50. Both costs stay on show whichever kind is
    // marked.
    EXPECT_EQ("150", labelText(screen, "m_InheritedNormalAttack"));
    EXPECT_EQ("120", labelText(screen, "m_NormalMoney"));
    EXPECT_EQ("300", labelText(screen, "m_AdvanceMoney"));

    // Inherit: the source is used up, the first effect over its picture, the second 2.8 s later.
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_InheritBySM,
                                       EquipmentInheriteEnum_ResultType_Success, "Inherited"));
    // The screen stays the same after inheriting, so the wait is for the reply and not for new
    // content.
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(screen, "m_Inherite")); });
    const EquipmentInheriteRequest inherited = lastRequest<EquipmentInheriteRequest>(kInherite);
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_InheritBySM, inherited.requesttype());
    EXPECT_EQ("id1", inherited.sourceequipid());
    EXPECT_EQ("t0", inherited.targetequipid());
    EXPECT_EQ(std::vector<std::string>{"Inherited"}, toasts(screen));
    EXPECT_EQ(-1, data().inheriteSrcIndex);
    EXPECT_FALSE(shown(screen, "m_InheriteName"));
    for (const char* name : kSourceLabels) EXPECT_FALSE(shown(screen, name)) << name;
    // The picture stays visible although the name and labels are gone, and the first effect is
    // placed at its position.
    EXPECT_TRUE(shown(screen, "m_InheriteImage"));
    EXPECT_EQ("+5", labelText(screen, "m_InheritedEnhanceLevel"));
    ASSERT_NE(nullptr, screen->getChildByTag(EquipmentInheriteLayer::kSourceEffectTag));
    EXPECT_EQ(member<engine::Sprite>(screen, "m_InheriteImage")->getPosition(),
              screen->getChildByTag(EquipmentInheriteLayer::kSourceEffectTag)->getPosition());
    EXPECT_EQ(nullptr, screen->getChildByTag(EquipmentInheriteLayer::kTargetEffectTag));
    // 2.5 s is still short of the 2.8 s delay, and the further 0.4 s makes 2.9 s, just past it.
    // The two checks thus enclose the moment the second effect appears.
    m_engine.stepSeconds(2.5);
    EXPECT_EQ(nullptr, screen->getChildByTag(EquipmentInheriteLayer::kTargetEffectTag));
    m_engine.stepSeconds(0.4);
    ASSERT_NE(nullptr, screen->getChildByTag(EquipmentInheriteLayer::kTargetEffectTag));
    EXPECT_EQ(member<engine::Sprite>(screen, "m_InheritedImage")->getPosition(),
              screen->getChildByTag(EquipmentInheriteLayer::kTargetEffectTag)->getPosition());

    // With the source index back at -1, another press must stop at the source check and send
    // nothing. The newest toast is the one compared, since earlier ones may still be on the
    // screen.
    const std::size_t sent = server().requestCount();
    tap(member<engine::ControlButton>(screen, "m_Inherite"));
    m_engine.stepFrames(3);
    EXPECT_EQ(kInheriteNotSelected, toasts(screen).back());
    EXPECT_EQ(sent, server().requestCount());
}

TEST_F(EquipmentInheriteLayerTest, ARefusedInheritanceOnlyToastsAndNormalSendsByJM)
{
    EquipmentInheriteLayer* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    // Sets up both choices without the pick lists: "s" at index 0 becomes the source and "t" at
    // index 1 the target. The items are copied and the indices set, because the screen needs both.
    ASSERT_TRUE(data().decodeEquipmentListProtoData(equipmenttest::listReply(1, kTargets, {"s", "t"})));
    data().getInheriteSrcEquipment()->copyAllFileds(data().getEquipmentAt(0));
    data().getInheriteDesEquipment()->copyAllFileds(data().getEquipmentAt(1));
    data().inheriteSrcIndex = 0;
    data().inheriteDesIndex = 1;
    // The data was changed behind the screen's back, so it has to be redrawn before the name can
    // be expected to show.
    screen->updateContent();
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_InheritByJM,
                                       EquipmentInheriteEnum_ResultType_Inherite_NotEnoughStones, "Not enough stones"));
    pressAndAwaitReply([&] { screen->onNormalInheritePressed(nullptr, 0); });
    const EquipmentInheriteRequest sent = lastRequest<EquipmentInheriteRequest>(kInherite);
    EXPECT_EQ(EquipmentInheriteEnum_RequestType_InheritByJM, sent.requesttype());
    EXPECT_EQ("s", sent.sourceequipid());
    EXPECT_EQ("t", sent.targetequipid());
    EXPECT_EQ(std::vector<std::string>{"Not enough stones"}, toasts(screen));
    // A refusal uses nothing up: the source index and name stay, and no effect starts.
    EXPECT_EQ(0, data().inheriteSrcIndex);
    EXPECT_TRUE(shown(screen, "m_InheriteName"));
    EXPECT_EQ(nullptr, screen->getChildByTag(EquipmentInheriteLayer::kSourceEffectTag));
}

// The target depends on the source, so opening the source list already drops the target, before
// any row is picked. Cancelling keeps the old source at 0 but doesn't bring the target back.
TEST_F(EquipmentInheriteLayerTest, APickForANewSourceClearsTheTargetEvenWhenItIsLeft)
{
    EquipmentInheriteLayer* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    data().inheriteSrcIndex = 0;
    data().inheriteDesIndex = 1;
    replyWith(kEquipment, listPage(1, kSources, ids(0, 2)));
    EquipmentSelectLayer* pick =
        tapAndAwait<EquipmentSelectLayer>(member<engine::NineSliceSprite>(screen, "m_InheriteContentBG"));
    ASSERT_NE(nullptr, pick);
    EXPECT_EQ(-1, data().inheriteDesIndex);
    // Cancel also returns by way of an Index request, so it needs a reply of its own.
    replyWith(kInherite, inheriteReply(EquipmentInheriteEnum_RequestType_Index));
    screen = tapAndAwait<EquipmentInheriteLayer>(member<engine::ControlButton>(pick, "m_Cancel"));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0, data().inheriteSrcIndex);
    EXPECT_EQ(-1, data().inheriteDesIndex);
}

TEST_F(EquipmentInheriteLayerTest, OneRequestAtATimeAndALateReplyOfAnotherCommandKeepsTheScreen)
{
    EquipmentInheriteLayer* screen = openInheritance();
    ASSERT_NE(nullptr, screen);
    replyWithBytes(kEquipment, otherCommand(listPage(1, kNormal, ids(0, 1))));
    // The first press sends the request. The tap and the second press come before its answer and
    // must both be ignored.
    screen->onReturnPressed(nullptr);
    tap(member<engine::NineSliceSprite>(screen, "m_InheriteContentBG"));
    screen->onReturnPressed(nullptr);
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kEquipment) >= 1 && !loadingShown(); }));
    // The extra frames give a wrongly sent second request time to be counted.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kEquipment)) << "nothing more is sent while a request is out";
    EXPECT_EQ(screen, content<EquipmentInheriteLayer>());

    // Answered, the screen asks again; the list's reply opens the equipment list.
    replyWith(kEquipment, listPage(1, kNormal, ids(0, 2)));
    screen->onReturnPressed(nullptr);
    ASSERT_TRUE(stepUntil([] { return content<EquipmentMainLayer>() != nullptr; }));
    EXPECT_EQ(kNormal, lastRequest<EquipmentRequest>(kEquipment).listtype());
    // Two items, as in the second reply. The one-item page sent under another command was not
    // taken over.
    EXPECT_EQ(2, data().getEquipmentListSize());
}

} // namespace equipmentinheritelayertest
} // namespace
