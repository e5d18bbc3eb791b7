/*
 * Drives the synthesis panel against a scripted server. The pattern is to queue a reply, press a
 * button or touch a slot, step the engine until the reply has been handled, and then read labels,
 * child nodes, toasts and the recorded requests. A reply has to be queued before the press that
 * asks for it. openPanel leads through the enhance container to the panel and keeps the container
 * in m_container, where the guide test picks it up again.
 */
#include "scene_equipment/EnhanceFixture.h"

#include "Data/MaterialData.h"
#include "Scene/Equipment/SynthetizeSubLayer.h"
#include "Scene/Material/MaterialSubLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "MaterialService.pb.h"

#include <gtest/gtest.h>

namespace {

using testsupport::TouchInjector;

class SynthetizeSubLayerTest : public EnhanceFixture {
protected:
    static constexpr int kMaterial = RequestEnum_Command_MaterialService;

    // The container switched to the synthesis panel by a SynthetizeIndex reply with the needs.
    SynthetizeSubLayer* openPanel(const std::vector<std::pair<int, int>>& needs,
                                  EquipmentSynthetizeEnum_ResulttType result = EquipmentSynthetizeEnum_ResulttType_Success)
    {
        // The container opens on an enhance reply, so that one comes first; the synthesis reply is
        // queued afterwards and answers the button press. The result is null when the container
        // did not open, so callers assert on it before use.
        m_container = openContainer(enhanceReply(3));
        if (!m_container) return nullptr;
        replyWith(kSynthetize, synthesisReply(result, needs));
        pressAndAwaitReply([&] { m_container->onSynthetizeButtonPressed(nullptr); });
        return panel<SynthetizeSubLayer>(m_container);
    }

    static engine::Node* slotNode(SynthetizeSubLayer* shown, const char* kind, int slot)
    {
        // The kind and the zero-based slot make up the member name: "m_NeedItemSprite" with slot 3
        // looks up m_NeedItemSprite3.
        const std::string name = std::string(kind) + std::to_string(slot);
        return member<engine::Node>(shown, name.c_str());
    }
    static bool slotShown(SynthetizeSubLayer* shown, int slot)
    {
        // A slot counts as shown only if its sprite, background and count all exist and are
        // visible. One hidden or absent node is enough for false.
        bool all = true;
        for (const char* kind : {"m_NeedItemSprite", "m_NeedItemBGSprite", "m_NeedItemCount"}) {
            engine::Node* node = slotNode(shown, kind, slot);
            all = all && node && node->isVisible();
        }
        return all;
    }
    std::size_t materialRequests()
    {
        std::size_t count = 0;
        // The comparison adds 1 or 0. The count runs over all requests the server has recorded,
        // not from a chosen moment, so an earlier look-up in the same test would be included.
        for (const testsupport::GameRequest& request : server().requests()) count += request.command() == kMaterial;
        return count;
    }

