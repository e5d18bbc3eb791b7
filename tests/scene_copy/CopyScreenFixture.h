#pragma once

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "battleService.pb.h"
#include "MapService.pb.h"

#include <string>

// The dungeon screens over the loopback game server, with the fight the holder keeps built from
// a fight reply as the server sends it.
class CopyScreenFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kMapService = RequestEnum_Command_MapService;

    CopyScreenFixture()
    {
        player().guideType = -1;
        player().level = 20;
    }

    static CopyDataManager& copyData() { return *GameDataManager::shareManager()->getCopyDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // A won normal fight of checkpoint cp0 on node-cp0, one report.
    static MapResponse normalFight() { return copytest::fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "cp0", "node-cp0"); }
    // The last report's verdict, which the holder keeps as the fight's.
    static BattleResult& verdictOf(MapResponse& fight) { return *fight.mutable_battle(fight.battle_size() - 1)->mutable_result(); }
    static void addLine(google::protobuf::RepeatedPtrField<DramaBuf>* lines, int spriteId, const std::string& text)
    {
        DramaBuf* line = lines->Add();
        line->set_spriteid(spriteId);
        line->set_dramadesc(text);
    }
    static void hold(const MapResponse& fight) { ASSERT_TRUE(copyData().decodeGetCopyMapFight(testsupport::contentOf(fight))); }
    // The checkpoints of a map index as the holder keeps them: a normal map's or an elite map's.
    static void holdIndex(const MapResponse& index)
    {
        const std::string content = testsupport::contentOf(index);
        if (index.request().requesttype() == MapEnum_MapRequestType_ELITECOPY_MAP_INDEX) {
            ASSERT_TRUE(copyData().decodeGetCopyMapEliteIndex(content));
        } else {
            ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(content));
        }
    }

    // A reply of the map service that is not for the dungeon screens, and a server failure.
    static std::string foreignReply()
    {
        const std::string content = testsupport::contentOf(copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX));
        return testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_ShopService), &content);
    }
    static std::string serverError() { return testsupport::replyBytes(testsupport::replyHeader(kMapService, "500"), nullptr); }

    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }
    // The text of the newest toast over the node, empty when none.
    static std::string toastOn(engine::Node* node)
    {
        const auto& children = node->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            auto* toast = dynamic_cast<PopTipsView*>(*child);
            if (toast && toast->getTextLabel()) return toast->getTextLabel()->getString();
        }
        return "";
    }
    // The main hub as the content of a game main scene.
    static bool mainHubShown()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame && dynamic_cast<MainLayer*>(frame->getContentLayer());
    }
    // Whether the sprite shows the package picture of the path.
    static bool shows(engine::Sprite* sprite, const std::string& path)
    {
        engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
        const std::string shown = frame && frame->getTexture() ? frame->getTexture()->getPath() : "";
        return shown.size() >= path.size() && shown.compare(shown.size() - path.size(), path.size(), path) == 0;
    }
};
