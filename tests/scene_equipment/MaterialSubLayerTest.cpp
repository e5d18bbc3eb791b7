/*
 * Checks the pop-up that tells where a material can be obtained and takes the player there. The
 * places are decoded into the shared material data and the hub is shown before the pop-up opens
 * over it. Pressing Get then follows one of three ways: a closed place only shows its reason, a
 * normal place asks for its map by id, and an elite place asks for the whole elite list and looks
 * for its map there. The map data keeps the checkpoint for the copy scene, which replaces the hub
 * when the reply fits.
 */
#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/MaterialData.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/Material/MaterialSubLayer.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Label.h"

#include "MapService.pb.h"
#include "MaterialService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using copytest::copyData;

class MaterialSubLayerTest : public testsupport::ScreenFixture {
protected:
    static constexpr int kMap = RequestEnum_Command_MapService;

    static MaterialData& material() { return *GameDataManager::shareManager()->getMaterialData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // The defaults describe a normal place that can be entered, so {"m1"} is enough for the plain
    // case.
    struct Place {
        std::string mapId;
        MaterialEnum_MaterialCopyType copyType = MaterialEnum_MaterialCopyType_NORMAL_COPY;
        bool canGo = true;
    };
    // The places decoded as the synthesis panel leaves them, the material written, and the
    // pop-up shown over the hub.
    MaterialSubLayer* open(const std::vector<Place>& places)
    {
        MaterialResponse reply;
        reply.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
        reply.set_result(MaterialEnum_MaterialResultType_Success);
        for (const Place& p : places) {
            PlaceToObtain* place = reply.add_placetoobtain();
            place->set_desc("Place of " + p.mapId);
            place->set_copytype(p.copyType);
            place->set_mapid(p.mapId);
            // Derived from the map id, so a checkpoint found later in the map data shows which
            // place it came from.
            place->set_checkpointid("cp of " + p.mapId);
            place->set_cango(p.canGo);
            if (!p.canGo) place->set_reason("Not open yet");
        }
        EXPECT_TRUE(material().decodeMaterialProtoData(testsupport::contentOf(reply), nullptr));
        // The reply built above carries the places only; the name and the description are written
        // straight into the data the pop-up reads.
        material().materialName = "Iron ore";
        material().materialDescription = "Dug from the hills";
        ScenesManager::shareManage()->showGameMainScene();
        // The hub has to be the content before the pop-up goes over it. If it never comes, the
        // caller gets null.
        if (!stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; })) return nullptr;
        ScenesManager::shareManage()->showMaterialSubLayer();
        m_engine.stepFrame();
        // Null as well when the pop-up has already closed itself, as it does without a place.
        return newestOnRunningScene<MaterialSubLayer>();
    }

    std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    std::size_t mapRequests()
    {
        std::size_t count = 0;
        // The comparison adds 1 or 0, so only map requests count and those of other commands leave
        // the number alone.
        for (const testsupport::GameRequest& request : server().requests()) count += request.command() == kMap;
        return count;
    }
    static std::vector<std::string> toastsOn(MaterialSubLayer* popup)
    {
        std::vector<std::string> all = testsupport::toastsOver(popup);
        // A toast may hang on the pop-up or on the node that holds it. Both are read, the pop-up's
        // own first, and the pop-up must still have a parent.
        for (const std::string& text : testsupport::toastsOver(popup->getParent())) all.push_back(text);
        return all;
    }
    // An elite map list with the maps, in order.
    static MapResponse eliteList(const std::vector<std::string>& mapIds)
    {
        MapResponse reply = copytest::mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
        for (const std::string& id : mapIds) {
            MapBuf* map = reply.add_mapbuf();
            map->set_mapid(id);
            map->set_mapname("Map " + id);
        }
        return reply;
    }
};

TEST_F(MaterialSubLayerTest, ThePopUpShowsTheMaterialAndTheFirstPlace)
{
    MaterialSubLayer* popup = open({{"m1"}, {"m2"}, {"m3"}});
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(engine::Point(0, 82), popup->getPosition());
    EXPECT_EQ("Iron ore", labelText(popup, "m_Name"));
    EXPECT_EQ("Dug from the hills", labelText(popup, "m_Desc1"));
    // Of the three places only the first is shown.
    EXPECT_EQ("Place of m1", labelText(popup, "m_Desc2"));
    EXPECT_EQ(engine::Size(360, 0), member<engine::Label>(popup, "m_Desc1")->getDimensions());
    EXPECT_EQ(engine::Size(380, 0), member<engine::Label>(popup, "m_Desc2")->getDimensions());
    engine::TouchDispatcher& touches = engine::TouchDispatcher::instance();
    // Get and the return menu need a priority one less than the layer's own to stand above it for
    // touches.
    EXPECT_EQ(popup->getTouchPriority() - 1, touches.getPriority(member<engine::ControlButton>(popup, "m_Get")));
    EXPECT_EQ(popup->getTouchPriority() - 1, touches.getPriority(member<engine::Menu>(popup, "m_ReturnMenu")));

    popup->onReturnPressed(nullptr);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
}

TEST_F(MaterialSubLayerTest, WithoutAPlaceThePopUpClosesItselfOnceListed)
{
    // The result is not used, because without a place the pop-up may be gone by the time it would
    // be looked at.
    open({});
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
    // The closed pop-up must leave the navigator's list too, not just the screen.
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount()) << "nothing stale stays listed";
}

