#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/GodHeadData.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpDelegate.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "GodHeadService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <optional>
#include <string>

// The pages of the hero-info viewer on a plain running scene, after the replies the viewer
// stands on came from the loopback game server and were decoded as the viewer decodes them:
// another player's hero list and his god-head list.
class HeroInfoPagesFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kHero = RequestEnum_Command_Hero;
    static constexpr int kGodHead = RequestEnum_Command_GodHead;
    static constexpr int kStore = RequestEnum_Command_Store;
    static constexpr const char* kOtherUser = "other";

    HeroInfoPagesFixture() { player().userId = "player"; }

    static HeroPartnerDataManager& partners() { return *GameDataManager::shareManager()->getHeroPartnerDataManager(); }
    static GodHeadData& godHeads() { return *GameDataManager::shareManager()->getGodHeadData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // A ListHero reply for the other player's heroes.
    static HeroResponse foreignList()
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
        reply.mutable_request()->set_otheruserid(kOtherUser);
        reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
        return reply;
    }

    // A hero of such a list, named "hero <id>".
    static BattleForceBuf* addHero(HeroResponse& list, const std::string& id)
    {
        BattleForceBuf* hero = list.add_battleforcebuf();
        hero->set_id(id);
        hero->set_name("hero " + id);
        hero->set_status(0);
        return hero;
    }

    // Asks for the other player's heroes as a viewing screen does and decodes the reply.
    void loadForeignHeroes(const HeroResponse& list)
    {
        partners().setOtherUserId(kOtherUser);
        const std::string content = fetch(kHero, list, [](HttpDelegate* catcher) {
            HttpConnectManager::shareConnectManager()->sendHeroPartnerListByOtherRequest(catcher, kOtherUser);
        });
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(content));
    }

    // Asks for the other player's god heads as the viewer's god-head tab does and decodes the reply.
    void loadGodHeads(const GodHeadResponse& list)
    {
        const std::string content = fetch(kGodHead, list, [](HttpDelegate* catcher) {
            HttpConnectManager::shareConnectManager()->sendHeroInfoGodHeadRequest(kOtherUser, catcher);
        });
        ASSERT_TRUE(godHeads().decodeGodHeadData(content));
    }

    static std::string labelText(engine::Ref* screen, const std::string& name)
    {
        engine::Label* label = member<engine::Label>(screen, name.c_str());
        return label ? label->getString() : std::string("<no label>");
    }
    // Whether the sprite shows the package picture of the path.
    static bool shows(engine::Sprite* sprite, const std::string& path)
    {
        engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
        const std::string shown = frame && frame->getTexture() ? frame->getTexture()->getPath() : "";
        return shown.size() >= path.size() && shown.compare(shown.size() - path.size(), path.size(), path) == 0;
    }
    static std::string text(const char* key)
    {
        DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
        texts->loadChineseInfoData();
        const char* found = texts->getChineseNameAtKey(key);
        return found ? found : "";
    }

private:
    // Holds the reply slot until the content arrives.
    class ContentCatcher : public HttpDelegate {
    public:
        void onExecuteHttpReceiveData(ResponseHeader, std::string content) override { received = std::move(content); }
        void onExecuteHttpError(int, const char*) override { received = std::string(); }
        std::optional<std::string> received;
    };

    template <class Send>
    std::string fetch(int command, const google::protobuf::MessageLite& reply, Send send)
    {
        replyWith(command, reply);
        ContentCatcher catcher;
        send(&catcher);
        EXPECT_TRUE(stepUntil([&] { return catcher.received.has_value(); }));
        HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(&catcher);
        return catcher.received.value_or(std::string());
    }
};
