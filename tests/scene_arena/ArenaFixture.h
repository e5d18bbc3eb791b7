#pragma once

#include "support/ArenaReplies.h"
#include "support/GameReplies.h"
#include "support/ContentScreenFixture.h"
#include "support/SoundEffects.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Arena/ArenaLayer.h"
#include "Scene/Arena/ArenaMainScene.h"
#include "Scene/Arena/ArenaSubLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/base/RandomSource.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "ArenaService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The arena's screens as their openers show them, on the loopback game server, with the random
// source seeded so that the stone column is the same on every run.
class ArenaFixture : public testsupport::ContentScreenFixture {
protected:
    static constexpr int kArena = RequestEnum_Command_ArenaService;

    ArenaFixture()
    {
        m_random.seed(7);
        engine::RandomSource::setCurrent(&m_random);
        player().userId = "20417";
        player().name = "逍遥子";
        player().level = 40;
    }
    ~ArenaFixture() override { engine::RandomSource::setCurrent(nullptr); }

    static ArenaData& arena() { return *GameDataManager::shareManager()->getArenaData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // Decodes the index as an opener does and shows the arena, one frame past its guide check.
    ArenaLayer* openArena(const ArenaResponse& index)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeArenaData(testsupport::contentOf(index)));
        ScenesManager::shareManage()->showArenaScene();
        return awaitContent<ArenaLayer>();
    }
    ArenaMainScene* openCard()
    {
        ScenesManager::shareManage()->showArenaMainScene();
        return awaitContent<ArenaMainScene>();
    }

    // A tap at the centre of opponent `index`'s figure.
    static engine::Point opponentPoint(ArenaLayer* screen, std::size_t index)
    {
        const engine::Rect& area = screen->getOpponentRects().at(index);
        return screen->getStoneContainer()->convertToWorldSpace(engine::Point(area.getMidX(), area.getMidY()));
    }

    // The server answers each arena request by its type from the replies given; other requests
    // get an empty 200.
    void answerByType(const std::map<ArenaEnum_ArenaRequestType, ArenaResponse>& replies)
    {
        std::map<int, std::string> bytes;
        for (const auto& [type, reply] : replies) bytes[type] = testsupport::okReply(kArena, testsupport::contentOf(reply));
        server().setResponder([bytes](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply answer;
            ArenaRequest asked;
            if (request.command() == kArena && asked.ParseFromString(request.content())) {
                const auto found = bytes.find(asked.requesttype());
                if (found != bytes.end()) answer.body = found->second;
            }
            return answer;
        });
    }

private:
    engine::RandomSource m_random;
};
