#pragma once

#include "support/GameReplies.h"
#include "support/RecordingDelegate.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Data/GodHeadData.h"
#include "Scene/HeroInfo/HeroInfoScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/TouchInjector.h"

#include "GodHeadService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <string>

// Another player's heroes fetched over the loopback game server and decoded as a friend or
// ranking screen leaves them, and the viewer opened on them through the navigator.
class HeroInfoFixture : public testsupport::ScreenFixture {
protected:
    static constexpr const char* kPlayerId = "player";
    static constexpr const char* kViewedId = "viewed";
    // Pictures of the package: the figure, the plain head and the highlighted head.
    static constexpr int kPictureSprite = 10001;
    static constexpr int kHeadSprite = 10002;
    static constexpr int kHighlightSprite = 10003;

    HeroInfoFixture() { GameDataManager::shareManager()->getPlayerInfo()->userId = kPlayerId; }

    // The viewed player's ListHero reply with `count` heroes "h0", "h1", ...
    static HeroResponse foreignList(int count)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
        reply.mutable_request()->set_otheruserid(kViewedId);
        reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
        for (int i = 0; i < count; ++i) {
            BattleForceBuf* hero = reply.add_battleforcebuf();
            hero->set_id("h" + std::to_string(i));
            hero->set_name("hero " + std::to_string(i));
            hero->set_careername("career " + std::to_string(i));
            hero->set_level(20 + i);
            hero->set_exp(300);
            hero->set_upgradeexp(1000);
            hero->set_life(500 + i);
            hero->set_force(70 + i);
            hero->set_trick(80 + i);
            hero->set_spell(90 + i);
            hero->set_spriteid(kPictureSprite);
            hero->set_headspriteid(kHeadSprite);
            hero->set_highlightspriteid(kHighlightSprite);
            hero->set_status(0);
        }
        return reply;
    }
    static HeroPartnerDataManager& partners() { return *GameDataManager::shareManager()->getHeroPartnerDataManager(); }

    // Asks the server for the viewed player's heroes as the opening screens do and decodes them.
    void fetchForeignList(const HeroResponse& list)
    {
        partners().setOtherUserId(kViewedId);
        const std::string content = fetch(RequestEnum_Command_Hero, list, [](HttpDelegate* asker) {
            HttpConnectManager::shareConnectManager()->sendHeroPartnerListByOtherRequest(asker, kViewedId);
        });
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(content));
    }
    // Asks for the viewed player's god heads as the viewer's god-head tab does and decodes them.
    void fetchGodHeads(const GodHeadResponse& list)
    {
        const std::string content = fetch(RequestEnum_Command_GodHead, list, [](HttpDelegate* asker) {
            HttpConnectManager::shareConnectManager()->sendHeroInfoGodHeadRequest(kViewedId, asker);
        });
        ASSERT_TRUE(GameDataManager::shareManager()->getGodHeadData()->decodeGodHeadData(content));
    }
    // A finger on head `index` of the viewer's strip.
    void tapHead(HeroInfoScene* viewer, int index)
    {
        CUITableViewCell* cell = viewer->getHeadTable()->cellAtIndex(static_cast<unsigned int>(index));
        ASSERT_NE(nullptr, cell) << "head " << index;
        testsupport::TouchInjector::tap(cell->convertToWorldSpace(engine::Point(HeroInfoSceneBLL::kHeadWidth / 2, 20)));
        m_engine.stepFrame();
    }
    // The viewer on the stage, or null.
    static HeroInfoScene* openViewer()
    {
        HeroInfoScene* viewer = HeroInfoSceneManager::shareManager()->getHeroInfoScene();
        return viewer && viewer->isRunning() ? viewer : nullptr;
    }
    HeroInfoScene* openOn(const HeroResponse& list)
    {
        fetchForeignList(list);
        ScenesManager::shareManage()->showPartnerSceneByOther();
        EXPECT_TRUE(stepUntil([] { return openViewer() != nullptr; }));
        return openViewer();
    }
    HeroInfoScene* openOn(int count) { return openOn(foreignList(count)); }

private:
    // The content of the server's reply to what `send` asks with the delegate it is given.
    template <class Send>
    std::string fetch(int command, const google::protobuf::MessageLite& reply, Send send)
    {
        replyWith(command, reply);
        testsupport::RecordingDelegate asker;
        send(&asker);
        EXPECT_TRUE(stepUntil([&] { return !asker.events.empty(); }));
        HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(&asker);
        const std::string prefix = "data " + std::to_string(command) + " ";
        if (asker.events.empty() || asker.events[0].rfind(prefix, 0) != 0) {
            ADD_FAILURE() << "no content of command " << command;
            return std::string();
        }
        return asker.events[0].substr(prefix.size());
    }
};
