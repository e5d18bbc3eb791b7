/*
 * Runs the hub, the normal map and the enter dialog through the same three unusable replies and
 * checks that each screen stays as it was. variants builds the replies, and pressAndSettle queues
 * one, presses, waits for the exchange to end and compares the toast. The tests then check what
 * must not have changed, such as the running scene, the shown screen or the empty fight holder.
 * The map and dialog tests reuse one screen for all replies, so they also prove that it can be
 * pressed again after each failure.
 */
#include "CopyScreenFixture.h"

#include "Business/CopyBLL/CopySceneBLL.h"
#include "Scene/Copy/CopyEnterMessage.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyScene.h"

#include "engine/base/Array.h"
#include "engine/base/Retained.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each dungeon screen that asks the server against the replies it must not act on: a reply of
// another command, a refused reply and a server failure.
class CopyScreenRepliesTest : public CopyScreenFixture {
protected:
    struct Variant {
        const char* name;
        std::string reply;
        // The toast the screen shows: empty for none, "?" for the connection's own text.
        std::string toast;
    };
    // The refused reply carries the type of request the screen under test sends, so it is turned
    // down for its result and not for being of a foreign type. The first variant is a successful
    // reply whose header names the shop service.
    static std::vector<Variant> variants(MapEnum_MapRequestType refusedType)
    {
        MapResponse refused = copytest::mapReply(refusedType, MapEnum_MapResultType_Fail);
        refused.set_failreason("Not today");
        return {
            {"another command", foreignReply(), ""},
            {"refused", testsupport::okReply(kMapService, testsupport::contentOf(refused)), "Not today"},
            {"server error", serverError(), "?"},
        };
    }
    // Presses (on the screen `press` returns), waits for the request and for its answer to be read.
    void pressAndSettle(const Variant& variant, const std::function<engine::Node*()>& press)
    {
        // The reply is queued and the count taken before the press, so neither a quick answer nor
        // an earlier request can mislead the waits below.
        replyWithBytes(kMapService, variant.reply);
        const std::size_t before = server().requestCount();
        engine::Node* screen = press();
        ASSERT_NE(nullptr, screen);
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
        // Leaves a few frames after the loading layer has gone, so that a toast has time to appear
        // before its text is read.
        m_engine.stepFrames(3);
        if (variant.toast == "?") {
            EXPECT_NE("", toastOn(screen));
        } else {
            EXPECT_EQ(variant.toast, toastOn(screen));
        }
    }
    // A normal map of three checkpoints held; the second can be auto-raided.
    static void holdNormalMap()
    {
        // The order matters to the tests: node 0 is cp0, which the map test presses, and index 1
        // is cp1, which the dialog test expects in its request.
        MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
        copytest::addCheckPoint(index, "cp0");
        copytest::addCheckPoint(index, "cp1", true, true);
        copytest::addCheckPoint(index, "cp2");
        holdIndex(index);
    }
    static CopyItem* nodeAt(CopyNormalScene* map, int index)
    {
        return static_cast<CopyItem*>(map->getCopyItems()->objectAtIndex(static_cast<std::size_t>(index)));
    }
};

TEST_F(CopyScreenRepliesTest, TheHubKeepsItsMapAndTheTabAsked)
{
    for (const Variant& variant : variants(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX)) {
        SCOPED_TRACE(variant.name);
        // An elite list held: the hub opens on its elite tab, so the normal tab asks.
        copyData().mapRequestType = MapEnum_MapRequestType_ELITECOPY_MAP_LIST;
        // Each reply gets a hub of its own. Once the normal tab has been chosen, pressing it again
        // sends nothing, so a reused hub would never ask for the next variant.
        CopyScene* hub = show(CopySceneLoader::load());
        ASSERT_NE(nullptr, hub);
        auto* normalTab = member<engine::MenuItemImage>(hub, "m_OnCommonPressed");
        pressAndSettle(variant, [&] {
            tap(normalTab);
            return hub;
        });
        EXPECT_EQ(hub, lastShown<CopyScene>());
        EXPECT_EQ(nullptr, hub->getNormalMap());
        EXPECT_EQ(CopyScene::kNormalTab, hub->getTabMode()) << "the tab asked stays chosen";
        // Pressed again, the chosen tab only shows itself chosen.
        const std::size_t before = server().requestCount();
        tap(normalTab);
        m_engine.stepFrames(5);
        EXPECT_EQ(before, server().requestCount());
        EXPECT_TRUE(normalTab->isSelected());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(2.0);
    }
}

TEST_F(CopyScreenRepliesTest, TheNormalMapStaysWithoutAFight)
{
    // The map must be held before the hub is loaded, because the test expects the hub to come up
    // with its normal map already built.
    holdNormalMap();
    CopyScene* hub = show(CopySceneLoader::load());
    ASSERT_NE(nullptr, hub);
    auto* map = dynamic_cast<CopyNormalScene*>(hub->getNormalMap());
    ASSERT_NE(nullptr, map);
    m_engine.stepFrame();
    for (const Variant& variant : variants(MapEnum_MapRequestType_NORMALCOPY_FIGHT)) {
        SCOPED_TRACE(variant.name);
        pressAndSettle(variant, [&] {
            tap(nodeAt(map, 0)->m_CopyBG);
            return map;
        });
        // The same running scene and an empty holder together show that the reply started no
        // battle and left no fight behind.
        EXPECT_EQ(scene(), engine::Director::instance().getRunningScene());
        EXPECT_EQ(map, hub->getNormalMap());
        EXPECT_EQ(0, copyData().getCopyMapResultSize());
        EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_FIGHT, lastRequest<MapRequest>(kMapService).requesttype());
        m_engine.stepSeconds(2.0);
    }
}

TEST_F(CopyScreenRepliesTest, TheEnterDialogStaysOpen)
{
    holdNormalMap();
    // Keeps the logic object for the whole test, as the dialog made through it is pressed once per
    // variant.
    engine::Retained<CopySceneBLL> logic;
    logic = CopySceneBLL::create();
    CopyEnterMessage* dialog = show(logic->initCopyEnterMessage(1));
    ASSERT_NE(nullptr, dialog);
    m_engine.stepFrame();
    for (const Variant& variant : variants(MapEnum_MapRequestType_NORMALCOPY_FIGHT)) {
        SCOPED_TRACE(variant.name);
        pressAndSettle(variant, [&] {
            tap(member<engine::ControlButton>(dialog, "m_OnEnterPressed"));
            return dialog;
        });
        EXPECT_EQ(dialog, lastShown<CopyEnterMessage>());
        EXPECT_EQ(0, copyData().getCopyMapResultSize());
        EXPECT_EQ("cp1", lastRequest<MapRequest>(kMapService).rivalid());
        // Lets the toast go before the next variant, whose check might otherwise read the old
        // text.
        m_engine.stepSeconds(2.0);
    }
}

} // namespace
