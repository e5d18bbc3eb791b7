#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulData.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "GodSoulService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// Soul collection as the player reaches it: a reply decoded into the soul holder, then the
// screen shown as the game main scene's content, on the loopback game server.
class HeroSoulFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kHero = RequestEnum_Command_Hero;
    static constexpr int kGodSoul = RequestEnum_Command_GodSoulService;

    // One hero of a shop page.
    struct ShopHero {
        std::string id;
        int quality = 0;
        int starSoulPrice = 0;
        int godSoulPrice = 0;
        int whereIs = HeroEnum_WhereIsHeroType_OTHER;
        int coins = 0;
    };

    static HeroSoulDataManager& souls() { return *GameDataManager::shareManager()->getHeroSoulDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // A shop page: the player's 120 star souls, 7 god souls and 4000 of 5000 reputation, then the
    // heroes, each named "name of <id>" with model id "model of <id>".
    static HeroResponse shopPage(const std::vector<ShopHero>& heroes,
                                 HeroEnum_HeroResulttType result = HeroEnum_HeroResulttType_SUCCESS)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListCandidates);
        reply.set_result(result);
        RoleBuf* role = reply.mutable_rolebuf();
        role->set_userid("u1");
        role->set_starsoul(120);
        role->set_godsoul(7);
        role->set_reputation(4000);
        role->set_upgradereputation(5000);
        for (const ShopHero& spec : heroes) {
            BattleForceBuf* hero = reply.add_battleforcebuf();
            hero->set_id(spec.id);
            hero->set_name("name of " + spec.id);
            hero->set_status(0);
            hero->set_careername("career of " + spec.id);
            hero->set_force(10);
            hero->set_trick(20);
            hero->set_spell(30);
            hero->set_quality(static_cast<HeroEnum_HeroQualityType>(spec.quality));
            hero->set_whereis(static_cast<HeroEnum_WhereIsHeroType>(spec.whereIs));
            hero->mutable_fightskill()->set_skillname("skill of " + spec.id);
            HeroInviteCfgBuf* price = hero->mutable_heroinvitecfg();
            price->set_modelid("model of " + spec.id);
            price->set_reputationlevel(1);
            price->set_coins(spec.coins);
            price->set_starsoul(spec.starSoulPrice);
            price->set_godsoul(spec.godSoulPrice);
        }
        return reply;
    }
    static std::vector<ShopHero> heroes(int count, int firstIndex = 0)
    {
        std::vector<ShopHero> list;
        for (int i = 0; i < count; ++i) list.push_back({"h" + std::to_string(firstIndex + i), 1, 15, 0});
        return list;
    }
    static HeroResponse heroReply(HeroEnum_HeroRequestType type, HeroEnum_HeroResulttType result, const std::string& reason = "")
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(result);
        if (!reason.empty()) reply.set_reason(reason);
        return reply;
    }

    // One soul of the roulette or a draw.
    struct Soul {
        std::string id;
        int type = 0;
        int amount = 10;
    };
    static void addSoul(google::protobuf::RepeatedPtrField<GodSoulCfgbuf>* list, const Soul& soul)
    {
        GodSoulCfgbuf* buf = list->Add();
        buf->set_id(soul.id);
        buf->set_name("soul " + soul.id);
        buf->set_spriteid(1);
        buf->set_godsoultype(static_cast<GodSoulCfgbuf_GodSoulType>(soul.type));
        buf->set_lowergodsoul(soul.type == 0 ? soul.amount : 0);
        buf->set_highergodsoul(soul.type == 1 ? soul.amount : 0);
    }
    // The draw index: 11 star souls, 22 god souls, star draws 1 of 3, god draws 0 of 1.
    static GodSoulResponse drawIndex(int lowerFree = 1, int lowerTotal = 3, int higherFree = 0, int higherTotal = 1)
    {
        GodSoulResponse reply;
        reply.mutable_request()->set_requesttype(GodSoulEnum_RequestType_INDEX);
        reply.set_resultttype(GodSoulEnum_ResulttType_SUCCESS);
        reply.mutable_eightpositionmap();
        UserGodSoulBuf* counts = reply.mutable_usergodsoulbuf();
        counts->set_starsoul(11);
        counts->set_godsoul(22);
        counts->set_lowerfreecount(lowerFree);
        counts->set_lowertotalcount(lowerTotal);
        counts->set_higherfreecount(higherFree);
        counts->set_highertotalcount(higherTotal);
        return reply;
    }
    // A draw over places p0..p7 (star souls of 10, 11, ... except where `places` says otherwise).
    static GodSoulResponse drawReply(const std::vector<Soul>& gained, std::vector<Soul> places = {},
                                     GodSoulEnum_ResulttType result = GodSoulEnum_ResulttType_SUCCESS)
    {
        GodSoulResponse reply;
        reply.mutable_request()->set_requesttype(GodSoulEnum_RequestType_DIVINATION);
        reply.set_resultttype(result);
        if (places.empty()) {
            for (int i = 0; i < 8; ++i) places.push_back({"p" + std::to_string(i), 0, 10 + i});
        }
        EightPositionMap* map = reply.mutable_eightpositionmap();
        for (const Soul& soul : places) addSoul(map->mutable_godsoulcfg(), soul);
        for (const Soul& soul : gained) addSoul(map->mutable_gainsoul(), soul);
        return reply;
    }

    // Runs `show` and waits until a T is the content and its guide check has run.
    template <class T>
    T* openBy(const std::function<void()>& show)
    {
        show();
        // The first game main scene starts running on the next frame.
        if (!stepUntil([] { return mainSceneContent<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return mainSceneContent<T>();
    }

    // Runs the press and waits until the server has it and the overlay has gone with its reply.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }

    // The request types of the hero requests received, in order.
    std::vector<int> heroRequestTypes()
    {
        std::vector<int> types;
        for (const auto& request : server().requests()) {
            HeroRequest hero;
            if (request.command() == kHero && hero.ParseFromString(request.content())) types.push_back(hero.requesttype());
        }
        return types;
    }

    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // The newest toast over the node.
    static std::string toastOver(const engine::Node* node)
    {
        const std::vector<std::string> texts = testsupport::toastsOver(node);
        return texts.empty() ? std::string("<no toast>") : texts.back();
    }

    // A guide mask as a pop-up of its own or inside a tip bubble.
    static bool guideMaskShown()
    {
        if (ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag)) return true;
        const TipsGuide* bubble = newestOnRunningScene<TipsGuide>();
        return bubble && bubble->getChildByTag(PlayerGuideManager::kActionGuideTag);
    }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
};
