#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/SynthesisReplies.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/Synthesis/SynthesisCardScene.h"
#include "Scene/Synthesis/SynthesisDrugScene.h"
#include "Scene/Synthesis/SynthesisScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "SynthesisService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

// The synthesis screens on the loopback game server, which answers a synthesis request by its
// request type, synthesis type and page with the reply the test gave for them, and any other
// command by the command (an empty 200 otherwise).
class SynthesisFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kSynthesis = RequestEnum_Command_SynthesisService;
    static constexpr int kMaterial = RequestEnum_Command_MaterialService;
    static constexpr int kForce = SythesisEnum_SynthetizeTypeBuf_DRUG_FORCE;
    static constexpr int kSkill = SythesisEnum_SynthetizeTypeBuf_DRUG_SKILL;
    static constexpr int kSpell = SythesisEnum_SynthetizeTypeBuf_DRUG_SPELL;
    static constexpr int kWhite = SythesisEnum_SynthetizeTypeBuf_JADE_WHITE;
    static constexpr int kGreen = SythesisEnum_SynthetizeTypeBuf_JADE_GREEN;
    static constexpr auto kIndex = SythesisEnum_SythesisRequestType_INDEX;
    static constexpr auto kSynthesize = SythesisEnum_SythesisRequestType_SYNTHESIZE;
    static constexpr auto kJadeIndex = SythesisEnum_SythesisRequestType_JADE_INDEX;

    SynthesisFixture()
    {
        server().setResponder([replies = m_replies](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            std::lock_guard<std::mutex> lock(replies->mutex);
            SythesisRequest sent;
            if (request.command() == kSynthesis && sent.ParseFromString(request.content())) {
                const auto found = replies->bySynthesis.find(Key{sent.requesttype(), sent.synthetizetype(), sent.pageno()});
                if (found != replies->bySynthesis.end()) reply = found->second;
                return reply;
            }
            const auto found = replies->byCommand.find(request.command());
            if (found != replies->byCommand.end()) reply.body = found->second;
            return reply;
        });
    }

    static SynthesisDataManager& data() { return *GameDataManager::shareManager()->getSynthesisDataManager(); }
    static SynthesisAllData* page() { return data().getSynthesisGoodsIndexAt(0); }

    // Every later synthesis request of the type, synthesis type and page gets the reply (held
    // until the test releases it, when asked).
    void answer(SythesisEnum_SythesisRequestType type, int synthetizeType, int pageNo, const SythesisResponse& content,
                bool held = false)
    {
        answerBytes(type, synthetizeType, pageNo, testsupport::okReply(kSynthesis, testsupport::contentOf(content)), held);
    }
    void answerBytes(SythesisEnum_SythesisRequestType type, int synthetizeType, int pageNo, std::string bytes,
                     bool held = false)
    {
        testsupport::ScriptedReply reply;
        reply.body = std::move(bytes);
        reply.held = held;
        std::lock_guard<std::mutex> lock(m_replies->mutex);
        m_replies->bySynthesis[Key{type, synthetizeType, pageNo}] = reply;
    }
    // The recipe list of the synthesis type's first page.
    void answerList(int synthetizeType, const SythesisResponse& content, bool held = false)
    {
        answer(kIndex, synthetizeType, 1, content, held);
    }
    // Any other command.
    void answerCommand(int command, const google::protobuf::MessageLite& content)
    {
        std::lock_guard<std::mutex> lock(m_replies->mutex);
        m_replies->byCommand[command] = testsupport::okReply(command, testsupport::contentOf(content));
    }

    // The synthesis requests the server received, in order.
    std::vector<SythesisRequest> synthesisRequests()
    {
        std::vector<SythesisRequest> sent;
        for (const testsupport::GameRequest& request : server().requests()) {
            SythesisRequest parsed;
            if (request.command() == kSynthesis && parsed.ParseFromString(request.content())) sent.push_back(parsed);
        }
        return sent;
    }
    // The synthesis request at `index`, waited for.
    SythesisRequest synthesisRequest(std::size_t index) { return requestOf<SythesisRequest>(kSynthesis, index); }
    // Steps until the server has had `count` synthesis requests, every reply is handled and the
    // overlay has gone, then one frame more for what the replies scheduled.
    bool awaitSynthesisReplies(std::size_t count)
    {
        const bool quiet = stepUntil([&] {
            return requestsOf(kSynthesis) >= count && !engine::HttpClient::instance().hasRequestsInFlight() &&
                   !loadingShown();
        });
        m_engine.stepFrame();
        return quiet;
    }
    static bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // The content layer of the running game main scene as a T, or null.
    template <class T>
    static T* content()
    {
        GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
        return frame ? dynamic_cast<T*>(frame->getContentLayer()) : nullptr;
    }
    // Decodes the force drugs' list as the more menu does and shows the synthesis screen.
    SynthesisScene* openSynthesis(const SythesisResponse& forceList)
    {
        EXPECT_TRUE(data().decodeGetSynthesisListData(testsupport::contentOf(forceList)));
        ScenesManager::shareManage()->showSynthesis();
        if (!stepUntil([] { return content<SynthesisScene>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<SynthesisScene>();
    }

    // Taps the middle of a table's row, where a finger would.
    static void tapRow(CUITableView* table, unsigned int row)
    {
        CUITableViewCell* cell = table ? table->cellAtIndex(row) : nullptr;
        ASSERT_NE(nullptr, cell);
        const engine::Size size = table->getDataSource()->tableCellSizeForIndex(table, row);
        const engine::Point middle(cell->getPosition().x + size.width / 2, cell->getPosition().y + size.height / 2);
        testsupport::TouchInjector::tap(cell->getParent()->convertToWorldSpace(middle));
    }

    // The text of the newest message box on the running scene, or "<none>".
    static std::string messageBoxText()
    {
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : std::string("<none>");
    }
    static std::vector<std::string> toasts(const engine::Node* parent) { return testsupport::toastsOver(parent); }
    static std::string serverError()
    {
        return testsupport::replyBytes(testsupport::replyHeader(kSynthesis, "500"), nullptr);
    }

private:
    using Key = std::tuple<int, int, int>;
    struct Replies {
        std::mutex mutex;
        std::map<Key, testsupport::ScriptedReply> bySynthesis;
        std::map<int, std::string> byCommand;
    };
    std::shared_ptr<Replies> m_replies = std::make_shared<Replies>();
};
