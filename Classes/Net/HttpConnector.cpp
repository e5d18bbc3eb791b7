/*
 * Sends each request as an HTTP POST unless the reply cache can answer it, and brings both kinds
 * of reply together in handleBytes. That method parses the envelope, acts on its status, updates
 * the cache and player data, and hands the content to one receiver. A stored reply runs through it
 * inside the send call; a network reply enters through onHttpRequestCompleted. The pop-up views
 * and the list of live connectors are shared by all instances, and a dying delegate is cleared
 * from the slots through that list.
 */
#include "Net/HttpConnector.h"

#include "Net/HttpDataBuffer.h"
#include "Net/HttpDelegate.h"
#include "Net/HttpHandleEvent.h"
#include "Net/HttpMessage.h"
#include "Net/HttpReplyViews.h"
#include "Net/SystemMsgParser.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include "response.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char* const kGameRequestHeader = "Content-type: application/octet-stream;";
// Marks the requests sent in the background: their failures never reach the reply slot.
const char* const kBackgroundTag = "background";

// Returned by reference, because setBuiltInEndpoint assigns through it. The string is built on
// first use, so it can be set before any connector exists.
std::string& builtInEndpoint()
{
    static std::string endpoint = "http://127.0.0.1:80/ZirqApp/service.action";
    return endpoint;
}

// Never destroyed: screens may still go away while the process exits.
std::vector<HttpConnector*>& liveConnectors()
{
    static std::vector<HttpConnector*>* connectors = new std::vector<HttpConnector*>();
    return *connectors;
}

// A query value as it must travel: every byte but the unreserved ones percent-encoded, so a
// server-given id holding a space, "&" or "#" stays one value.
std::string queryValue(const std::string& value)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char c : value) {
        // Plain char may be signed, and a negative value would index outside the digit table after
        // the shift. As unsigned, byte 0xE4 gives indexes 14 and 4, hence "%E4"; a space, 0x20,
        // gives "%20".
        const unsigned char byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHexDigits[byte >> 4]);
            encoded.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return encoded;
}

// A text of the package's text table; a screen that holds the table keeps it.
std::string displayText(const std::string& key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

} // namespace

HttpReplyViews* HttpConnector::s_views = nullptr;

HttpConnector* HttpConnector::create()
{
    return engine::createAutoreleased<HttpConnector>();
}

// Registering here is what lets forgetDelegate reach this connector; the destructor takes the
// entry out again. The reply handling uses the tip player and the notice handler without a null
// check, so it must not run before this has succeeded.
bool HttpConnector::init()
{
    m_tipPlayer = HttpHandleEvent::shareManage();
    m_systemMsgParser = std::make_unique<SystemMsgParser>();
    liveConnectors().push_back(this);
    return m_tipPlayer != nullptr;
}

HttpConnector::~HttpConnector()
{
    std::vector<HttpConnector*>& connectors = liveConnectors();
    connectors.erase(std::remove(connectors.begin(), connectors.end(), this), connectors.end());
}

void HttpConnector::setHttpDelegate(HttpDelegate* delegate)
{
    ENGINE_ASSERT_MAIN_THREAD();
    m_delegate = delegate;
}

void HttpConnector::removeHttpDelegate(HttpDelegate* delegate)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // A new screen may already have filled the slot when the old one leaves, so an unconditional
    // reset would cost the new screen its reply.
    if (m_delegate == delegate) m_delegate = nullptr;
}

void HttpConnector::sendHttpPostMessage(HttpMessage* message)
{
    ENGINE_ASSERT_MAIN_THREAD();
    if (!message) return;
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // Must precede the look-up: if the account or zone changed, this empties the store and the
    // look-up misses instead of finding the previous account's reply.
    HttpDataBuffer::useAccount(player->userId, player->zoneId);
    // The stored reply is shared: the handling may change the cache without pulling it away.
    if (const HttpDataBuffer::Reply stored = HttpDataBuffer::getDataBuffer(
            message->getRequestCmd(), message->getMessageKey(), message->getKeySize(), message->isAsynchronous())) {
        handleReply(stored, true, receiverOf(message->isAsynchronous()));
        return;
    }
    // The client is one shared instance, so the timeouts are set again before each send and a
    // changed transfer timeout applies from the next request on.
    engine::HttpClient& client = engine::HttpClient::instance();
    client.setConnectTimeout(kConnectTimeout);
    client.setTransferTimeout(m_transferTimeout);
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setMethod(engine::HttpRequest::Method::Post);
    request->setUrl(requestUrl());
    request->setBody(message->getMessageData(), static_cast<std::size_t>(message->getMessgeSize()));
    request->setHeaders({kGameRequestHeader});
    // The message is not at hand when the reply arrives; the tag carries its background flag over
    // to onHttpRequestCompleted.
    if (message->isAsynchronous()) request->setTag(kBackgroundTag);
    request->setMaxResponseSize(m_maxReplySize);
    request->setCompletion(this, static_cast<engine::HttpCompletion>(&HttpConnector::onHttpRequestCompleted));
    client.send(request);
    // Gives up the reference that new created, so the request must not be touched here afterwards.
    request->release();
}

