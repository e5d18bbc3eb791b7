/*
 * Loads eight level-rush, worship and seven-day screens, items and dialogs through their loaders,
 * and fails on log lines that report a fault in a layout file. Each loaded node is then shown over
 * the scene for a frame and removed again. A node that is also an HttpDelegate is put into the
 * connector's delegate slot first, so its removal has to empty that slot.
 */
#include "scene_activity/ActivityFixture.h"

#include "support/LogCapture.h"

#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Activity/SevenDayGiftLayer.h"
#include "Scene/Activity/WorshipPartMsg.h"
#include "Scene/Activity/WorshipPartMsgItem.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/RushLevelGift/RushLevelGiftItem.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsg.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsgItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class LoadersTest : public ActivityFixture {};

TEST_F(LoadersTest, EveryScreenReadsItsFileCleanlyAndGivesTheReplySlotBackOnLeaving)
{
    struct Loader {
        const char* name;
        std::function<engine::Node*()> load;
    };
    const Loader loaders[] = {
        {"RushLevelGiftLayer", [] { return RushLevelGiftLayerLoader::load(); }},
        {"RushLevelGiftItem", [] { return RushLevelGiftItemNodeLoader::load(); }},
        {"RushLevelGiftPartMsg", [] { return RushLevelGiftPartMsgLoader::load(); }},
        {"RushLevelGiftPartMsgItem", [] { return RushLevelGiftPartMsgItemLoader::load(); }},
        {"WorshipScene", [] { return WorshipSceneLoader::load(); }},
        {"WorshipPartMsg", [] { return WorshipPartMsgLoader::load(); }},
        {"WorshipPartMsgItem", [] { return WorshipPartMsgItemLoader::load(); }},
        {"SevenDayGiftLayer", [] { return SevenDayGiftLayerLoader::load(); }},
    };
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        testsupport::LogCapture log;
        engine::Node* screen = loader.load();
        // A null screen ends the whole test here, since the steps below need a node to show.
        ASSERT_NE(nullptr, screen);
        // The reader names the file in every fault it finds in one; the loader's own line only says
        // what it read.
        for (const std::string& line : log.lines()) {
            const bool aboutAFile = line.find("Layer/") != std::string::npos || line.find("Part/") != std::string::npos;
            // The failure is not fatal, so each offending line is reported and the screen still
            // goes through showing and leaving.
            if (aboutAFile && line.find("loadLayoutToNode") == std::string::npos) ADD_FAILURE() << line;
        }
        ScenesManager::shareManage()->addSubLayer(screen);
        m_engine.stepFrame();
        if (auto* delegate = dynamic_cast<HttpDelegate*>(screen)) {
            // The slot is filled by hand so that the null below means something: a slot already
            // empty would pass even if leaving did nothing.
            connector->setHttpDelegate(delegate);
            ScenesManager::shareManage()->removeSubLayer(screen);
            m_engine.stepFrame();
            EXPECT_EQ(nullptr, connector->getHttpDelegate());
        } else {
            ScenesManager::shareManage()->removeSubLayer(screen);
            m_engine.stepFrame();
        }
    }
}

} // namespace
