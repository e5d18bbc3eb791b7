#pragma once

#include "engine/base/Ref.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

class HttpDelegate;
class HttpHandleEvent;
class HttpMessage;
class HttpReplyViews;
class SystemMsgParser;

namespace engine {
class HttpClient;
class HttpResponse;
}

// Posts encoded requests to the game server and turns each reply into at most one call on the
// screen in the single reply slot, or on the asynchronous-notice handler, after status handling,
// the reply cache and the reply header. Owned by the request facade for the whole process; owns
// the asynchronous-notice handler. Main thread only.
class HttpConnector : public engine::Ref {
public:
    static constexpr std::chrono::seconds kConnectTimeout{20};
    static constexpr std::size_t kDefaultMaxReplySize = 16 * 1024 * 1024;

    static HttpConnector* create();
    bool init();
    ~HttpConnector() override;

    // The reply slot, which each send fills with the asking screen. removeHttpDelegate empties it
    // only when it holds the delegate.
    void setHttpDelegate(HttpDelegate* delegate);
    void removeHttpDelegate(HttpDelegate* delegate);
    // Kept for the screens that call it on entering the stage; it changes nothing (the slot is
    // not filled by it, and a screen gets no reply it did not ask for), so rely on it for nothing.
    void addHttpDelegate(HttpDelegate*) {}
    HttpDelegate* getHttpDelegate() const { return m_delegate; }

    // Sending: a stored reply is handled inside this call, before it returns; otherwise the
    // request is posted and its reply handled in a later frame.
    void sendHttpPostMessage(HttpMessage* message);
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Reads one reply and routes it. fromCache: the bytes are a stored reply.
    void handleResponseData(const char* data, int length, bool fromCache, HttpDelegate* delegate);

    // Bounds a whole exchange, so one stalled reply cannot hold back every later request.
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    // The longest reply taken in; a longer one is cut off and reported as a failed request, so a
    // peer cannot fill the memory.
    void setMaxReplySize(std::size_t bytes) { m_maxReplySize = bytes; }
    // The endpoint used while no run-time endpoint is set.
    static void setBuiltInEndpoint(const std::string& url);
    static const std::string& getBuiltInEndpoint();
    // The pop-ups the reply handling opens; navigation connects them. Null opens nothing.
    static void setReplyViews(HttpReplyViews* views);
    // A delegate going away leaves no connector's slot pointing at it.
    static void forgetDelegate(HttpDelegate* delegate);

private:
    // The reply handling, over bytes that the reply owns (and the cache can keep as they are),
    // or over borrowed bytes, of which a kept reply is a copy.
    void handleReply(const std::shared_ptr<const std::string>& reply, bool fromCache, HttpDelegate* delegate);
    void handleBytes(const char* data, int length, const std::shared_ptr<const std::string>& owner, bool fromCache,
                     HttpDelegate* delegate);
    std::string requestUrl() const;
    // Who hears of a request's reply before its header is read: a background request never
    // reaches the reply slot, so its failures are dropped by the asynchronous handler.
    HttpDelegate* receiverOf(bool background) const;
    // Step failures go to the asynchronous handler (without text) for a background reply.
    void routeError(bool asynchronous, HttpDelegate* delegate, int code, const char* text);

    static HttpReplyViews* s_views;

    HttpDelegate* m_delegate = nullptr;
    HttpHandleEvent* m_tipPlayer = nullptr;
    std::unique_ptr<SystemMsgParser> m_systemMsgParser;
    std::chrono::milliseconds m_transferTimeout{std::chrono::seconds(30)};
    std::size_t m_maxReplySize = kDefaultMaxReplySize;
};
