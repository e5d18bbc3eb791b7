/*
 * Presses the hub's skill button and checks the three outcomes of its index request. A good reply
 * opens the detail screen on the last school, a refusal toasts its reason over the hub, and a
 * reply that can't be used leaves the hub as it was. The button is looked up among the hub's
 * children, so the tests depend on its title.
 */
#include "HubFixture.h"

#include "support/GameReplies.h"
#include "support/StuntReplies.h"
#include "support/Toasts.h"

#include "Data/StuntData.h"
#include "Data/StuntUnit.h"
#include "Scene/Stunt/StuntSubScene.h"

#include "engine/ui/ControlButton.h"

#include "SkillService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kSkill = RequestEnum_Command_SkillService;

class MainLayerStuntTest : public HubFixture {
protected:
    StuntData& skills() { return *GameDataManager::shareManager()->getStuntData(); }
    // The hub's skill button, found by its title (the file binds it to no member).
    static engine::ControlButton* skillButton(MainLayer* layer)
    {
        // Searches direct children only and returns the first match; null means that no button
        // carries the title.
        for (engine::Node* child : layer->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (button && button->getTitleForState(engine::kControlStateNormal) == "绝招") return button;
        }
        return nullptr;
    }
    // After the hub's first frame, whose online-gift index takes the remembered command.
    void pressSkills(MainLayer* layer)
    {
        m_engine.stepFrame();
        tap(skillButton(layer));
    }
    StuntSubScene* detailScreen()
    {
        GameMainScene* shown = frame();
        // Null while the hub or another layer is shown, so tests can poll it before they read from
        // it.
        return shown ? dynamic_cast<StuntSubScene*>(shown->getContentLayer()) : nullptr;
    }
};

TEST_F(MainLayerStuntTest, TheSkillButtonAsksTheIndexAndOpensTheLastSchool)
{
    player().guideType = -1;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    // Checked here because the press taps whatever the search returns.
    ASSERT_NE(nullptr, skillButton(layer));
    replyWith(kSkill, stunttest::schools(3));

    pressSkills(layer);
    // The loading layer is up as soon as the tap returns, before any further frame; it must be
    // gone again at the end.
    EXPECT_NE(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    ASSERT_TRUE(stepUntil([&] { return detailScreen() != nullptr; }));
    const SkillRequest sent = lastRequest<SkillRequest>(kSkill);
    EXPECT_EQ(SkillEnum_SkillRequestType_INDEX, sent.requesttype());
    // The index is asked for without naming a skill.
    EXPECT_EQ("", sent.skillid());
    // Three schools have the indexes 0 to 2, so the last one is 2 and its unit is "s2".
    EXPECT_EQ(2, skills().currentIndex);
    // One more frame is stepped before the shown unit is read from the new screen.
    m_engine.stepFrame();
    EXPECT_EQ("s2", detailScreen()->getShownUnit()->skillName);
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(MainLayerStuntTest, ARefusalToastsItsReasonOverTheHub)
{
    player().guideType = -1;
    MainLayer* layer = showHub();
    ASSERT_NE(nullptr, layer);
    SkillResponse refused = stunttest::skillReply(SkillEnum_SkillRequestType_INDEX, SkillEnum_SkillResultTypeBuf_Fail);
    // The toast must repeat this text word for word.
    refused.set_reason("closed today");
    replyWith(kSkill, refused);
    pressSkills(layer);
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(layer).empty(); }));
    // Comparing the whole list also rules out a second toast.
    EXPECT_EQ(std::vector<std::string>{"closed today"}, testsupport::toastsOver(layer));
    // The same layer object must still be the hub; a rebuilt one would fail here.
    EXPECT_EQ(layer, hub());
}

TEST_F(MainLayerStuntTest, AnUnreadableOrForeignReplyOrAServerErrorKeepsTheHub)
{
    // Content that would open a screen under the right command, so the foreign case turns on the
    // header alone.
    const std::string index = testsupport::contentOf(stunttest::schools(2));
    expectHubKept(kSkill, {
        {"unreadable", testsupport::okReply(kSkill, "not a reply"), false},
        {"another command", testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &index),
         false},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kSkill, "500"), nullptr), true},
    }, [this](MainLayer* layer) { pressSkills(layer); });
}

} // namespace
