#pragma once

#include "support/BossReplies.h"
#include "support/ContentScreenFixture.h"
#include "support/GameReplies.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/BossData.h"
#include "Data/BossDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Boss/BossLayer.h"

#include "engine/scene/Director.h"

#include "BossService.pb.h"
#include "requestheader.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The world boss screens on the loopback game server, which answers each boss request by its
// request type with the reply the test gave for that type (an empty 200 otherwise).
class BossFixture : public testsupport::ContentScreenFixture {
protected:
    static constexpr int kBoss = RequestEnum_Command_BossService;
    static constexpr auto kIndex = BossEnum_BossRequestType_INDEX;
    static constexpr auto kFight = BossEnum_BossRequestType_FIGHT;
    static constexpr auto kRevival = BossEnum_BossRequestType_ATTACK_ENHANCE_NORMAL;
    static constexpr auto kRebirth = BossEnum_BossRequestType_ATTACK_ENHANCE_ADVANCE;
    static constexpr auto kAwardDetail = BossEnum_BossRequestType_REWARDS_INDEX;
    static constexpr auto kTake = BossEnum_BossRequestType_REWARD_TAKE;

    BossFixture()
    {
        player().name = "逍遥子";
        server().setResponder([replies = m_byType](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            BossRequest sent;
            if (request.command() != kBoss || !sent.ParseFromString(request.content())) return reply;
            std::lock_guard<std::mutex> lock(replies->mutex);
            const auto found = replies->bytes.find(sent.requesttype());
            if (found != replies->bytes.end()) reply.body = found->second;
            return reply;
        });
    }

    static BossDataManager& boss() { return *GameDataManager::shareManager()->getBossDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }
    static std::string text(const char* key) { return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key); }

    // Every later boss request of the type gets the reply, or the reply bytes as given.
    void answer(BossEnum_BossRequestType type, const BossResponse& reply)
    {
        answerBytes(type, testsupport::okReply(kBoss, testsupport::contentOf(reply)));
    }
    void answerBytes(BossEnum_BossRequestType type, std::string bytes)
    {
        std::lock_guard<std::mutex> lock(m_byType->mutex);
        m_byType->bytes[type] = std::move(bytes);
    }

    // The boss requests of the type the server received so far.
    std::size_t bossRequestsOf(BossEnum_BossRequestType type)
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& request : server().requests()) {
            BossRequest parsed;
            if (request.command() == kBoss && parsed.ParseFromString(request.content()) && parsed.requesttype() == type) {
                ++count;
            }
        }
        return count;
    }
    // Steps timeless frames until the server holds `count` requests of the type and their replies
    // were handled.
    bool awaitBossRequests(BossEnum_BossRequestType type, std::size_t count)
    {
        return m_engine.stepTimelessFramesUntil([&] {
            return bossRequestsOf(type) >= count && !engine::HttpClient::instance().hasRequestsInFlight() && !loadingShown();
        });
    }

    // The index decoded into the boss data, as the boss card does, and the boss screen opened on it.
    BossLayer* openBoss(const BossResponse& index)
    {
        EXPECT_TRUE(boss().decodeGetBossIndexData(testsupport::contentOf(index)));
        ScenesManager::shareManage()->showBossScene();
        return awaitContent<BossLayer>();
    }
    static bool battleRuns() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }

private:
    struct RepliesByType {
        std::mutex mutex;
        std::map<int, std::string> bytes;
    };
    std::shared_ptr<RepliesByType> m_byType = std::make_shared<RepliesByType>();
};
