#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/TouchInjector.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/GameMainScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"
#include "Scene/UI/CUITableViewDataSource.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include "RealmService.pb.h"
#include "requestheader.pb.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The realm screens on the loopback game server, which answers each realm request by its request
// type with the reply the test gave for that type (an empty 200 otherwise).
class RealmFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kRealm = RequestEnum_Command_RealmService;

    RealmFixture()
    {
        server().setResponder([replies = m_byType](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            RealmRequest sent;
            if (request.command() != kRealm || !sent.ParseFromString(request.content())) return reply;
            std::lock_guard<std::mutex> lock(replies->mutex);
            const auto found = replies->bytes.find(sent.requesttype());
            if (found != replies->bytes.end()) reply.body = found->second;
            return reply;
        });
    }

    static RealmDataManager& data() { return *GameDataManager::shareManager()->getRealmDataManager(); }
    static UserInfo& player() { return *GameDataManager::shareManager()->getPlayerInfo(); }

    // Every later request of the type gets the reply, or the reply bytes as given.
    void answer(RealmEnum_RealmRequestType type, const RealmResponse& reply)
    {
        answerBytes(type, testsupport::okReply(kRealm, testsupport::contentOf(reply)));
    }
    void answerBytes(RealmEnum_RealmRequestType type, std::string bytes)
    {
        std::lock_guard<std::mutex> lock(m_byType->mutex);
        m_byType->bytes[type] = std::move(bytes);
    }

    static RealmResponse realmReply(RealmEnum_RealmRequestType type,
                                    RealmEnum_RealmResulttType result = RealmEnum_RealmResulttType_SUCCESS)
    {
        RealmResponse reply;
        reply.mutable_request()->set_requesttype(type);
        reply.set_result(result);
        return reply;
    }

    // A realm list: hero i ("h<i>", level 30 + i, heads 10 + i and 20 + i) at the wire realm of
    // `realms[i]`, and `configs` realms sent from the highest down, realm k ("realm <k>") needing
    // 100 (k + 1) experience and level 10 (k + 1), an upgrade unless k is 2 mod 3, with `gains` gains.
    static RealmResponse realmList(const std::vector<int>& realms, int configs, int gains = 2, std::int64_t exp = 250)
    {
        RealmResponse reply = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
        for (std::size_t i = 0; i < realms.size(); ++i) {
            RealmRoleRealmBuf* hero = reply.add_rolerealm();
            hero->set_roleid("h" + std::to_string(i));
            hero->set_level(30 + static_cast<int>(i));
            hero->set_headspriteid(10 + static_cast<int>(i));
            hero->set_highlightspriteid(20 + static_cast<int>(i));
            hero->set_currentrealmlevel(realms[i]);
            if (i == 0) hero->set_exp(exp);
        }
        for (int k = configs - 1; k >= 0; --k) {
            RealmCfgBuf* config = reply.add_realmcfgbuf();
            config->set_name("realm " + std::to_string(k));
            config->set_realmlevel(k + 1);
            config->set_needexp(100 * (k + 1));
            config->set_needlevel(10 * (k + 1));
            config->set_upgradeorcrossingdisaster(k % 3 == 2 ? RealmCfgBuf_UpgradeOrCrossingdisaster_CROSSINGDISASTER
                                                             : RealmCfgBuf_UpgradeOrCrossingdisaster_UPGRADE);
            for (int g = 0; g < gains; ++g) {
                AddProperty* gain = config->add_addproperty();
                gain->set_name("gain " + std::to_string(k) + "." + std::to_string(g));
                gain->set_addcount(10 * k + g);
            }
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

    // Waits for the content of kind T and one frame more, for what it schedules on entering.
    template <class T>
    T* awaitContent()
    {
        if (!stepUntil([] { return content<T>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        return content<T>();
    }

    bool loadingShown() { return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr; }

    // The realm requests the server received, in order.
    std::vector<RealmRequest> realmRequests()
    {
        std::vector<RealmRequest> sent;
        for (const testsupport::GameRequest& request : server().requests()) {
            RealmRequest parsed;
            if (request.command() == kRealm && parsed.ParseFromString(request.content())) sent.push_back(parsed);
        }
        return sent;
    }
    // Waits until the server holds more realm requests than `before` and the overlay has gone.
    bool awaitRealmReply(std::size_t before)
    {
        return stepUntil([&] { return realmRequests().size() > before && !loadingShown(); });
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

    // Whether a texture's path, as the cache resolved it, names the package picture.
    static bool isPicture(const std::string& path, const std::string& picture)
    {
        return path.size() >= picture.size() && path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
    }

    static std::string labelText(engine::Ref* screen, const char* name)
    {
        engine::Label* label = member<engine::Label>(screen, name);
        return label ? label->getString() : std::string("<no label>");
    }
    // The text of the newest message box on the running scene, or "<none>".
    static std::string messageBoxText()
    {
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : std::string("<none>");
    }

private:
    struct RepliesByType {
        std::mutex mutex;
        std::map<int, std::string> bytes;
    };
    std::shared_ptr<RepliesByType> m_byType = std::make_shared<RepliesByType>();
};
