#pragma once

#include "support/ClimbTowerReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/GameDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/ClimbTower/ClimbTowerScene.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/scene/Director.h"

#include "ClimbTowerService.pb.h"
#include "requestheader.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The tower screens on the loopback game server, which answers each tower request by its request
// type with the reply the test gave for that type (an empty 200 otherwise).
class TowerFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kTower = RequestEnum_Command_ClimbTowerService;
    static constexpr auto kIndex = ClimbTowerEnum_ClimbTowerRequestType_INDEX;
    static constexpr auto kFight = ClimbTowerEnum_ClimbTowerRequestType_FIGHT;
    static constexpr auto kBox = ClimbTowerEnum_ClimbTowerRequestType_DRAW_GIFT;
    static constexpr auto kBuy = ClimbTowerEnum_ClimbTowerRequestType_BUY_TOKEN;

    TowerFixture()
    {
        server().setResponder([replies = m_byType, fallback = m_otherCommands](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            ClimbTowerRequest sent;
            if (request.command() != kTower || !sent.ParseFromString(request.content())) {
                std::lock_guard<std::mutex> lock(fallback->mutex);
                const auto found = fallback->replies.find(request.command());
                return found != fallback->replies.end() ? found->second : reply;
            }
            std::lock_guard<std::mutex> lock(replies->mutex);
            const auto found = replies->bytes.find(sent.requesttype());
            if (found != replies->bytes.end()) reply.body = found->second;
            return reply;
        });
    }

    static ClimbTowerDataManager& tower() { return *GameDataManager::shareManager()->getClimbTowerDataManager(); }

    // Every later tower request of the type gets the reply, or the reply bytes as given.
    void answer(ClimbTowerEnum_ClimbTowerRequestType type, const ClimbTowerResponse& reply)
    {
        answerBytes(type, testsupport::okReply(kTower, testsupport::contentOf(reply)));
    }
    void answerBytes(ClimbTowerEnum_ClimbTowerRequestType type, std::string bytes)
    {
        std::lock_guard<std::mutex> lock(m_byType->mutex);
        m_byType->bytes[type] = std::move(bytes);
    }
    // Every later request of another command gets the reply, or the scripted answer as given.
    void answerCommand(int command, const google::protobuf::MessageLite& reply)
    {
        testsupport::ScriptedReply answer;
        answer.body = testsupport::okReply(command, testsupport::contentOf(reply));
        answerCommand(command, std::move(answer));
    }
    void answerCommand(int command, testsupport::ScriptedReply answer)
    {
        std::lock_guard<std::mutex> lock(m_otherCommands->mutex);
        m_otherCommands->replies[command] = std::move(answer);
    }

    // The tower requests the server received, in order.
    std::vector<ClimbTowerRequest> towerRequests()
    {
        std::vector<ClimbTowerRequest> sent;
        for (const testsupport::GameRequest& request : server().requests()) {
            ClimbTowerRequest parsed;
            if (request.command() == kTower && parsed.ParseFromString(request.content())) sent.push_back(parsed);
        }
        return sent;
    }
    // Waits for the tower request at `index` (0 the first) and for the loading overlay to go.
    ClimbTowerRequest awaitTowerRequest(std::size_t index)
    {
        stepUntil([&] { return towerRequests().size() > index && !loadingShown(); });
        const std::vector<ClimbTowerRequest> sent = towerRequests();
        return sent.size() > index ? sent[index] : ClimbTowerRequest();
    }

    // The tower data filled with the pages as decoded replies, and the map opened over them.
    ClimbTowerScene* openMap(std::initializer_list<ClimbTowerResponse> pages)
    {
        tower().clearNodeListData();
        for (const ClimbTowerResponse& page : pages) tower().decodeTowerIndex(testsupport::contentOf(page));
        ScenesManager::shareManage()->showClimbTowerScene();
        m_engine.stepFrame();
        return content<ClimbTowerScene>();
    }

    // The content layer of the running game main scene as a T, or null.
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }
    static bool battleRuns() { return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene()); }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

private:
    struct RepliesByKey {
        std::mutex mutex;
        std::map<int, std::string> bytes;
    };
    struct AnswersByCommand {
        std::mutex mutex;
        std::map<int, testsupport::ScriptedReply> replies;
    };
    std::shared_ptr<RepliesByKey> m_byType = std::make_shared<RepliesByKey>();
    std::shared_ptr<AnswersByCommand> m_otherCommands = std::make_shared<AnswersByCommand>();
};
