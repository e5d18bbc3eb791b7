#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/SpritePicture.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Scene/Common/TavernTopView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/HeroPractice/HeroPracticeScene.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "HeroPracticeService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A partner who may practise, as the candidates reply carries it.
struct PracticeCandidate {
    std::string id;
    std::string name;
    int level;
    std::int64_t exp;
    int money;
    int spirit;
};

// The practice screens as the player reaches them: the tavern frame on its practice tab as the
// game main scene's content, over the loopback game server.
class PracticeFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kPractice = RequestEnum_Command_HeroPracticeService;

    static HeroPracticeDataManager& practice() { return *GameDataManager::shareManager()->getHeroPracticeDataManager(); }

    static HeroPracticeResponse practiceReply(
        HeroPracticeEnum_HeroPracticeRequestType type,
        HeroPracticeEnum_HeroPracticeResultType result = HeroPracticeEnum_HeroPracticeResultType_SUCCESS)
    {
        HeroPracticeResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(result);
        return reply;
    }
    static HeroPracticeResponse refusal(HeroPracticeEnum_HeroPracticeRequestType type, const std::string& reason)
    {
        HeroPracticeResponse reply = practiceReply(type, HeroPracticeEnum_HeroPracticeResultType_FAILURE);
        reply.set_reason(reason);
        return reply;
    }

    struct Place {
        HeroPracticeEnum_HeroPracticeVacancyStateType state;
        std::int64_t cd;
        int spriteId;
        int unlockLevel;
    };
    static HeroPracticeResponse indexReply(const std::vector<Place>& places)
    {
        HeroPracticeResponse reply = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_INDEX);
        for (const Place& place : places) {
            HeroPracticeVacancy* vacancy = reply.add_vacancylist();
            vacancy->set_state(place.state);
            if (place.cd != 0) vacancy->set_cd(place.cd);
            if (place.spriteId != 0) vacancy->set_spriteid(place.spriteId);
            if (place.unlockLevel != 0) vacancy->set_unlocklevel(place.unlockLevel);
        }
        return reply;
    }
    static HeroPracticeResponse idlePlaces(int count)
    {
        return indexReply(std::vector<Place>(static_cast<std::size_t>(count),
                                             Place{HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE, 0, 0, 0}));
    }

    // A PRACTICE_TYPE reply with the candidates, each with the same head picture.
    static HeroPracticeResponse candidates(const std::vector<PracticeCandidate>& heroes)
    {
        HeroPracticeResponse reply = practiceReply(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE);
        for (const PracticeCandidate& hero : heroes) {
            BattleForceBuf* buffer = reply.add_battleforcelist();
            buffer->set_id(hero.id);
            buffer->set_name(hero.name);
            buffer->set_level(hero.level);
            buffer->set_exp(hero.exp);
            buffer->set_money(hero.money);
            buffer->set_spirit(hero.spirit);
            buffer->set_headspriteid(10001);
            buffer->set_status(0);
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
    static HeroPracticeScene* practiceScreen()
    {
        TavernTopView* tavern = content<TavernTopView>();
        return tavern ? dynamic_cast<HeroPracticeScene*>(tavern->getPracticeScene()) : nullptr;
    }

    // The tavern on its practice tab, shown by the dungeon navigator, with the places of the
    // index reply; null when the practice screen did not come.
    HeroPracticeScene* openPractice(const HeroPracticeResponse& index)
    {
        replyWith(kPractice, index);
        CopySceneManager::shareManager()->showHeroPracticeScene();
        if (!m_engine.stepTimelessFramesUntil([] { return practiceScreen() != nullptr && !loadingShown(); })) return nullptr;
        m_engine.stepFrame();
        return practiceScreen();
    }

    // Runs the press and waits until the server has it and the overlay has gone with its reply.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(m_engine.stepTimelessFramesUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }

    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag); }

    HeroPracticeRequest lastPracticeRequest() { return lastRequest<HeroPracticeRequest>(kPractice); }
    std::size_t practiceRequestCount()
    {
        std::size_t count = 0;
        for (const testsupport::GameRequest& request : server().requests()) {
            if (request.command() == kPractice) ++count;
        }
        return count;
    }

    std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    // The package image a sprite shows ("Texture/..."); empty for an empty frame.
    static std::string imageOf(const engine::Sprite* sprite) { return testsupport::packagePictureOf(sprite); }
};
