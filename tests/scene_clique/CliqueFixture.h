#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/GameDataManager.h"
#include "Scene/Clique/CliqueHallItem.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <string>
#include <vector>

// The guild's screens inside the game main scene, on the loopback game server: replies built as
// the guild service sends them and the verbs the guild tests share.
class CliqueFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kClique = RequestEnum_Command_CliqueService;

    static CliqueDataManager& guild() { return *GameDataManager::shareManager()->getCliqueDataManager(); }

    static CliqueResponse reply(CliqueEnum_CliqueRequestType type,
                                CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                const std::string& reason = "")
    {
        CliqueResponse response;
        response.mutable_request()->set_requesttype(type);
        response.set_result(result);
        if (!reason.empty()) response.set_reason(reason);
        return response;
    }
    static void addGuild(CliqueResponse& response, const std::string& id, bool applying = false)
    {
        CliqueBuf* entry = response.add_clique();
        entry->set_cliqueid(id);
        entry->set_name("帮" + id);
        entry->set_level(5);
        entry->set_leadername("主" + id);
        entry->set_membership(12);
        entry->set_maxmembership(30);
        entry->set_declaration("宣言" + id);
        entry->set_isapplying(applying);
    }
    // A hall page of `count` guilds "<prefix>0"...; the player's status when given.
    static CliqueResponse hallPage(int count, const std::string& prefix = "g",
                                   CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                   CliqueEnum_CliqueRequestType type = CliqueEnum_CliqueRequestType_INDEX)
    {
        CliqueResponse page = reply(type, result);
        for (int i = 0; i < count; ++i) addGuild(page, prefix + std::to_string(i));
        return page;
    }
    static std::string bytesOf(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(kClique, testsupport::contentOf(content));
    }
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }
    static std::string serverError() { return testsupport::replyBytes(testsupport::replyHeader(kClique, "500"), nullptr); }

    // The hub in a new game main scene, stepped past its entering and its own requests' replies,
    // so none of them reaches a guild request's receiver.
    GameMainScene* showFrame()
    {
        ScenesManager::shareManage()->showGameMainScene();
        m_engine.stepFrame();
        EXPECT_TRUE(stepUntilRepliesHandled());
        return ScenesManager::shareManage()->getGameMainScene();
    }
    // The content of kind T of the game main scene, once it is there and has entered.
    template <class T>
    T* awaitContent()
    {
        if (!stepUntil([] { return mainSceneContent<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return mainSceneContent<T>();
    }
    // A hall over its first page, reached as its opener reaches it.
    template <class Hall>
    Hall* openHall(const CliqueResponse& first, Clique_Return_Scene_Type returnType = Clique_Return_Scene_Index)
    {
        if (!ScenesManager::shareManage()->getGameMainScene()) showFrame();
        const std::string content = testsupport::contentOf(first);
        EXPECT_TRUE(returnType == Clique_Return_Scene_More ? guild().decodeGetCliqueHallIndexInClique(content)
                                                           : guild().decodeGetCliqueHallIndex(content));
        guild().setReturnType(returnType);
        CliqueSceneManager::shareManager()->showCliqueHallScene();
        return awaitContent<Hall>();
    }

    // A hub line-up reply, as the home item's request gets.
    static HeroResponse lineUp()
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
        reply.set_result(HeroEnum_HeroResulttType_SUCCESS);
        return reply;
    }
    // The first menu item of the screen's menus: the return item of the guild's screens.
    static engine::MenuItemImage* returnItemOf(engine::Node* screen);

    // The row shown in cell `index` of the table: a hall row, or the row a search cell holds.
    static CliqueHallItem* rowAt(CUITableView* table, unsigned int index);
    static std::vector<std::string> rowNames(CUITableView* table, unsigned int count)
    {
        std::vector<std::string> names;
        for (unsigned int i = 0; i < count; ++i) {
            CliqueHallItem* row = rowAt(table, i);
            names.push_back(row ? labelText(row, "m_CliqueName") : "(no row)");
        }
        return names;
    }

    // Runs the press and waits until its request was answered and the overlay is gone.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        m_engine.stepFrame();
    }
    CliqueRequest sentBy(const std::function<void()>& press) { return requestSentBy<CliqueRequest>(kClique, press); }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }
    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static std::vector<std::string> toasts(engine::Node* parent) { return testsupport::toastsOver(parent); }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
};
