#pragma once

#include "support/ChargeReplies.h"
#include "support/ChildrenOf.h"
#include "support/TitledButton.h"
#include "support/GameReplies.h"
#include "support/JavaVm.h"
#include "support/RecordingActivity.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/GameMall/ChargeListItem.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Director.h"

#include "ChargeService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <string>
#include <vector>

// What the recharge tests share: the recording host activity, a logged-in player, charge lists
// of any size, and the recharge list as the navigator shows it, on the loopback game server.
class RechargeFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kCharge = RequestEnum_Command_ChargeService;

    void SetUp() override
    {
        testsupport::javaVm(SCENE_RECHARGE_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        player()->userId = "20417";
        player()->oid = "oid-1";
        player()->sid = "sid-1";
    }

    std::vector<std::string> hostCalls() { return testsupport::RecordingActivity::takeCalls(m_env); }

    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    static MallData* mall() { return GameDataManager::shareManager()->getMallData(); }
    static ScenesManager* navigator() { return ScenesManager::shareManage(); }
    static bool loading() { return navigator()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    static ChargeResponse chargeList(int offers, int promotional = -1, bool firstRecharge = false)
    {
        return testsupport::chargeListReply(offers, promotional, firstRecharge);
    }
    static ChargeResponse refusedList() { return testsupport::chargeListReply(1, -1, false, ChargeEnum_ChargeResultTypeBuf_FAIL); }

    // The list as an opener shows it: the offers decoded, then the navigator's show operation.
    ChargeLayer* openList(const ChargeResponse& offers)
    {
        EXPECT_TRUE(GameDataManager::shareManager()->decodeChargeListData(testsupport::contentOf(offers)));
        navigator()->showChargeScene();
        return awaitList();
    }
    // Steps until a list other than `previous` is shown, one frame past its entering.
    ChargeLayer* awaitList(const ChargeLayer* previous = nullptr)
    {
        if (!stepUntil([&] { return shownList() && shownList() != previous; })) return nullptr;
        m_engine.stepFrame();
        return shownList();
    }
    static ChargeLayer* shownList() { return newestOnRunningScene<ChargeLayer>(); }

    // The offer cell at the offer's index, in its row.
    static ChargeListItem* offerAt(ChargeLayer* list, int index)
    {
        CUITableViewCell* row = list->getOfferTable()->cellAtIndex(static_cast<unsigned int>(index / ChargeLayer::kOffersPerRow));
        if (!row) return nullptr;
        const std::vector<ChargeListItem*> offers = testsupport::childrenOf<ChargeListItem>(row);
        const std::size_t place = static_cast<std::size_t>(index % ChargeLayer::kOffersPerRow);
        return place < offers.size() ? offers[place] : nullptr;
    }

    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    // A "200" reply carrying the content, under another command than the one asked.
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(content));
    }

    JNIEnv* m_env = nullptr;
};
