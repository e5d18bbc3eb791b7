/*
 * Draws the practice screen and its four dialogs off-screen in one run, saves a picture of each
 * and checks that the frame is not blank. The entries of the screens table run in order over the
 * same game: an entry fills the data its dialog needs and shows it, then the loop steps time and
 * reads the frame. What one entry opens stays for the next unless it is removed, so their order
 * matters.
 */
#include "ScreenshotCheck.h"
#include "scene_heropractice/PracticeFixture.h"

#include "support/OffscreenDrawing.h"

#include "Data/HeroPartnerDataManager.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"
#include "Scene/HeroPractice/HeroPracticeSelectMode.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr auto kIdle = HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE;
constexpr auto kCooling = HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING;
constexpr auto kLock = HeroPracticeEnum_HeroPracticeVacancyStateType_LOCK;

class PracticeScreenshotTest : public PracticeFixture {
protected:
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(PracticeScreenshotTest, ThePlacesTheDialogsThePickerAndTheResultDraw)
{
    // Asked before anything is opened, so a machine without a drawing context skips the test
    // instead of failing.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    // One place of each look: free with a picture, cooling for an hour, free and empty, locked to
    // level 40, locked without a level. The five steps of 0.8 s come to 4 s, so the cooling place
    // does not turn free between pictures.
    ASSERT_NE(nullptr, openPractice(indexReply({{kIdle, 5000, 10001, 0},
                                                {kCooling, 3600000, 10001, 0},
                                                {kIdle, 0, 0, 0},
                                                {kLock, 0, 0, 40},
                                                {kLock, 0, 0, 0}})));
    struct Screen {
        const char* name;
        std::function<void()> show;
    };
    const Screen screens[] = {
        {"HeroPracticeScene", [] {}},
        {"HeroPracticeCleanTime",
         [] {
             HeroPracticeResponse tips = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
             tips.mutable_clearcooldowntips()->set_order(2);
             tips.mutable_clearcooldowntips()->set_countdown(3599000);
             tips.mutable_clearcooldowntips()->set_cost(25);
             // The call that shows the dialog takes no arguments, so the tips have to be decoded
             // into the data first.
             practice().decodeGetHeroPracticeCleanTime(testsupport::contentOf(tips));
             HeroPracticeSceneManager::shareManager()->showHeroPracticeCleanTime();
         }},
        {"HeroPracticeSelectPartner",
         [] {
             GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerPracticeList(
                 testsupport::contentOf(candidates({{"a", "Alpha", 35, 4000, 700, 80}, {"b", "Beta", 12, 900, 300, 20}})));
             HeroPracticeSceneManager::shareManager()->showHeroPracticeSelectPartner();
         }},
        {"HeroPracticeSelectMode",
         [] {
             practice().setSelectHero(0);
             if (HeroPracticeSelectMode* dialog = HeroPracticeSelectModeLoader::load()) {
                 ScenesManager::shareManage()->addSubLayer(dialog);
             }
         }},
        {"HeroPracticeSuccess",
         [] {
             // Takes away the sub-layers opened so far, so they cannot show behind the result.
             ScenesManager::shareManage()->removeAllSubLayer();
             HeroPracticeResponse result = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
             HeroPracticeResult_PracticeForExp* gain = result.mutable_heropracticeresult()->mutable_practiceforexp();
             gain->set_spriteid(10001);
             gain->set_exp(1500);
             gain->set_oldlevel(12);
             gain->set_newlevel(13);
             practice().decodeGetHeroPracticeResult(testsupport::contentOf(result));
             HeroPracticeSceneManager::shareManager()->showHeroPracticeSuccess();
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.show();
        m_engine.stepSeconds(0.8);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        // A frame with 300 lit samples or fewer fails, and EXPECT still lets the later screens
        // draw.
        EXPECT_GT(litSamples(frame), 300);
    }
}

} // namespace
