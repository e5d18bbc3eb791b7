#pragma once

#include "support/GameReplies.h"
#include "support/MatchReplies.h"
#include "support/ContentScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MatchData.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MatchMagical/MatchLayer.h"
#include "Scene/MatchMagical/MatchMagicalScene.h"
#include "Scene/MatchMagical/MatchResult.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "MatchService.pb.h"
#include "request.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The duel's screens as their openers show them, on the loopback game server.
class MatchFixture : public testsupport::ContentScreenFixture {
protected:
    static constexpr int kMatch = RequestEnum_Command_MatchService;
    static constexpr auto kRandom = MatchEnum_MatchRequestType_MATCH_RANDOM_INDEX;
    static constexpr auto kAdvanced = MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX;
    static constexpr auto kFightType = MatchEnum_MatchRequestType_MATCH_FIGHT;

    MatchFixture()
    {
        player().userId = "20417";
        player().name = "逍遥子";
        player().level = 40;
        player().headSpriteId = 26001;
    }

    static MatchData& duel() { return *GameDataManager::shareManager()->getMatchData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    MatchMagicalScene* openEntry()
    {
        ScenesManager::shareManage()->showMatchMagicalMainScene();
        return awaitContent<MatchMagicalScene>();
    }
    // Decodes the list as the entry screen does and shows the opponent list.
    MatchLayer* openList(const MatchResponse& list)
    {
        duel().matchRequestType = list.request().requesttype();
        EXPECT_TRUE(duel().decodeMatchProtoData(testsupport::contentOf(list)));
        ScenesManager::shareManage()->showMatchMagicalScene();
        MatchLayer* shown = awaitContent<MatchLayer>();
        // The rows slide in before a finger can find them.
        m_engine.stepSeconds(1.0);
        return shown;
    }
    // Decodes the fight and shows its result as the playback's end does, one frame on.
    MatchResult* openResult(const MatchResponse& fight, MatchEnum_MatchRequestType listType = kRandom)
    {
        duel().matchRequestType = listType;
        EXPECT_TRUE(duel().decodeMatchProtoData(testsupport::contentOf(fight)));
        ScenesManager::shareManage()->showMatchResultScene();
        MatchResult* result = newestOnRunningScene<MatchResult>();
        m_engine.stepFrame();
        return result;
    }
    // Whether the last duel request asked for the player's record in its header.
    bool lastAskedForPlayer()
    {
        const std::vector<testsupport::GameRequest> sent = server().requests();
        for (auto request = sent.rbegin(); request != sent.rend(); ++request) {
            if (request->command() == kMatch) return request->envelope.header().needuerinfo();
        }
        ADD_FAILURE() << "no duel request";
        return false;
    }

    static std::string duelReply(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(kMatch, testsupport::contentOf(content));
    }
};