TEST_F(MaterialSubLayerTest, APlaceThatCannotBeEnteredToastsItsReasonAndSendsNothing)
{
    MaterialSubLayer* popup = open({{"m1", MaterialEnum_MaterialCopyType_NORMAL_COPY, false}});
    ASSERT_NE(nullptr, popup);
    // Get itself can be pressed; it is the press that shows the reason in place of sending a
    // request.
    popup->onGetPressed(nullptr, 0);
    m_engine.stepFrames(3);
    EXPECT_EQ(std::vector<std::string>{"Not open yet"}, toastsOn(popup));
    EXPECT_EQ(0u, mapRequests());
}

TEST_F(MaterialSubLayerTest, ANormalPlaceOpensItsMapAtTheCheckpoint)
{
    MaterialSubLayer* popup = open({{"map7"}});
    ASSERT_NE(nullptr, popup);
    MapResponse index = copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    // The index has to contain the checkpoint the place names, since the map is to open at that
    // one.
    copytest::addCheckPoint(index, "cp of map7");
    replyWith(kMap, index);
    tap(member<engine::Node>(popup, "m_Get"));
    // Read straight after the tap, before any step is awaited: the checkpoint is stored on the
    // press and not with the reply.
    EXPECT_EQ("cp of map7", copyData().getCheckPointId());
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<CopyScene>() != nullptr; }));
    const MapRequest sent = lastRequest<MapRequest>(kMap);
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("map7", sent.mapnodeid());
    // The pop-up goes away with the hub it stood over.
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
}

TEST_F(MaterialSubLayerTest, AnElitePlaceOpensTheFirstMapWhoseIdBeginsWithItsOwn)
{
    MaterialSubLayer* popup = open({{"e10", MaterialEnum_MaterialCopyType_ELITE_COPY}});
    ASSERT_NE(nullptr, popup);
    // The id e2 does not begin with e10, while e105 and e10 both do, so the search has to pass
    // over the first map to find one.
    replyWith(kMap, eliteList({"e2", "e105", "e10"}));
    popup->onGetPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([] { return mainSceneContent<CopyScene>() != nullptr; }));
    EXPECT_EQ(MapEnum_MapRequestType_ELITECOPY_MAP_LIST, lastRequest<MapRequest>(kMap).requesttype());
    // The elite request asks for the list as a whole; the map is searched for on this side, so no
    // id is sent.
    EXPECT_FALSE(lastRequest<MapRequest>(kMap).has_mapnodeid());
    EXPECT_EQ("e10", copyData().getEliteMapNodeId());
    EXPECT_EQ("cp of e10", copyData().getCheckPointId());
}

TEST_F(MaterialSubLayerTest, AnEliteListWithoutAMatchOrThatIsRefusedKeepsThePopUp)
{
    MaterialSubLayer* popup = open({{"e10", MaterialEnum_MaterialCopyType_ELITE_COPY}});
    ASSERT_NE(nullptr, popup);
    // Neither map fits. The place's e10 begins with e1, but the match runs the other way: the
    // map's id has to begin with the place's.
    replyWith(kMap, eliteList({"e2", "e1"}));
    popup->onGetPressed(nullptr, 0);
    // The loading overlay is awaited too, since the request reaches the server before the reply is
    // handled.
    ASSERT_TRUE(stepUntil([&] { return mapRequests() == 1 && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }));
    m_engine.stepFrames(2);
    EXPECT_EQ(popup, newestOnRunningScene<MaterialSubLayer>());
    // A list without a match is passed over in silence; only the refusal below brings a text.
    EXPECT_TRUE(toastsOn(popup).empty());

    replyWith(kMap, copytest::refusal(MapEnum_MapRequestType_ELITECOPY_MAP_LIST, "Elite maps are closed"));
    // The same pop-up is pressed again, which also shows that the first, fruitless answer left it
    // usable.
    popup->onGetPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return !toastsOn(popup).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"Elite maps are closed"}, toastsOn(popup));
    EXPECT_EQ(popup, newestOnRunningScene<MaterialSubLayer>());
}

TEST_F(MaterialSubLayerTest, AtGuideStepSixTheMaskLiesOverGet)
{
    // Step 6 goes first, so the null mask in the second round also shows that the first mask does
    // not outlast the newly shown main scene.
    for (int step : {6, 5}) {
        SCOPED_TRACE(step);
        player().guideType = 10;
        player().guideStep = step;
        MaterialSubLayer* popup = open({{"m1"}});
        ASSERT_NE(nullptr, popup);
        auto* mask = dynamic_cast<ActionGuide*>(
            ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag));
        if (step != 6) {
            EXPECT_EQ(nullptr, mask);
            EXPECT_EQ(5, player().guideStep);
            continue;
        }
        // Showing the mask moves the guide on from 6 to 7, while step 5 above stays as it was.
        EXPECT_EQ(7, player().guideStep);
        ASSERT_NE(nullptr, mask);
        // The mask must leave the middle of Get unclaimed, or the player could not press the very
        // button it points to.
        EXPECT_FALSE(mask->getMask().claimsTouchAt(centreOf(member<engine::Node>(popup, "m_Get"))));
    }
}

} // namespace
