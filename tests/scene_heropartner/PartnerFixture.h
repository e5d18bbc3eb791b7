#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/HeroPartner/HeroPartnerScene.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"

#include "engine/base/Retained.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <string>

// The player's partner list decoded as the hub leaves it, and the partner screen opened on it
// through the navigator, over the loopback game server.
class PartnerFixture : public testsupport::ScreenFixture {
protected:
    static constexpr const char* kPlayerId = "player";

    PartnerFixture() { player().userId = kPlayerId; }

    // A ListHero reply of `count` partners "p0", "p1", ..., the player's own role first.
    static HeroResponse partnerList(int count)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
        reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
        for (int i = 0; i < count; ++i) {
            BattleForceBuf* partner = reply.add_battleforcebuf();
            partner->set_id(i == 0 ? kPlayerId : "p" + std::to_string(i));
            partner->set_name("name " + std::to_string(i));
            partner->set_careername("career " + std::to_string(i));
            partner->set_level(10 + i);
            partner->set_exp(1200);
            partner->set_upgradeexp(5000);
            partner->set_life(300 + i);
            partner->set_force(40 + i);
            partner->set_trick(50 + i);
            partner->set_spell(60 + i);
            partner->set_status(0);
        }
        return reply;
    }
    static HeroPartnerDataManager& partners() { return *GameDataManager::shareManager()->getHeroPartnerDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // The screen the navigator registered, once it runs.
    static HeroPartnerScene* openScreen()
    {
        HeroPartnerScene* screen = HeroPartnerSceneManager::shareManager()->getHeroPartnerScene();
        return screen && screen->isRunning() ? screen : nullptr;
    }
    HeroPartnerScene* openOn(const HeroResponse& list, int index)
    {
        EXPECT_TRUE(partners().decodeGetHeroPartnerList(testsupport::contentOf(list)));
        ScenesManager::shareManage()->showPartnerScene(index);
        EXPECT_TRUE(stepUntil([] { return openScreen() != nullptr; }));
        // Its guide check takes touches back on the next frame.
        m_engine.stepFrame();
        return openScreen();
    }
    HeroPartnerScene* openOn(int count, int index) { return openOn(partnerList(count), index); }
    // Steps until the navigator shows another partner screen than `before`, which the caller
    // keeps alive meanwhile.
    HeroPartnerScene* reopenedAfter(const engine::Retained<HeroPartnerScene>& before)
    {
        HeroPartnerScene* reopened = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (reopened = openScreen()) != nullptr && reopened != before; }));
        return reopened;
    }
};
