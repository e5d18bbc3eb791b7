/*
 * Checks that the return item on the guild's creation form and on its search screen asks for the
 * hall again and opens a new one. Both screens are run against both ways the hall can have been
 * reached, which gives four passes. The way taken is remembered in the guild data as a return
 * type, which picks the request sent and must still be there afterwards.
 */
#include "scene_clique/CliqueFixture.h"

#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CliqueBackToHallTest : public CliqueFixture {};

// The creation form and the search go back to a new hall, asked as the first hall was reached.
TEST_F(CliqueBackToHallTest, BackAsksForTheHallAsItWasReachedAndOpensANewOne)
{
    // `open` shows the screen over an opened hall, and `forgotten` tells whether the scene manager
    // has dropped its pointer to that screen.
    struct Screen {
        const char* name;
        std::function<engine::Node*()> open;
        std::function<bool()> forgotten;
    };
    const Screen screens[] = {
        {"creation form",
         [this]() -> engine::Node* {
             // The form's details are decoded before it is shown, in place of the reply that would
             // bring them.
             EXPECT_TRUE(guild().decodeGetCliqueHallCreateIndex(
                 testsupport::contentOf(reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL))));
             CliqueSceneManager::shareManager()->showCliqueHallCreate();
             return awaitContent<CliqueHallCreate>();
         },
         [] { return CliqueSceneManager::shareManager()->getCliqueHallCreate() == nullptr; }},
        {"search",
         [this]() -> engine::Node* {
             CliqueSceneManager::shareManager()->showCliqueHallFind();
             return awaitContent<CliqueHallFind>();
         },
         [] { return CliqueSceneManager::shareManager()->getCliqueHallFind() == nullptr; }},
    };
    struct Road {
        const char* name;
        Clique_Return_Scene_Type returnType;
        CliqueEnum_CliqueRequestType sent;
    };
    for (const Screen& screen : screens) {
        for (const Road& road : {Road{"from the hub", Clique_Return_Scene_Index, CliqueEnum_CliqueRequestType_INDEX},
                                 Road{"from the more menu", Clique_Return_Scene_More,
                                      CliqueEnum_CliqueRequestType_HALL_RANK}}) {
            SCOPED_TRACE(std::string(screen.name) + " " + road.name);
            // The hall starts with 2 entries and the reply below brings 5, so a count of 5 at the
            // end proves that the new page replaced the old list.
            ASSERT_NE(nullptr, openHall<CliqueHallScene>(hallPage(2), road.returnType));
            engine::Node* shown = screen.open();
            ASSERT_NE(nullptr, shown);
            replyWith(kClique, hallPage(5, "n"));
            const CliqueRequest sent = sentBy([&] { tap(returnItemOf(shown)); });
            EXPECT_EQ(road.sent, sent.requesttype());
            EXPECT_EQ(0, sent.pageno());
            ASSERT_NE(nullptr, awaitContent<CliqueHallScene>());
            EXPECT_EQ(5, guild().getHallItemListSize());
            EXPECT_TRUE(screen.forgotten());
            EXPECT_EQ(road.returnType, guild().getReturnTypeNotReSet()) << "read without reset";
        }
    }
}

} // namespace
