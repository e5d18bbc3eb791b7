/*
 * Switches the container between its enhance and synthesis panels and leaves it for the partner
 * screen, checking the tabs, the requests and what stays in place when a reply is refused or
 * belongs to another command. A tab press sends an index request, and the reply decides whether
 * the panel is replaced. Both panels use the same tag under the container, so one of them at a
 * time is expected there. The enhance steps are kept in the shared data holder and not in the
 * panel, which is why a panel can be rebuilt after a refusal.
 */
#include "scene_equipment/EnhanceFixture.h"

#include "Scene/Equipment/EnhanceSubLayer.h"
#include "Scene/Equipment/SynthetizeSubLayer.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"

#include "engine/touch/KeypadDispatcher.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/MenuItemImage.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

class EquipmentEnhanceLayerTest : public EnhanceFixture {
protected:
    static engine::MenuItemImage* tab(EquipmentEnhanceLayer* container, const char* name)
    {
        return member<engine::MenuItemImage>(container, name);
    }

    // The shown tab is disabled, selected and raised; the other the opposite.
    static void expectTabShown(EquipmentEnhanceLayer* container, const char* shown, const char* other)
    {
        engine::MenuItemImage* on = tab(container, shown);
        engine::MenuItemImage* off = tab(container, other);
        // A failed assertion here ends this helper and not the test that called it, so it protects
        // the dereferences below while the caller runs on.
        ASSERT_NE(nullptr, on);
        ASSERT_NE(nullptr, off);
        EXPECT_FALSE(on->isEnabled());
        EXPECT_TRUE(on->isSelected());
        // The raised order draws the shown tab over the other wherever the two overlap.
        EXPECT_EQ(10, on->getZOrder());
        EXPECT_TRUE(off->isEnabled());
        EXPECT_FALSE(off->isSelected());
        EXPECT_EQ(0, off->getZOrder());
    }

    // Counts the children by tag because a lookup returns a single match and would hide an old
    // panel left under the new one.
    static int panelCount(EquipmentEnhanceLayer* container)
    {
        int count = 0;
        for (engine::Node* child : container->getChildren()) count += child->getTag() == EquipmentEnhanceLayer::kPanelTag;
        return count;
    }
};

TEST_F(EquipmentEnhanceLayerTest, EnteringShowsTheEnhancePanelWithoutARequest)
{
    EquipmentEnhanceLayer* container = openContainer(enhanceReply(3));
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(99, container->getZOrder());
    ASSERT_NE(nullptr, panel<EnhanceSubLayer>(container));
    EXPECT_EQ(1, panelCount(container));
    expectTabShown(container, "m_EnhanceButton", "m_SynthetizeButton");
    // The opener has already decoded the index reply into the holder, so entering has nothing to
    // ask the server for.
    EXPECT_EQ(0u, server().requestCount());
    engine::MenuItemImage* enhanceTab = tab(container, "m_EnhanceButton");
    engine::Node* pressed = enhanceTab->getSelectedImage();
    ASSERT_NE(nullptr, pressed);
    // Anchored by its middle and placed at half the tab's size, the pressed picture stays centred
    // on the tab even if the two differ in size.
    EXPECT_EQ(engine::Point(0.5f, 0.5f), pressed->getAnchorPoint());
    EXPECT_EQ(engine::Point(enhanceTab->getContentSize().width / 2, enhanceTab->getContentSize().height / 2),
              pressed->getPosition());
}

