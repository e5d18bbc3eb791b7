#pragma once

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/StoreReplies.h"
#include "support/StoreResponder.h"
#include "support/Toasts.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GoodsData.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "storeService.pb.h"

#include <string>
#include <utility>
#include <vector>

// The bag's dialogs over a plain running scene, on the loopback game server, which answers each
// Store request by its request type with the reply the test gave for that type (an empty 200
// otherwise).
class StoreDialogFixture : public testsupport::ScreenFixture {
protected:
    static constexpr int kStore = RequestEnum_Command_Store;

    static GoodsData& goods() { return *GameDataManager::shareManager()->getGoodsData(); }

    // Every later request of the type gets the reply, or the reply bytes as given.
    void answer(StoreEnum_StoreRequestType type, const StoreResponse& reply) { m_store.answer(type, reply); }
    void answerBytes(StoreEnum_StoreRequestType type, std::string bytes) { m_store.answerBytes(type, std::move(bytes)); }

    // The Store requests the server received, in order.
    std::vector<StoreRequest> storeRequests() const
    {
        std::vector<StoreRequest> sent;
        for (const testsupport::GameRequest& request : const_cast<StoreDialogFixture*>(this)->server().requests()) {
            StoreRequest message;
            if (request.command() == kStore && message.ParseFromString(request.content())) sent.push_back(message);
        }
        return sent;
    }

    // A reply of the Store service echoing a request of the type, with a result and its text.
    static StoreResponse storeReply(StoreEnum_StoreRequestType type, StoreEnum_StoreResulttType result,
                                    const std::string& text)
    {
        StoreResponse reply = storetest::reply(type, {}, result);
        reply.set_resultcontent(text);
        return reply;
    }

    // The bag data holds these expansion options and tip, as an ExtendIndex reply leaves them.
    static void holdOptions(const std::vector<std::pair<int, std::string>>& options, const std::string& tip)
    {
        StoreResponse reply = storeReply(StoreEnum_StoreRequestType_ExtendIndex, StoreEnum_StoreResulttType_Success, tip);
        for (const auto& [count, text] : options) {
            ExtendDesBuf* option = reply.add_extenddes();
            option->set_count(count);
            option->set_des(text);
        }
        ASSERT_TRUE(GameDataManager::shareManager()->decodeStoreExpandData(testsupport::contentOf(reply)));
    }

    // The two failures a request can end in: a busy server's "500", and a reply asking for the
    // resource pack, which brings no text; each with the text the dialog is to show for it.
    struct TransportError {
        const char* what;
        std::string reply;
        std::string text;
    };
    static std::vector<TransportError> transportErrors(const std::string& shownWithoutText)
    {
        ResponseHeader noText = testsupport::replyHeader(kStore);
        GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullLevelResKey, false);
        noText.set_needsourcepack(true);
        return {
            {"busy server", testsupport::replyBytes(testsupport::replyHeader(kStore, "500"), nullptr), "网络繁忙，请稍后重试"},
            {"no text", testsupport::replyBytes(noText, nullptr), shownWithoutText},
        };
    }

    // Whether the dialog is still shown over the running scene.
    bool isOpen(engine::Node* dialog) const { return dialog->getParent() == scene(); }
    // The message of the newest message box, or null when none is shown.
    const std::string* lastBoxMessage() const
    {
        WindowsTips* box = lastShown<WindowsTips>();
        return box ? &box->getMessageLabel()->getString() : nullptr;
    }
    static std::string labelText(engine::Ref* dialog, const char* name)
    {
        engine::Label* label = member<engine::Label>(dialog, name);
        return label ? label->getString() : "(no label " + std::string(name) + ")";
    }

private:
    testsupport::StoreResponder m_store{server()};
};
