/*
 * Scripts the game server for the gift tests and offers builders for its replies and readers for
 * what is on screen. A test stores reply bytes under a command and request type, and the responder
 * looks them up when a request arrives. Both sides share one locked table through a shared
 * pointer. A reply must be stored before the action that triggers its request, and storing again
 * under the same key replaces the earlier one.
 */
#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GiftDataManager.h"
#include "Data/UserInfo.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "giftService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The gift screens on the loopback game server, which answers the gift service by the request's
// type and other services by their command.
class GiftFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kGift = RequestEnum_Command_Gift;
    static constexpr int kHero = RequestEnum_Command_Hero;

    GiftFixture()
    {
        // Tests start with guide type -1; the one about the guide sets 0 or 1 itself.
        player().guideType = -1;
        // The lambda holds its own shared pointer to the table instead of the fixture, so the
        // table lives as long as the responder does. The member is already initialised when the
        // constructor body runs.
        server().setResponder([answers = m_answers](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            // Stays -1 for other services and for a gift request that doesn't parse, matching the
            // key answerService stores under.
            int key = -1;
            GiftRequest sent;
            if (request.command() == kGift && sent.ParseFromString(request.content())) key = sent.requesttype();
            // Guards against a test storing a reply while the responder is reading the table.
            std::lock_guard<std::mutex> lock(answers->mutex);
            const auto found = answers->bytes.find({request.command(), key});
            // With no entry for the key the reply keeps its default body.
            if (found != answers->bytes.end()) reply.body = found->second;
            return reply;
        });
    }

    static GiftDataManager& giftData() { return *GameDataManager::shareManager()->getGiftDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // Every later gift request of the type gets the reply bytes; other services' by command.
    void answerGift(GiftEnum_GiftRequestType type, const std::string& bytes) { answer(kGift, type, bytes); }
    void answerGift(GiftEnum_GiftRequestType type, const GiftResponse& reply)
    {
        answerGift(type, testsupport::okReply(kGift, testsupport::contentOf(reply)));
    }
    // Hero replies, for example, are stored under {kHero, -1}, so the same bytes answer each hero
    // request whatever its type.
    void answerService(int command, const google::protobuf::MessageLite& reply)
    {
        answer(command, -1, testsupport::okReply(command, testsupport::contentOf(reply)));
    }

    // A reply of the type; a list carries the gifts given as {name, status}.
    struct Gift {
        std::string name;
        GiftEnum_GiftStatus status;
        GiftEnum_GiftType type = GiftEnum_GiftType_LOGIN;
    };
    // Two gifts named A and B become "gift-0" and "gift-1", with "condition of A", "progress of A"
    // and so on, so a test can work out a row's texts from the name alone. Without gifts it is a
    // successful reply with an empty list.
    static GiftResponse reply(GiftEnum_GiftRequestType type, const std::vector<Gift>& gifts = {},
                              GiftEnum_GiftResulttType result = GiftEnum_GiftResulttType_Success)
    {
        GiftResponse response;
        response.mutable_request()->set_requesttype(type);
        response.set_result(result);
        int i = 0;
        for (const Gift& gift : gifts) {
            GiftBuf* item = response.add_item();
            item->set_id("gift-" + std::to_string(i++));
            item->set_name(gift.name);
            item->set_status(gift.status);
            item->set_gifttype(gift.type);
            item->set_content("condition of " + gift.name);
            item->set_progress("progress of " + gift.name);
            item->set_spriteid(0);
        }
        return response;
    }
    // A description of `goods` goods lines ("goods-i", count i + 1) with its four texts.
    static GiftResponse detail(GiftEnum_GiftRequestType type, int goods)
    {
        // Starts from a successful reply without list items, so a take answered with it counts as
        // accepted.
        GiftResponse response = reply(type);
        GiftDrawDetailBuf* description = response.mutable_giftdrawdetail();
        description->set_title("title");
        description->set_resulttile("result title");
        description->set_nexttips("next tips");
        description->set_progress("3/5");
        for (int i = 0; i < goods; ++i) {
            GiftGoodsBuf* line = description->add_giftgoods();
            line->set_goodsname("goods-" + std::to_string(i));
            line->set_spriteid(0);
            // Counts differ from line to line: 3 goods give 1, 2 and 3.
            line->set_count(i + 1);
        }
        return response;
    }
    static GiftResponse refusal(GiftEnum_GiftRequestType type, const std::string& reason)
    {
        // The failure result and the reason go together; the reason is the text the screens are
        // expected to toast.
        GiftResponse response = reply(type, {}, GiftEnum_GiftResulttType_Fail);
        response.set_failreason(reason);
        return response;
    }

    static bool loadingShown()
    {
        // Looks the overlay up by its tag, so it works whichever screen put it there.
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }
    static std::string serverError(int command)
    {
        // The error sits in the header's code, and there is no message body to decode.
        return testsupport::replyBytes(testsupport::replyHeader(command, "500"), nullptr);
    }
    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        // A missing label yields a text that names it, so the comparison fails readably instead of
        // crashing on null.
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }
    static std::vector<std::string> sceneToasts()
    {
        return testsupport::toastsOver(engine::Director::instance().getRunningScene());
    }
    // Taps the centre of a node wherever it lies, in a table's cell too.
    static void tapInWorld(engine::Node* node)
    {
        // A fatal assertion leaves this helper alone; the calling test carries on.
        ASSERT_NE(nullptr, node);
        const engine::Size& size = node->getContentSize();
        // Half the size is a point in the node's own space, so it must be converted before
        // injection. For a node of 436 by 101 that is (218, 50.5).
        testsupport::TouchInjector::tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    // Waits until the game main scene's content is a T, one frame past its entering.
    template <class T>
    T* waitForContent()
    {
        T* shown = nullptr;
        // The assignment inside the condition keeps the content found, so the pointer is set when
        // the wait ends.
        EXPECT_TRUE(stepUntil([&] { return (shown = mainSceneContent<T>()) != nullptr; }));
        if (shown) m_engine.stepFrame();
        // Asks again after the extra frame rather than returning the earlier pointer, as the
        // content may have changed meanwhile. Null means no T is showing.
        return mainSceneContent<T>();
    }

private:
    struct Answers {
        std::mutex mutex;
        std::map<std::pair<int, int>, std::string> bytes;
    };
    void answer(int command, int type, const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(m_answers->mutex);
        m_answers->bytes[{command, type}] = bytes;
    }
    std::shared_ptr<Answers> m_answers = std::make_shared<Answers>();
};
