/*
 * Checks the guild's scene manager: the screen and logic pointers it hands out and clears, the
 * calls it forwards to screens, and where the hall's back item leads. The manager is one shared
 * object, so the cases compare pointers taken before and after a clearing or a deletion. The
 * navigation cases script a reply, open a screen through the manager or a handler, and wait for
 * the expected content before going on.
 */
#include "scene_clique/CliqueHomeFixture.h"

#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueSoulBLL.h"
#include "Business/CliqueBLL/CliqueTempleBLL.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/base/Retained.h"

#include <gtest/gtest.h>

namespace {

class CliqueSceneManagerTest : public CliqueHomeFixture {};

TEST_F(CliqueSceneManagerTest, ForwardersDoNothingWithoutTheirScreens)
{
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // The forwarders are only put to the test if no hall screen is open, so that is asserted
    // before they are called.
    ASSERT_EQ(nullptr, screens->getCliqueHallScene());
    ASSERT_EQ(nullptr, screens->getCliqueHallFind());
    screens->updateHallSceneTableView();
    screens->updateHallMoreTableView(3);
    screens->updateHallFindTableView();
    screens->updateSoulTableView();
    screens->sendSoulIndexRequest();
    screens->updateCliqueSoulPartMsg(0);
    screens->updateCliqueSoulPartMsg();
    screens->sendTempleIndexRequest();
    screens->updateTempleData();
    // These clear pointers that are null already, which must be harmless. The getters below then
    // confirm that neither the forwarders nor the clearing brought a screen into being.
    screens->sendCliqueHallSceneNULL();
    screens->sendCliqueHallCreateNULL();
    screens->sendCliqueHallFindNULL();
    screens->sendCliqueHallMountainNULL();
    screens->sendCliqueHallTempleNULL();
    screens->sendCliqueSoulNULL();
    screens->sendCliqueSoulPartNULL();
    EXPECT_EQ(nullptr, screens->getCliqueHallScene());
    EXPECT_EQ(nullptr, screens->getCliqueHallCreate());
    EXPECT_EQ(nullptr, screens->getCliqueMountain());
    EXPECT_EQ(nullptr, screens->getCliqueTemple());
    EXPECT_EQ(nullptr, screens->getCliqueSoul());
    EXPECT_EQ(nullptr, screens->getCliqueSoulPart());
    EXPECT_TRUE(stepUntilRepliesHandled()) << "nothing was sent";
}

// Holds the first logic, so the fresh one cannot take its address, and tells whether the clearing
// let it go and the next demand made another.
template <class Logic>
bool madeAfreshAfterClearing(Logic* (CliqueSceneManager::*get)(), void (CliqueSceneManager::*clear)())
{
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    engine::Retained<Logic> first;
    first = (screens->*get)();
    // The getter must give the same object twice before anything is cleared. If it made a new one
    // on every call, a different pointer after the clearing would prove nothing.
    if (!first || first.get() != (screens->*get)()) return false;
    (screens->*clear)();
    Logic* fresh = (screens->*get)();
    return fresh && fresh != first.get();
}

TEST_F(CliqueSceneManagerTest, AClearedHallLogicIsMadeAfresh)
{
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // Held here, so the fresh one cannot take the old one's address.
    engine::Retained<CliqueHallSceneBLL> first;
    first = screens->getCliqueHallSceneBLL();
    EXPECT_EQ(first.get(), screens->getCliqueHallSceneBLL());
    // Clearing the hall scene drops its logic too, even though no hall screen was opened here.
    screens->sendCliqueHallSceneNULL();
    CliqueHallSceneBLL* fresh = screens->getCliqueHallSceneBLL();
    ASSERT_NE(nullptr, fresh);
    EXPECT_NE(first.get(), fresh);
}

TEST_F(CliqueSceneManagerTest, ClearedSoulAndTempleLogicsAreMadeAfresh)
{
    EXPECT_TRUE(madeAfreshAfterClearing(&CliqueSceneManager::getCliqueSoulBLL, &CliqueSceneManager::sendCliqueSoulNULL));
    // The temple's logic is let go by the clearing method that carries the hall's prefix, so
    // getter and clearer must be paired by what they act on.
    EXPECT_TRUE(madeAfreshAfterClearing(&CliqueSceneManager::getCliqueTempleBLL,
                                        &CliqueSceneManager::sendCliqueHallTempleNULL));
}

TEST_F(CliqueSceneManagerTest, ADeletedNavigatorComesBackFreshAndEmpty)
{
    // Keeps the old manager alive past its deletion, so its address cannot be reused and the
    // comparison below stays meaningful.
    engine::Retained<CliqueSceneManager> old;
    old = CliqueSceneManager::shareManager();
    showFrame();
    ASSERT_TRUE(guild().decodeGetCliqueHallIndex(testsupport::contentOf(hallPage(1))));
    old->showCliqueHallScene();
    ASSERT_NE(nullptr, awaitContent<CliqueHallScene>());
    // Proves that the old manager did hold a hall screen; without this, the null from the fresh
    // one would show nothing.
    ASSERT_NE(nullptr, old->getCliqueHallScene());

    CliqueSceneManager::deleteHeroInfoSceneManager();
    CliqueSceneManager* fresh = CliqueSceneManager::shareManager();
    EXPECT_NE(old.get(), fresh);
    EXPECT_EQ(nullptr, fresh->getCliqueHallScene());
    // A second request must return the same new manager, not make another.
    EXPECT_EQ(fresh, CliqueSceneManager::shareManager());
}

TEST_F(CliqueSceneManagerTest, TheRankingFromTheMoreMenuGoesBackThereOnceAndTheNextHallGoesHome)
{
    showFrame();
    // Answers the ranking request that the handler below sends, so it has to be in place before
    // that call.
    replyWith(kClique, hallPage(1, "r", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_HALL_RANK));
    CliqueSceneManager::shareManager()->showCliqueMore();
    CliqueMore* more = awaitContent<CliqueMore>();
    ASSERT_NE(nullptr, more);
    more->onHallPressed(nullptr, 0);
    CliqueHallScene* ranking = awaitContent<CliqueHallScene>();
    ASSERT_NE(nullptr, ranking);
    // Going back from the ranking asks for the more menu again, and this is its answer.
    replyWith(kClique, moreReply());
    tap(returnItemOf(ranking));
    ASSERT_NE(nullptr, awaitContent<CliqueMore>());

    // The hub's guild item opens the hall of a player without a guild: its back goes home.
    guild().setReturnType(Clique_Return_Scene_Index);
    // The second hall must not inherit the ranking's way back. If it did, its return item would
    // lead to CliqueMore instead of MainLayer.
    CliqueHallScene* hall = openHall<CliqueHallScene>(hallPage(2));
    ASSERT_NE(nullptr, hall);
    // The way home is answered under the hero command, not the guild one used so far.
    replyWith(RequestEnum_Command_Hero, lineUp());
    tap(returnItemOf(hall));
    EXPECT_NE(nullptr, awaitContent<MainLayer>());
}

} // namespace
