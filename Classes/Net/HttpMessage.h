#pragma once

#include "engine/base/Ref.h"

#include <string>

// One encoded request on its way to the transport: the serialised envelope, the serialised service
// request (the reply-cache key) and the command number. Handed out autoreleased by the encoder;
// byte strings keep explicit lengths, so zero bytes inside them survive. Main thread only.
class HttpMessage : public engine::Ref {
public:
    static HttpMessage* create();
    bool init() { return true; }

    // The envelope bytes
    void setMessageData(const char* data, int length);
    const char* getMessageData() const { return m_data.data(); }
    int getMessgeSize() const { return static_cast<int>(m_data.size()); }

    // The reply-cache key and the command
    void setMessageKey(const char* key, int length, int command);
    const char* getMessageKey() const { return m_key.data(); }
    int getKeySize() const { return static_cast<int>(m_key.size()); }
    // -1 until setMessageKey is called.
    int getRequestCmd() const { return m_command; }
    // A background request: its stored reply is kept apart from its foreground twin's.
    void setAsynchronous(bool asynchronous) { m_asynchronous = asynchronous; }
    bool isAsynchronous() const { return m_asynchronous; }

private:
    std::string m_data;
    std::string m_key;
    int m_command = -1;
    bool m_asynchronous = false;
};
