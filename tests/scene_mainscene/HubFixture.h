#pragma once

#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The hub shown through the navigator on the loopback game server, as the player reaches it.
class HubFixture : public testsupport::ScreenFixture {
protected:
    // A line-up reply with the partners named, in order.
    static HeroResponse lineUp(const std::vector<std::string>& names)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
        reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
        for (const std::string& name : names) {
            BattleForceBuf* partner = reply.add_battleforcebuf();
            partner->set_id("id-" + name);
            partner->set_name(name);
            partner->set_status(0);
        }
        return reply;
    }
    // The hub centre layer of a new frame, entered and stepped one frame.
    MainLayer* showHub()
    {
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
        return hub();
    }
    GameMainScene* frame() { return ScenesManager::shareManage()->getGameMainScene(); }
    MainLayer* hub()
    {
        GameMainScene* shown = frame();
        return shown ? dynamic_cast<MainLayer*>(shown->getContentLayer()) : nullptr;
    }
    // The newest child of kind T of the running scene (the hub replaced the fixture's own scene).
    template <class T>
    static T* shownOverHub()
    {
        return newestOnRunningScene<T>();
    }
    UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // A hub button's reply that must leave the hub where it is, with the message box or without.
    struct KeptHubCase {
        const char* name;
        std::string reply;
        bool messageBox;
    };
    // For each case, a fresh hub whose button (`press`) is answered with the case's reply.
    void expectHubKept(int command, const std::vector<KeptHubCase>& cases, const std::function<void(MainLayer*)>& press)
    {
        player().guideType = -1;
        for (const KeptHubCase& c : cases) {
            SCOPED_TRACE(c.name);
            MainLayer* layer = showHub();
            ASSERT_NE(nullptr, layer);
            replyWithBytes(command, c.reply);
            const std::size_t before = requestsOf(command);
            press(layer);
            ASSERT_TRUE(stepUntil([&] {
                return requestsOf(command) > before &&
                       !ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag);
            }));
            m_engine.stepFrames(3);
            EXPECT_EQ(layer, hub());
            EXPECT_EQ(c.messageBox, shownOverHub<WindowsTips>() != nullptr);
            ScenesManager::shareManage()->removeAllSubLayer();
        }
    }
};