TEST_F(EquipmentEnhanceLayerTest, TheSynthesisTabOpensItsPanelOnSuccessOrLevelMismatchAndToastsOtherwise)
{
    struct Case {
        EquipmentSynthetizeEnum_ResulttType result;
        bool opens;
    };
    // A level mismatch opens the panel just as a success does; the other two results leave the
    // enhance panel and its tab as they were.
    for (const Case& c : {Case{EquipmentSynthetizeEnum_ResulttType_Synthetize_NotSynthetizable, false},
                          Case{EquipmentSynthetizeEnum_ResulttType_Fail, false},
                          Case{EquipmentSynthetizeEnum_ResulttType_Synthetize_LevelNotMatch, true},
                          Case{EquipmentSynthetizeEnum_ResulttType_Success, true}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        EquipmentEnhanceLayer* container = openContainer(enhanceReply(3));
        ASSERT_NE(nullptr, container);
        EquipmentSynthetizeResponse reply = synthesisReply(c.result, {{1, 2}});
        // Set for all four results, so the empty toast list in the opening cases shows that the
        // text is passed over there. The refused cases expect exactly one toast, so the second
        // also shows that the first one's toast went with the old container.
        reply.set_failreason("Cannot be synthesised");
        replyWith(kSynthetize, reply);
        pressAndAwaitReply([&] { container->onSynthetizeButtonPressed(nullptr); });
        const EquipmentSynthetizeRequest sent = lastRequest<EquipmentSynthetizeRequest>(kSynthetize);
        EXPECT_EQ(EquipmentSynthetizeEnum_RequestType_SynthetizeIndex, sent.requesttype());
        EXPECT_EQ("e1", sent.equipmentid());
        EXPECT_EQ(1, panelCount(container));
        if (c.opens) {
            EXPECT_NE(nullptr, panel<SynthetizeSubLayer>(container));
            expectTabShown(container, "m_SynthetizeButton", "m_EnhanceButton");
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_NE(nullptr, panel<EnhanceSubLayer>(container));
            expectTabShown(container, "m_EnhanceButton", "m_SynthetizeButton");
            EXPECT_EQ(std::vector<std::string>{"Cannot be synthesised"}, toasts());
        }
    }
}

TEST_F(EquipmentEnhanceLayerTest, TheEnhanceTabRebuildsThePanelFromWhateverTheHolderKeeps)
{
    EquipmentEnhanceLayer* container = openContainer(enhanceReply(3));
    ASSERT_NE(nullptr, container);
    // Moves to the synthesis panel first, so that the enhance panel found later has to be a newly
    // built one.
    replyWith(kSynthetize, synthesisReply(EquipmentSynthetizeEnum_ResulttType_Success, {{1, 2}}));
    pressAndAwaitReply([&] { container->onSynthetizeButtonPressed(nullptr); });
    ASSERT_NE(nullptr, panel<SynthetizeSubLayer>(container));

    // The failed reply brings six steps while the holder has three. The rebuilt slider ends at 3 -
    // 1 = 2; with the reply's steps it would end at 5. Unlike a refused synthesis, this failure
    // shows no toast.
    replyWith(kEnhance, enhanceReply(6, 1000, EquipmentEnhanceEnum_ResulttType_Fail));
    pressAndAwaitReply([&] { container->onEnhanceButtonPressed(nullptr); });
    EXPECT_EQ(EquipmentEnhanceEnum_RequestType_EnhanceIndex, lastRequest<EquipmentEnhanceRequest>(kEnhance).requesttype());
    EnhanceSubLayer* rebuilt = panel<EnhanceSubLayer>(container);
    ASSERT_NE(nullptr, rebuilt);
    EXPECT_EQ(1, panelCount(container));
    expectTabShown(container, "m_EnhanceButton", "m_SynthetizeButton");
    EXPECT_FLOAT_EQ(2.0f, rebuilt->getSlider()->getMaximumValue()) << "the refusal kept the three steps";
    EXPECT_TRUE(toasts().empty());
}

TEST_F(EquipmentEnhanceLayerTest, AReplyOfAnotherCommandOnlyTakesTheOverlayAwayAndTheBackKeyNothing)
{
    EquipmentEnhanceLayer* container = openContainer(enhanceReply(3));
    ASSERT_NE(nullptr, container);
    // Kept to compare by pointer: a rebuilt enhance panel would look the same and pass a check of
    // its type alone.
    EnhanceSubLayer* before = panel<EnhanceSubLayer>(container);
    replyWithBytes(kEnhance, testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(enhanceReply(5))));
    pressAndAwaitReply([&] { container->onEnhanceButtonPressed(nullptr); });
    // The ignored reply does not clear the pending request, although the overlay has gone. The
    // holder keeps its three steps and does not take the five in the reply.
    EXPECT_EQ(EquipmentEnhanceLayer::kPendingEnhanceIndex, container->getPending());
    EXPECT_EQ(before, panel<EnhanceSubLayer>(container));
    EXPECT_EQ(3, data().getEquipmentEnhanceListSize());

    // The container does listen for keys, so the check that follows is about a key that arrives
    // and changes neither the content layer nor the panel.
    EXPECT_TRUE(container->isKeypadEnabled());
    engine::KeypadDispatcher::instance().dispatchKey(engine::KeypadDispatcher::Key::Back);
    m_engine.stepFrame();
    EXPECT_EQ(container, content<EquipmentEnhanceLayer>());
    EXPECT_EQ(before, panel<EnhanceSubLayer>(container));
}

TEST_F(EquipmentEnhanceLayerTest, ReturningToAPartnerAsksTheListAndSelectsThatPartner)
{
    EquipmentEnhanceLayer* container = openContainer(enhanceReply(3), EquipmentEnhanceLayer::RETURN_TYPE_PARTNER);
    ASSERT_NE(nullptr, container);
    // The choice is an index into the partner list and has to be set before the return press. With
    // four partners, p0 to p3, index 3 is the last one that exists.
    container->setSelectHero(3);
    HeroResponse list;
    list.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    list.set_result(HeroEnum_HeroResulttType_SUCCESS);
    for (int i = 0; i < 4; ++i) {
        BattleForceBuf* partner = list.add_battleforcebuf();
        partner->set_id("p" + std::to_string(i));
        partner->set_name("name " + std::to_string(i));
        partner->set_careername("career");
        partner->set_level(10);
        partner->set_status(0);
    }
    // Queued before the press, since returning to a partner goes through a request for the list
    // and the screen changes once that is answered.
    replyWith(RequestEnum_Command_Hero, list);
    container->onReturnPressed(nullptr);
    // Read straight after the press, before a frame is stepped, while the container is still the
    // content. Once the partner screen has taken over, the test no longer touches the container.
    EXPECT_EQ(EquipmentEnhanceLayer::kPendingPartnerList, container->getPending());
    ASSERT_TRUE(stepUntil([] { return content<HeroPartnerScene>() != nullptr; }));
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    // The index given to the container has to travel to the new screen; any other value would open
    // the wrong partner.
    EXPECT_EQ(3, content<HeroPartnerScene>()->getSelectHero());
}

} // namespace
