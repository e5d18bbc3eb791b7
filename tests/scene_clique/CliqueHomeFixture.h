#pragma once

#include "scene_clique/CliqueFixture.h"

#include "Data/CliqueUpgradeData.h"
#include "Data/CliqueUserData.h"
#include "Data/UserInfo.h"
#include "Scene/Clique/CliqueHomeScene.h"
#include "Scene/Clique/CliqueNavigationLayer.h"

#include "engine/ui/ControlButton.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace cliquetest {

// The player of the guild tests.
constexpr const char* kPlayer = "20417";

// What a BUILDING_INDEX reply tells of the player's guild, as the tests vary it.
struct Guild {
    std::string leaderId = kPlayer;
    std::string viceLeaderId;
    std::string viceLeaderName = "月灵";
    int level = 3;
    int bigBuildingLevel = 12;
    std::string announcement = "今晚八点帮派集合。";
    int godsCoin = 120;
};

} // namespace cliquetest

// The guild member screens under the tab bar: the guild as BUILDING_INDEX and MORE describe it,
// and the verbs to reach the home and the bar.
class CliqueHomeFixture : public CliqueFixture {
protected:
    static constexpr const char* kPlayer = cliquetest::kPlayer;
    using Guild = cliquetest::Guild;

    // A BUILDING_INDEX reply of the player's guild.
    static CliqueResponse buildingIndex(const Guild& g = Guild(),
                                        CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                        const std::string& reason = "")
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_BUILDING_INDEX, result, reason);
        CliqueBuf* clique = response.add_clique();
        clique->set_name("逍遥派");
        clique->set_level(g.level);
        clique->set_number(5000000001LL);
        clique->set_rank(4);
        clique->set_announcement(g.announcement);
        clique->set_leaderid(g.leaderId);
        clique->set_leadername("逍遥子");
        clique->set_viceleaderid(g.viceLeaderId);
        clique->set_viceleadername(g.viceLeaderName);
        clique->set_coffer(58000);
        clique->set_prosperity(3600);
        clique->set_fairystone(240);
        CliqueUserBuf* user = response.add_cliqueuser();
        user->set_userid(kPlayer);
        user->set_positionname("帮主");
        user->set_contribution(120);
        user->set_totalcontribution(3400);
        response.mutable_cliquebuildinglevel()->set_bigbuildinglevel(g.bigBuildingLevel);
        response.set_godscoin(g.godsCoin);
        return response;
    }
    // A MORE reply with the five counts: exploit, mammon, soul magic, soul knack, chat.
    static CliqueResponse moreReply(std::array<int, 5> counts = {3, 0, 2, 1, 5},
                                    CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                                    const std::string& reason = "")
    {
        CliqueResponse response = reply(CliqueEnum_CliqueRequestType_MORE, result, reason);
        CliqueFunctionCountBuf* functions = response.mutable_cliquefunctioncount();
        functions->set_exploit(counts[0]);
        functions->set_mammon(counts[1]);
        functions->set_soulmagic(counts[2]);
        functions->set_soulknack(counts[3]);
        functions->set_chat(counts[4]);
        return response;
    }

    // The home over the guild, as the map opens it.
    CliqueHomeScene* openHome(const Guild& g = Guild())
    {
        if (!ScenesManager::shareManage()->getGameMainScene()) showFrame();
        GameDataManager::shareManager()->getPlayerInfo()->userId = kPlayer;
        EXPECT_TRUE(guild().decodeCliqueBuildIndex(testsupport::contentOf(buildingIndex(g))));
        ScenesManager::shareManage()->showCliqueHomeScene();
        return awaitContent<CliqueHomeScene>();
    }

    // The server answers each guild request by its type; another type gets an empty 200.
    void answerByType(const std::map<CliqueEnum_CliqueRequestType, CliqueResponse>& replies)
    {
        auto bodies = std::make_shared<std::map<int, std::string>>();
        for (const auto& [type, content] : replies) (*bodies)[type] = bytesOf(content);
        server().setResponder([bodies](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply answer;
            CliqueRequest sent;
            if (request.command() == kClique && sent.ParseFromString(request.content())) {
                const auto found = bodies->find(sent.requesttype());
                if (found != bodies->end()) answer.body = found->second;
            }
            return answer;
        });
    }

    // The tab bar a guild screen added.
    static CliqueNavigationLayer* barOf(engine::Node* screen)
    {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* bar = dynamic_cast<CliqueNavigationLayer*>(child)) return bar;
        }
        return nullptr;
    }
    static engine::ControlButton* button(engine::Ref* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
};
