#pragma once

#include "scene_friend/FriendFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/RankData.h"
#include "Scene/Rank/RankItem.h"
#include "Scene/Rank/RankScene.h"

#include "support/TouchInjector.h"

#include "RankService.pb.h"

#include <string>
#include <vector>

// The ranking screens as the player reaches them: a ranking page decoded into the ranking data,
// then the navigator's show operation, on the loopback game server.
class RankFixture : public FriendFixture {
protected:
    static constexpr int kRankCommand = RequestEnum_Command_RankService;
    static constexpr auto kLevel = RankEnum_RankRequestType_LEVEL;
    static constexpr auto kPower = RankEnum_RankRequestType_COMBATPOWER;
    static constexpr auto kLeague = RankEnum_RankRequestType_CLIQUELEVEL;

    RankFixture()
    {
        ranks().keepOnReturn = false;
        ranks().releaseRankData();
        ranks().currentType = kLevel;
    }

    static RankData& ranks() { return *GameDataManager::shareManager()->getRankData(); }

    // A page of `count` players from place `first` on; "u<place>" each, the third a friend.
    static RankResponse rankPage(RankEnum_RankRequestType type, int first, int count,
                                 RankEnum_RankResultType result = RankEnum_RankResultType_SUCCESS)
    {
        RankResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_type(result);
        for (int place = first; place < first + count; ++place) {
            RankBuf* entry = reply.add_rank();
            entry->set_rank(place);
            entry->set_userid("u" + std::to_string(place));
            entry->set_nick("n" + std::to_string(place));
            entry->set_value(100 - place);
            entry->set_cliquename("c" + std::to_string(place));
            entry->set_cliquemembership(place);
            entry->set_isfriend(place == 3);
        }
        reply.mutable_ownrank()->set_rank(37);
        reply.mutable_ownrank()->set_value(40);
        reply.mutable_ownrank()->set_cliquename("逍遥派");
        return reply;
    }
    // The screen as the more menu opens it, its rows shown in.
    RankScene* openRanks(const RankResponse& first)
    {
        // A shown ranking empties the lists as it leaves: it goes before the page is decoded.
        if (content<RankScene>()) {
            ScenesManager::shareManage()->showMainMoreLayer();
            stepUntil([] { return content<RankScene>() == nullptr; });
        }
        EXPECT_TRUE(GameDataManager::shareManager()->decodeRankProtoData(testsupport::contentOf(first)));
        ScenesManager::shareManage()->showRankScene();
        return awaitRanks();
    }
    RankScene* awaitRanks()
    {
        RankScene* screen = awaitContent<RankScene>();
        if (screen) stepUntil([&] { return !screen->getTableView()->isShowInPending(); });
        return screen;
    }
    // A finger down and up where only the screen takes it: the list may page once more.
    void touchScreen()
    {
        testsupport::TouchInjector::tap(engine::Point(240.0f, 600.0f));
        m_engine.stepFrame();
    }
    static void pull(RankScene* screen, float y = 11.0f)
    {
        screen->getTableView()->setContentOffset(engine::Point(0.0f, y), false);
    }
    static RankItem* rankRowAt(RankScene* screen, unsigned int index) { return rowAt<RankItem>(screen->getTableView(), index); }
    // The row of the entry with the place, found by its cell.
    unsigned int indexOfPlace(int place) const
    {
        for (int i = 0; i < ranks().getRankSize(); ++i) {
            if (ranks().getRankItemAtIndex(i)->rank == place) return static_cast<unsigned int>(i);
        }
        return 0;
    }
    static std::string text(const char* key)
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
};
