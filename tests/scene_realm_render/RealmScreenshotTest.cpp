/*
 * Draws three realm screens off screen one after the other, saves a picture of each and checks
 * that it isn't blank. Realm list and helper replies are prepared once and shared, then a table of
 * name and show function drives a single loop of show, settle, read and check.
 */
#include "ScreenshotCheck.h"
#include "scene_realm/RealmFixture.h"

#include "support/OffscreenDrawing.h"

#include "Scene/Realm/RealmCross.h"
#include "Scene/Realm/RealmScene.h"
#include "Scene/Realm/RealmSceneManager.h"
#include "Scene/Realm/RealmSelectPartner.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class RealmScreenshotTest : public RealmFixture {
protected:
    // As a member of the derived class it is constructed after the fixture base and destroyed
    // before it.
    testsupport::OffscreenDrawing m_drawing;
};

TEST_F(RealmScreenshotTest, TheRealmScreenTheHelperChoiceAndTheCrossingPopUpDraw)
{
    // A machine without a drawing context skips the test instead of failing it.
    if (!m_drawing.isReady()) GTEST_SKIP() << "no off-screen context";
    player().level = 25;
    ASSERT_TRUE(data().decodeGetRealmListData(testsupport::contentOf(realmList({8, 3, 1, 2, 5, 4}, 10, 4, 650))));
    RealmResponse helpers = realmReply(RealmEnum_RealmRequestType_HEROLIST);
    for (int i = 0; i < 3; ++i) {
        SelectHeroListBuf* hero = helpers.add_selectherolist();
        hero->set_force(1);
        hero->set_trick(1);
        hero->set_spell(1);
        hero->set_skillname("skill");
        hero->set_level(20 + i);
        hero->set_name("Helper " + std::to_string(i));
        hero->set_roleid("c" + std::to_string(i));
        hero->set_career("Monk");
        hero->set_realmname("realm " + std::to_string(i));
    }
    answer(RealmEnum_RealmRequestType_HEROLIST, helpers);

    struct Screen {
        const char* name;
        // Returns true once the screen is ready to be drawn. A false result ends the test, so
        // later screens are not drawn either.
        std::function<bool()> show;
    };
    const Screen screens[] = {
        {"RealmScene",
         [this] {
             RealmSceneManager::shareManager()->showRealmScene();
             return awaitContent<RealmScene>() != nullptr;
         }},
        {"RealmSelectPartner",
         [this] {
             RealmSelectPartner* screen = RealmSelectPartnerLoader::load();
             RealmSelectHero* crossing = RealmSelectHero::create();
             crossing->roleId = "h0";
             crossing->level = 30;
             screen->setRealmCross(crossing);
             data().setSelectHeroCurRealmName("realm 7");
             data().setSelectHeroNextRealmName("realm 8");
             RealmSceneManager::shareManager()->showRealmSelectPartScene(screen);
             // The screen alone isn't enough: the picture should contain the candidate table,
             // which comes with the reply.
             return stepUntil([] { return content<RealmSelectPartner>() && content<RealmSelectPartner>()->getTable(); });
         }},
        {"RealmCross",
         [this] {
             RealmCross* pop = RealmCrossLoader::load();
             pop->crossing = RealmSelectHero::create();
             pop->setPosition(engine::Point(0, 160));
             show(pop);
             return true;
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(screen.show());
        // Half a second of frames lets the screen settle before its pixels are read.
        m_engine.stepSeconds(0.5);
        const engine::FramePixels frame = m_drawing.readFrame();
        EXPECT_TRUE(writeScreenshot(frame, screen.name));
        // A low bar that catches an empty frame. It doesn't compare the picture with a reference.
        EXPECT_GT(litSamples(frame), 300);
    }
}

} // namespace