void HttpConnector::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    ENGINE_ASSERT_MAIN_THREAD();
    // The slot is read now, not when the request was sent. A screen destroyed in between has
    // already emptied it, so the receiver may be null and each use below tests it.
    HttpDelegate* receiver = receiverOf(response->getRequest()->getTag() == kBackgroundTag);
    if (response->getBodyFault() == engine::HttpResponse::BodyFault::TooLarge) {
        engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "reply beyond %zu bytes dropped", m_maxReplySize);
    }
    // A reply cut off at the cap failed as a cut transfer does.
    if (!response->isSucceeded()) {
        // Appends the response code to the table's text, so a 503 ends in "(503)". The string
        // lives only until this block ends, so a receiver that wants the text later must copy it.
        const std::string text = displayText("network_-1") + "(" + std::to_string(response->getResponseCode()) + ")";
        if (receiver) receiver->onExecuteHttpError(response->getResponseCode(), text.c_str());
        return;
    }
    // Caught here so that a successful but empty reply is reported as -1; handleBytes would report
    // a zero length as -2, unreadable.
    if (response->getResponseData().empty()) {
        if (receiver) receiver->onExecuteHttpError(-1, "返回数据为空");
        return;
    }
    // The body moves into the reply, which the cache keeps as it is when the header asks for it.
    handleReply(std::make_shared<const std::string>(response->takeResponseData()), false, receiver);
}

// The bytes need to last only for this call: parsing copies what it takes, and without an owner
// the cache makes its own copy.
void HttpConnector::handleResponseData(const char* data, int length, bool fromCache, HttpDelegate* delegate)
{
    handleBytes(data, length, nullptr, fromCache, delegate);
}

void HttpConnector::handleReply(const std::shared_ptr<const std::string>& reply, bool fromCache, HttpDelegate* delegate)
{
    // Parsing takes an int length. The default cap of 16 * 1024 * 1024 = 16777216 bytes fits
    // easily; a cap set above 2147483647 would no longer guarantee that.
    handleBytes(reply->data(), static_cast<int>(reply->size()), reply, fromCache, delegate);
}

