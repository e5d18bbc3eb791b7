#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Label.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"
#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The activity screens on the loopback game server, over a game main scene whose content is a
// plain layer, as a feature screen leaves the frame.
class ActivityFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kGeneral = RequestEnum_Command_GeneralActivityService;
    static constexpr int kHero = RequestEnum_Command_Hero;

    ActivityFixture() { player().guideType = -1; }

    static ActivityGiftData& gifts() { return *GameDataManager::shareManager()->getActivityGiftData(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }
    static HeaderData& header() { return *GameDataManager::shareManager()->getHeaderData(); }

    // A general-activity reply of the request type: one online or seven-day record per time
    // left (record i "cfg-i"), `goods` goods lines ("goods-i", sprite 0, count 10 x (i + 1)).
    static GeneralActivityResponse giftReply(GeneralActivityEnum_GeneralActivityRequestType type,
                                             GeneralActivityEnum_GeneralActivityResultType result,
                                             std::initializer_list<long long> deadLines, int goods = 0,
                                             const std::string& reason = "")
    {
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(result);
        if (!reason.empty()) reply.set_reason(reason);
        int i = 0;
        for (long long deadLine : deadLines) {
            GeneralActivityBuf* record = reply.add_generalactivitybuf();
            record->set_generalactivitycfgid("cfg-" + std::to_string(i++));
            record->set_deadline(deadLine);
            record->set_completed(false);
        }
        for (int n = 0; n < goods; ++n) {
            GiftGoodsBuf* line = reply.add_giftgoodsbuf();
            line->set_goodsname("goods-" + std::to_string(n));
            line->set_spriteid(0);
            line->set_count(10 * (n + 1));
        }
        return reply;
    }
    static void decode(const GeneralActivityResponse& reply)
    {
        ASSERT_TRUE(gifts().decodeActivityGiftProtoData(testsupport::contentOf(reply)));
    }

    // A game main scene with a plain content layer; the main item asks for the hub from there,
    // and the server refuses the line-up, so the frame stays as it is.
    void showGameFrame()
    {
        HeroResponse refused;
        refused.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_IndexListHero);
        refused.set_result(HeroEnum_HeroResulttType_FAIL);
        replyWith(kHero, refused);
        ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
        m_engine.stepFrame();
        ASSERT_NE(nullptr, ScenesManager::shareManage()->getGameMainScene());
    }
    // The newest pop-up of kind T on the running scene, one frame after the call made it.
    template <class T>
    T* openSubLayer(void (ScenesManager::*show)())
    {
        (ScenesManager::shareManage()->*show)();
        m_engine.stepFrame();
        return newestOnRunningScene<T>();
    }
    // Waits until the game main scene's content is a T.
    template <class T>
    T* waitForContent()
    {
        T* shown = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (shown = mainSceneContent<T>()) != nullptr; }));
        if (shown) m_engine.stepFrame();
        return mainSceneContent<T>();
    }
    // The hub asked for from the main item: the request the action sends, waited for.
    bool asksForTheHub(const std::function<void()>& action)
    {
        const HeroRequest sent = requestSentBy<HeroRequest>(kHero, action);
        return sent.requesttype() == HeroEnum_HeroRequestType_IndexListHero;
    }
    // Runs the press and waits until its request was answered and the overlay is gone.
    void pressAndAwaitReply(const std::function<void()>& press)
    {
        const std::size_t before = server().requestCount();
        press();
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }
    static std::string serverError(int command)
    {
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    // A "200" reply carrying the content, under another command than the one asked.
    static std::string otherCommand(const google::protobuf::MessageLite& content)
    {
        return testsupport::okReply(RequestEnum_Command_Gift, testsupport::contentOf(content));
    }
    // A "200" reply of the command whose content is no message of its service.
    static std::string unreadable(int command) { return testsupport::okReply(command, "\xff\xff\xff"); }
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
    // Taps the centre of a node wherever it lies, in a table's cell too.
    static void tapInWorld(engine::Node* node)
    {
        ASSERT_NE(nullptr, node);
        const engine::Size& size = node->getContentSize();
        testsupport::TouchInjector::tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
};
