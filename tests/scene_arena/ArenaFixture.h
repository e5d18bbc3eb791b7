#pragma once

#include "support/ArenaReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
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
class ArenaFixture : public testsupport::ScreenFixture {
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
    // Steps until the game main scene shows content of kind T, then one frame more.
    template <class T>
    T* awaitContent()
    {
        if (!m_engine.stepTimelessFramesUntil([] { return mainSceneContent<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return mainSceneContent<T>();
    }

    // Runs the press and waits, without the clock moving, until its request was answered and the
    // overlay is gone.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] {
            return server().requestCount() > before && !engine::HttpClient::instance().hasRequestsInFlight() && !loadingShown();
        }));
        m_engine.stepFrame();
    }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

    // A tap at the centre of opponent `index`'s figure.
    static engine::Point opponentPoint(ArenaLayer* screen, std::size_t index)
    {
        const engine::Rect& area = screen->getOpponentRects().at(index);
        return screen->getStoneContainer()->convertToWorldSpace(engine::Point(area.getMidX(), area.getMidY()));
    }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static bool shown(engine::Ref* screen, const char* name)
    {
        engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }
    std::string messageBoxText() const
    {
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : "(no box)";
    }
    static std::vector<std::string> toasts(engine::Node* parent) { return testsupport::toastsOver(parent); }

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

    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }

private:
    engine::RandomSource m_random;
};