// The order of the steps decides what a reply may change. Status and resource-pack checks return
// before the cache and player data are touched, so only a "200" reply gets that far. The level
// limit comes after them, so such a reply has already been stored and applied when its message
// shows.
void HttpConnector::handleBytes(const char* data, int length, const std::shared_ptr<const std::string>& owner,
                                bool fromCache, HttpDelegate* delegate)
{
    ENGINE_ASSERT_MAIN_THREAD();
    Response response;
    if (!data || length <= 0 || !response.ParseFromArray(data, length)) {
        engine::logTagged(engine::LogPriority::Warn, engine::kGameLogTag, "reply of %d bytes is not readable", length);
        // With no readable header there is no asynchronous flag to route by, so the error goes to
        // the receiver the caller chose.
        if (delegate) delegate->onExecuteHttpError(-2, "数据解析错误");
        return;
    }
    // A reference into the response, which has to stay alive until the receiver returns. Moving
    // the content out later touches another field and leaves the header intact.
    const ResponseHeader& header = response.header();
    const bool asynchronous = header.asynchronous();
    const std::string& status = header.status_code();
    // The receiver is not called for this status, whether the reply is foreground or background.
    // That is why the loading display is dismissed here before the relogin box opens.
    if (status == "404") {
        if (s_views) {
            s_views->dimissLoading();
            s_views->showReloginBox(displayText("application_404").c_str());
        }
        return;
    }
    if (status == "500") return routeError(asynchronous, delegate, -2, "网络繁忙，请稍后重试");
    if (status == "600") return routeError(asynchronous, delegate, -2, "该分区已关闭");
    // Also catches a reply without a header: protobuf then hands out a default one, whose status
    // is empty.
    if (status != "200") return routeError(asynchronous, delegate, -2, "网络异常");

    // Leaving before the cache step keeps this reply out of the store, so it cannot answer the
    // same request once the resources are complete.
    if (header.needsourcepack() && !GameDataManager::shareManager()->getDataInfo()->isFullRes()) {
        // A background reply asks nobody to download: the player's own next request will.
        if (asynchronous) return routeError(asynchronous, delegate, 0, nullptr);
        if (s_views) s_views->showResourcePackBox(displayText("Res_Download").c_str());
        // Code 0 with null text tells the screen that its request ended without content, so its
        // error handler has to accept a null text.
        if (delegate) delegate->onExecuteHttpError(0, nullptr);
        return;
    }
    // A stored reply is delivered as it was, without storing it again or applying its old
    // player values, announcements and tips over the current ones.
    if (!fromCache) {
        const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
        // The account may have changed since the request was sent. Naming it after storing would,
        // on such a change, throw out the reply just kept.
        HttpDataBuffer::useAccount(player->userId, player->zoneId);
        if (owner) {
            HttpDataBuffer::bufferResponse(header, owner);
        } else {
            HttpDataBuffer::bufferResponse(header, data, length);
        }
        // Applied before delivery, so the receiver already works with the new player values; the
        // tips start only after it has returned.
        m_tipPlayer->preExcuteHttpHeadEvent(header);
    }
    // Ends the handling without calling a receiver or starting the tips, so the loading display
    // must be dismissed here.
    if (header.has_levellimit()) {
        if (s_views) {
            s_views->dimissLoading();
            s_views->showPopMessage(header.levellimit().c_str());
        }
        return;
    }
    if (!response.has_serialized_content()) return routeError(asynchronous, delegate, -1, "获取数据失败.");

    // The content moves on without another copy. The receiver may replace its screen and free
    // itself inside the call.
    std::string content = std::move(*response.mutable_serialized_content());
    // The header's flag decides here, not the request's: an asynchronous reply goes to the notice
    // handler even if the caller passed a screen.
    if (asynchronous) {
        m_systemMsgParser->onExecuteHttpReceiveData(header, std::move(content));
    } else if (delegate) {
        delegate->onExecuteHttpReceiveData(header, std::move(content));
    }
    // Reached even if no receiver took the content, and also for stored replies, so tips still
    // queued get their turn. The delegate pointer may be dangling by now and must not be used
    // here.
    m_tipPlayer->posExecuteHttpHeadEven();
}

void HttpConnector::setBuiltInEndpoint(const std::string& url)
{
    builtInEndpoint() = url;
}

const std::string& HttpConnector::getBuiltInEndpoint()
{
    return builtInEndpoint();
}

void HttpConnector::setReplyViews(HttpReplyViews* views)
{
    s_views = views;
}

// Called from the delegate's base destructor, when its derived part is already gone, so the
// pointer is only compared, never called through. The loop only resets slots and leaves the list
// unchanged.
void HttpConnector::forgetDelegate(HttpDelegate* delegate)
{
    for (HttpConnector* connector : liveConnectors()) connector->removeHttpDelegate(delegate);
}

std::string HttpConnector::requestUrl() const
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    const char* runtimeEndpoint = GameDataManager::shareManager()->getDataInfo()->getHostUrl();
    // A null or empty run-time endpoint falls back to the built-in one. The query is appended with
    // "?", so neither may carry a query of its own.
    std::string url = runtimeEndpoint && *runtimeEndpoint ? runtimeEndpoint : builtInEndpoint();
    // An empty or one-character id is sent as -1. Id "a b" in zone 3 gives
    // "?userId=a%20b&zoneId=3"; id "7" in zone -5 gives "?userId=-1&zoneId=-1".
    url += player->userId.size() > 1 ? "?userId=" + queryValue(player->userId) : std::string("?userId=-1");
    url += player->zoneId >= 0 ? "&zoneId=" + std::to_string(player->zoneId) : std::string("&zoneId=-1");
    return url;
}

HttpDelegate* HttpConnector::receiverOf(bool background) const
{
    return background ? m_systemMsgParser.get() : m_delegate;
}

// For a background reply both the delegate and the text passed in are ignored. A foreground error
// with no receiver is dropped silently.
void HttpConnector::routeError(bool asynchronous, HttpDelegate* delegate, int code, const char* text)
{
    if (asynchronous) {
        m_systemMsgParser->onExecuteHttpError(code, nullptr);
    } else if (delegate) {
        delegate->onExecuteHttpError(code, text);
    }
}
