// Feeds arbitrary bytes to the reply handling as a reply from the network: parse, status, reply
// cache (on a budget of a few hundred bytes, which it must hold), header application, delivery
// and tips; a reply the cache kept is then served again. The same bytes go to the battle decoder
// as a battle report and to the envelope decoder. A reply that parses has its content read by
// every decoder of its command, from the table of command to decoder (ReplyDecoders.h: every data
// holder's decoder, and the VIP screen, which reads its own reply); other bytes go to the decoder
// their first byte picks. The corpus starts from the largest reply of each service in the
// stand-in server's scenarios (scripts/make-reply-seeds.sh). About 600 inputs a second on a loaded
// machine. Its memory is AddressSanitizer's quarantine and what grows with the coverage (the
// corpus, the sanitizer's stack records): the holders, the tip queue and the reply cache are
// emptied after every input.

#include "FuzzSupport.h"
#include "ReplyDecoders.h"

#include "AppShell/ScenesManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpDataBuffer.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpHandleEvent.h"
#include "Net/HttpMessage.h"
#include "Net/HttpReplyViews.h"
#include "Net/SystemMsgParser.h"

#include "Data/ActivityGiftData.h"
#include "Data/ChatData.h"
#include "Data/CliqueDataManager.h"
#include "Data/ClimbTowerDataManager.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameBattle.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"
#include "Data/GiftDataManager.h"
#include "Data/HeaderData.h"
#include "Data/MallData.h"
#include "Data/MessageData.h"
#include "Data/PlayerNotices.h"
#include "Data/TreasureBowlData.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "response.pb.h"
#include "responseheader.pb.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Small enough that a fuzzed reply may not fit.
constexpr std::size_t kCacheBudget = 512;

class QuietScreen : public HttpDelegate {
public:
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override
    {
        m_seen += content.size() + static_cast<std::size_t>(header.command());
    }
    void onExecuteHttpError(int code, const char* text) override
    {
        m_seen += static_cast<std::size_t>(code) + (text ? 1u : 0u);
    }

private:
    std::size_t m_seen = 0;
};

class QuietViews : public HttpReplyViews, public PlayerNotices {
public:
    void dimissLoading() override {}
    void showReloginBox(const char*) override {}
    void showResourcePackBox(const char*) override {}
    void showPopMessage(const char*) override {}
    void showMessageBox(const char*) override {}
};

// The game as it runs: package tables, a writable directory, a running scene, the cache and a
// connector with a screen in its slot.
struct Game {
    Game()
    {
        fuzzsupport::quietLog();
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setWritablePath(fuzzsupport::scratchFolder("reply_fuzzer"));
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().mainLoop();
        HttpDataBuffer::create();
        HttpDataBuffer::setCapacity(kCacheBudget);
        // The navigator (which the VIP screen's reply handling reaches) installs the boxes and
        // tip dialogs of the game: none opens here, so nothing piles up from input to input.
        ScenesManager::shareManage();
        HttpConnector::setReplyViews(&views);
        PlayerNotices::install(&views);
        HttpHandleEvent::setTipViews(nullptr);
        HttpHandleEvent::setShortageTipViews(nullptr);
        HttpHandleEvent::setTaskTipViews(nullptr);
        SystemMsgParser::setMainScreen(nullptr);
        connector = HttpConnector::create();
        connector->retain();
        connector->setHttpDelegate(&screen);
    }

    QuietScreen screen;
    QuietViews views;
    HttpConnector* connector = nullptr;
};

// What the holders keep from one input is let go, so each input starts from empty holders (pages,
// failed gift replies and bowl takes append).
void releaseHolders()
{
    GameDataManager* hub = GameDataManager::shareManager();
    CliqueDataManager* guild = hub->getCliqueDataManager();
    guild->clearMemberList();
    guild->clearPositionList();
    // Twice each: the first release after a refreshing clean keeps the data.
    for (int time = 0; time < 2; ++time) {
        guild->releaseHallItemList();
        guild->releaseGiftItemList();
        guild->releaseHallCondition();
        guild->releaseMountainData();
        guild->releaseTempleData();
        guild->releaseSoulIndexData();
        hub->getFirstChargeDataManager()->releaseGiftItemListData();
    }
    hub->getRankData()->releaseRankData();
    hub->getChatData()->releaseChatData();
    hub->getGiftDataManager()->releaseGiftData();
    hub->getGiftDataManager()->releaseGiftDescData();
    hub->getHeaderData()->tipsList->removeAllObjects();
    hub->getMallData()->cleanMallData();
    hub->getMessageData()->cleanMessageData();
    hub->getActivityGiftData()->cleanActivityGiftData();
    hub->getClimbTowerDataManager()->clearNodeListData();
    hub->getTreasureBowlData()->clearData();
}

// The content with every decoder of the command, as the screens that asked would decode it.
void decodeAs(RequestEnum_Command command, const std::string& content)
{
    for (const ReplyDecoder& decoder : replyDecoders()) {
        if (decoder.command == command) decoder.decode(content);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Game game;
    const char* bytes = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    game.connector->handleResponseData(bytes, length, false, &game.screen);
    fuzzsupport::require(HttpDataBuffer::storedBytes() <= kCacheBudget);

    Response response;
    if (response.ParseFromArray(bytes, length) && response.header().has_clientcache()) {
        const ResponseHeader& header = response.header();
        const std::string& key = header.clientcache().cachekey();
        // Only a stored reply is sent again: it is answered inside the send, never posted.
        if (HttpDataBuffer::getDataBuffer(header.command(), key.data(), static_cast<int>(key.size()), header.asynchronous())) {
            HttpMessage* message = HttpMessage::create();
            message->setMessageKey(key.data(), static_cast<int>(key.size()), header.command());
            message->setAsynchronous(header.asynchronous());
            game.connector->sendHttpPostMessage(message);
        }
    }
    const std::string raw(bytes, size);
    delete GameBattle::createBattleByProto(raw);
    int command = 0;
    std::string inner;
    GameDataManager::shareManager()->decodeResponse(command, raw, inner);
    Response reply;
    if (reply.ParsePartialFromArray(bytes, length) && reply.header().has_command()) {
        decodeAs(reply.header().command(), reply.serialized_content());
    } else if (size > 0) {
        // Bytes that are no reply: the first picks a decoder, which reads the rest.
        const std::vector<ReplyDecoder>& decoders = replyDecoders();
        decoders[data[0] % decoders.size()].decode(raw.substr(1));
    }

    HttpDataBuffer::cleanAllBuffers();
    releaseHolders();
    engine::AutoreleasePool::current().drain();
    return 0;
}
