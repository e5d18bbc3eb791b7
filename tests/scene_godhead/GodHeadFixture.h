#pragma once

#include "support/GameReplies.h"
#include "support/GodHeadReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "GodHeadService.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>

// The god-head screens as the player reaches them: a HuntIndex reply decoded, then the hunting
// screen shown as the game main scene's content, on the loopback game server.
class GodHeadFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kGodHead = RequestEnum_Command_GodHead;
    static constexpr int kHero = RequestEnum_Command_Hero;

    static GodHeadData& data() { return *GameDataManager::shareManager()->getGodHeadData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // A HuntIndex reply with the stones and five places of the counts.
    static GodHeadResponse huntIndex(const std::vector<std::string>& stones, const std::vector<int>& counts)
    {
        GodHeadResponse reply = godheadtest::godHeadReply(GodHeadEnum_GodHeadRequestType_HuntIndex);
        for (const std::string& uuid : stones) godheadtest::addStone(reply, uuid);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            godheadtest::addPlace(reply, "place" + std::to_string(i), counts[i]);
        }
        return reply;
    }

    // The content layer of the running game main scene as a T, or null.
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }

    // Decodes the reply as the main screen does, then opens the hunting screen and steps past
    // its guide check.
    template <class Screen>
    Screen* openWith(const GodHeadResponse& reply)
    {
        EXPECT_TRUE(data().decodeGodHeadData(testsupport::contentOf(reply)));
        GodHeadSceneManager::showGodHeadMainLayer();
        // The first game main scene starts running on the next frame.
        if (!stepUntil([] { return content<Screen>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<Screen>();
    }

    // Runs the press and waits until the server has it and the overlay has gone with its reply.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] {
            return server().requestCount() > before && !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag);
        }));
        m_engine.stepFrame();
    }

    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // The text of the newest toast anywhere on the running scene, or null when none shows.
    static const engine::Label* toast()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        PopTipsView* view = running ? newestToastUnder(running) : nullptr;
        return view ? view->getTextLabel() : nullptr;
    }
    static PopTipsView* newestToastUnder(engine::Node* node)
    {
        const auto& children = node->getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (auto* view = dynamic_cast<PopTipsView*>(*child)) return view;
            if (PopTipsView* view = newestToastUnder(*child)) return view;
        }
        return nullptr;
    }

    std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }

    // The last god-head request and its envelope's header flag.
    GodHeadRequest lastGodHeadRequest() { return lastRequest<GodHeadRequest>(kGodHead); }
    bool lastAskedForUserInfo() { return lastHeader(kGodHead).needuerinfo(); }
};