    EquipmentEnhanceLayer* m_container = nullptr;
};

TEST_F(SynthetizeSubLayerTest, ThePanelShowsBothItemsTheLevelAndOnlyTheSlotsThatHaveAMaterial)
{
    // Each pair is the amount owned and the amount needed. The first reads "7/10", the second
    // stays "12/10" without being capped, and the third is still a material although none is
    // owned, so its slot must show.
    SynthetizeSubLayer* shown = openPanel({{7, 10}, {12, 10}, {0, 1}});
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Sword", labelText(shown, "m_PrevName"));
    EXPECT_EQ("Blade", labelText(shown, "m_NextName"));
    EXPECT_EQ("Blade +0", labelText(shown, "m_NextLevel"));
    EXPECT_EQ("130", labelText(shown, "m_NextNormalAttack"));
    EXPECT_EQ("等级要求：40级", labelText(shown, "m_LevelTips"));
    EXPECT_EQ("7/10", labelText(shown, "m_NeedItemCount0"));
    EXPECT_EQ("12/10", labelText(shown, "m_NeedItemCount1"));
    EXPECT_EQ("0/1", labelText(shown, "m_NeedItemCount2"));
    for (int slot = 0; slot < SynthetizeSubLayer::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        // Slots 0, 1 and 2 have a need and must show; from slot 3 on the comparison is false.
        EXPECT_EQ(slot < 3, slotShown(shown, slot));
    }
}

TEST_F(SynthetizeSubLayerTest, AMaterialTouchAsksWhereItIsObtainedAndOpensThePopUp)
{
    // Three needs fill slots 0 to 2 and leave slot 3 empty for the first touch.
    SynthetizeSubLayer* shown = openPanel({{1, 2}, {3, 4}, {5, 6}});
    ASSERT_NE(nullptr, shown);
    const std::size_t before = server().requestCount();
    TouchInjector::tap(centreOf(slotNode(shown, "m_NeedItemSprite", 3)));
    m_engine.stepFrames(3);
    // The message counts slots from one, so its slot 4 is index 3 here.
    EXPECT_EQ(before, server().requestCount()) << "slot 4 has no material";

    MaterialResponse places;
    places.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    places.set_result(MaterialEnum_MaterialResultType_Success);
    PlaceToObtain* place = places.add_placetoobtain();
    place->set_desc("Dungeon 3-2");
    place->set_copytype(MaterialEnum_MaterialCopyType_NORMAL_COPY);
    place->set_mapid("map3");
    place->set_checkpointid("cp2");
    place->set_cango(true);
    // Queued only after the touch on the empty slot, so this reply belongs to the second touch.
    replyWith(kMaterial, places);
    TouchInjector::tap(centreOf(slotNode(shown, "m_NeedItemSprite", 1)));
    // Loading and the pending state are checked before the reply is awaited, because they describe
    // the time between request and answer.
    EXPECT_TRUE(loadingShown());
    EXPECT_EQ(SynthetizeSubLayer::kPendingMaterial, shown->getPending());
    ASSERT_TRUE(stepUntil([&] { return newestOnRunningScene<MaterialSubLayer>() != nullptr; }));
    EXPECT_EQ(1u, materialRequests()) << "one touch asks once";
    const MaterialRequest sent = lastRequest<MaterialRequest>(kMaterial);
    EXPECT_EQ(MaterialEnum_MaterialRequestType_ObtainPlace, sent.requesttype());
    // Slot 1 was touched, and the id, the name and the description all carry that 1. A mix-up of
    // slots between the request and the stored material would show here.
    EXPECT_EQ("g1", sent.goodmodelid());
    const MaterialData& material = *GameDataManager::shareManager()->getMaterialData();
    EXPECT_EQ("material 1", material.materialName);
    EXPECT_EQ("found somewhere 1", material.materialDescription);
    MaterialSubLayer* popup = newestOnRunningScene<MaterialSubLayer>();
    EXPECT_EQ(engine::Point(0, 82), popup->getPosition());
    EXPECT_EQ("Dungeon 3-2", labelText(popup, "m_Desc2"));
}

TEST_F(SynthetizeSubLayerTest, ARefusedMaterialLookUpToastsItsReason)
{
    SynthetizeSubLayer* shown = openPanel({{1, 2}});
    ASSERT_NE(nullptr, shown);
    MaterialResponse refused;
    refused.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    refused.set_result(MaterialEnum_MaterialResultType_Fail);
    refused.set_failreason("Nowhere to be found");
    replyWith(kMaterial, refused);
    TouchInjector::tap(centreOf(slotNode(shown, "m_NeedItemSprite", 0)));
    // Waiting for the toast proves the refusal was handled; without it the check for no pop-up
    // could pass simply because it ran too early.
    ASSERT_TRUE(stepUntil([&] { return !toasts().empty(); }));
    EXPECT_EQ(std::vector<std::string>{"Nowhere to be found"}, toasts());
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
}

TEST_F(SynthetizeSubLayerTest, ASuccessRunsBothEffectsInTurnThenShowsTheNewItem)
{
    SynthetizeSubLayer* shown = openPanel({{1, 2}, {3, 4}, {5, 6}});
    ASSERT_NE(nullptr, shown);
    // The reply differs from the opened recipe on purpose: five needs instead of three and level
    // 50 instead of 40. That lets the checks below tell the old view from the refreshed one.
    EquipmentSynthetizeResponse done =
        synthesisReply(EquipmentSynthetizeEnum_ResulttType_Success, {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, 50);
    fillItem(done.mutable_equipmentbuf(), "e1", "Blade");
    replyWith(kSynthetize, done);
    tap(member<engine::Node>(shown, "m_Synthetize"));
    EXPECT_EQ(SynthetizeSubLayer::kPendingSynthetize, shown->getPending());
    ASSERT_TRUE(stepUntil([&] { return shown->getChildByTag(SynthetizeSubLayer::kFirstEffectTag) != nullptr; }));
    EXPECT_EQ(EquipmentSynthetizeEnum_RequestType_Synthetize,
              lastRequest<EquipmentSynthetizeRequest>(kSynthetize).requesttype());
    EXPECT_EQ(std::vector<std::string>{""}, toasts()) << "the empty reason still toasts";
    engine::Node* first = shown->getChildByTag(SynthetizeSubLayer::kFirstEffectTag);
    EXPECT_EQ(member<engine::Node>(shown, "m_PrevImage")->getPosition(), first->getPosition());
    // The effects run one after the other, so while the first has just started the second must not
    // exist and the labels must still show the old item.
    EXPECT_EQ(nullptr, shown->getChildByTag(SynthetizeSubLayer::kSecondEffectTag));
    EXPECT_EQ("Sword", labelText(shown, "m_PrevName")) << "the view waits for the effects";

    ASSERT_TRUE(stepUntil([&] { return shown->getChildByTag(SynthetizeSubLayer::kSecondEffectTag) != nullptr; }));
    engine::Node* second = shown->getChildByTag(SynthetizeSubLayer::kSecondEffectTag);
    EXPECT_EQ(member<engine::Node>(shown, "m_NextImage")->getPosition(), second->getPosition());
    EXPECT_EQ("Sword", labelText(shown, "m_PrevName"));

    // The removal of the second effect marks the end of the sequence, and the view is refreshed by
    // then. The first effect cannot serve as that signal, since its node stays on the panel.
    ASSERT_TRUE(stepUntil([&] { return shown->getChildByTag(SynthetizeSubLayer::kSecondEffectTag) == nullptr; }));
    EXPECT_EQ("Blade", labelText(shown, "m_PrevName"));
    EXPECT_EQ("等级要求：50级", labelText(shown, "m_LevelTips"));
    for (int slot = 0; slot < SynthetizeSubLayer::kSlotCount; ++slot) EXPECT_TRUE(slotShown(shown, slot)) << slot;
    EXPECT_NE(nullptr, shown->getChildByTag(SynthetizeSubLayer::kFirstEffectTag)) << "the first effect stays";
}

TEST_F(SynthetizeSubLayerTest, ARefusalToastsAndPlaysNothing)
{
    SynthetizeSubLayer* shown = openPanel({{1, 2}});
    ASSERT_NE(nullptr, shown);
    // The refusal carries a recipe of its own with level 60. Afterwards the data holds 60 while
    // the label still says 40, which shows that a refusal updates the holder but does not redraw
    // the panel.
    EquipmentSynthetizeResponse refused =
        synthesisReply(EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch, {{1, 2}, {3, 4}}, 60);
    refused.set_failreason("Level too low");
    replyWith(kSynthetize, refused);
    pressAndAwaitReply([&] { shown->onSynthetizePressed(nullptr, 0); });
    EXPECT_EQ(std::vector<std::string>{"Level too low"}, toasts());
    // Two seconds of frames give a wrongly started effect time to appear before its absence is
    // checked.
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(nullptr, shown->getChildByTag(SynthetizeSubLayer::kFirstEffectTag));
    EXPECT_EQ(nullptr, shown->getChildByTag(SynthetizeSubLayer::kSecondEffectTag));
    EXPECT_EQ(60, data().synthetizeMinLevel) << "the holder took the new recipe";
    EXPECT_EQ("等级要求：40级", labelText(shown, "m_LevelTips")) << "shown at the next refresh";
}

TEST_F(SynthetizeSubLayerTest, TheGuideRunsItsStepsAndTheButtonEndsIt)
{
    // One guide step to open the panel at: whether a tip appears, which member the mask leaves
    // open to touches (null for no mask), and the step expected once the panel is open.
    struct Case {
        int step;
        bool tip;
        const char* masked;
        int stepAfter;
    };
    // Steps 4 and 14 show a tip and stay where they are. Steps 5 and 15 put up a mask and move on
    // to 6 and 16. Step 7 does neither.
    for (const Case& c : {Case{4, true, nullptr, 4}, Case{5, false, "m_NeedItemSprite3", 6},
                          Case{14, true, nullptr, 14}, Case{15, false, "m_Synthetize", 16},
                          Case{7, false, nullptr, 7}}) {
        SCOPED_TRACE(c.step);
        player().guideType = 10;
        // The guide state must be in place before openPanel, because the panel acts on it while
        // opening.
        player().guideStep = c.step;
        // Four needs, so that slot 3, which step 5 points at, has a material.
        SynthetizeSubLayer* shown = openPanel({{1, 2}, {1, 2}, {1, 2}, {1, 2}});
        ASSERT_NE(nullptr, shown);
        EXPECT_TRUE(shown->isTouchEnabled());
        EXPECT_EQ(c.stepAfter, player().guideStep);
        EXPECT_EQ(c.tip, newestOnRunningScene<TipsGuide>() != nullptr);
        auto* mask = dynamic_cast<ActionGuide*>(
            ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        // This has to be fatal: a missing mask would otherwise skip the check below unnoticed.
        ASSERT_EQ(c.masked != nullptr, mask != nullptr);
        if (mask) {
            // The mask must let a touch through at the centre of the guided node, or the player
            // could not do what the guide asks.
            EXPECT_FALSE(mask->getMask().claimsTouchAt(centreOf(member<engine::Node>(shown, c.masked))));
        }
    }

    // At step 16 the Synthesise button ends the guide before its request goes.
    player().pendingGuideTypes[0] = -1;
    // Entry 0 is -1 and is passed over. Ending the guide moves the 13 from entry 1 into guideType,
    // leaves -1 in its place and sets the step back to 0.
    player().pendingGuideTypes[1] = 13;
    SynthetizeSubLayer* shown = panel<SynthetizeSubLayer>(m_container);
    ASSERT_NE(nullptr, shown);
    player().guideStep = 16;
    // The reply is a failure, yet the guide still ends, so its end does not depend on the
    // synthesis succeeding.
    replyWith(kSynthetize, synthesisReply(EquipmentSynthetizeEnum_ResulttType_Fail, {}));
    pressAndAwaitReply([&] { shown->onSynthetizePressed(nullptr, 0); });
    EXPECT_EQ(13, player().guideType);
    EXPECT_EQ(0, player().guideStep);
    EXPECT_EQ(-1, player().pendingGuideTypes[1]);
    EXPECT_EQ(EquipmentSynthetizeEnum_RequestType_Synthetize,
              lastRequest<EquipmentSynthetizeRequest>(kSynthetize).requesttype());
}

} // namespace
