#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/StuntReplies.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/StuntData.h"
#include "Data/StuntUnit.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"

#include "SkillService.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The skill screens as the player reaches them: a skill index decoded, then a screen shown as the
// game main scene's content, on the loopback game server.
class StuntFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kSkill = RequestEnum_Command_SkillService;

    static StuntData& skills() { return *GameDataManager::shareManager()->getStuntData(); }

    // The content layer of the running game main scene as a T, or null.
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // Decodes the reply as the hub's skill button does, runs the show operation and steps until
    // the screen is the content (the first game main scene runs on the next frame), then a frame.
    template <class Screen>
    Screen* openWith(const SkillResponse& reply, const std::function<void()>& show)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeStuntProtoData(testsupport::contentOf(reply)));
        show();
        if (!stepUntil([] { return content<Screen>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<Screen>();
    }

    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    std::size_t skillRequests()
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& request : server().requests()) count += request.command() == kSkill ? 1 : 0;
        return count;
    }

    // Runs the press and waits until the server has one more skill request and the overlay has
    // gone with its reply, then a frame.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = skillRequests();
        press();
        ASSERT_TRUE(stepUntil([&] { return skillRequests() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }

    SkillEnum_SkillRequestType lastSkillRequestType()
    {
        return lastRequest<SkillRequest>(kSkill).requesttype();
    }

    // The timeline an effect on the node plays ("Next", "Active", "Glow"), "" without one, and
    // "several" when more than one effect is there.
    static std::string effectOn(const engine::Node* node)
    {
        std::string found;
        for (const engine::Node* child : node->getChildren()) {
            auto* animations = dynamic_cast<engine::LayoutAnimationManager*>(child->getUserObject());
            if (!animations || animations->getSequences().empty()) continue;
            if (!found.empty()) return "several";
            found = animations->getSequences().front().name;
        }
        return found;
    }
};
