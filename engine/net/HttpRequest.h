#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// The completion a request names: a member of its target, called with the client and the response.
using HttpCompletion = void (Ref::*)(HttpClient* client, HttpResponse* response);

// One HTTP exchange to hand to HttpClient::send: method, URL, header lines, body bytes, a tag and
// the completion. The request keeps its completion target until the request goes, so the target
// outlives the reply. Built and read on the main thread; the worker only sees a copy of its bytes.
class HttpRequest : public Ref {
public:
    enum class Method { Get, Post };

    HttpRequest() = default;
    ~HttpRequest() override;

    // What is sent
    void setMethod(Method method) { m_method = method; }
    Method getMethod() const { return m_method; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    // Each line is sent exactly as given, for example "Content-type: application/octet-stream;".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // The body is raw bytes of an explicit length: zero bytes inside it are kept. Sent with POST only.
    void setBody(const char* data, std::size_t length);
    const std::vector<char>& getBody() const { return m_body; }

    // What is kept of the reply. A body longer than the cap ends the transfer as too large, so a
    // peer cannot fill the memory or the disk; 0 keeps any size.
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }
    // The body is written to this file as it arrives instead of being kept in memory; a transfer
    // that fails leaves no file. Empty: the body is kept in memory.
    void setResponseFile(const std::string& path) { m_responseFile = path; }
    const std::string& getResponseFile() const { return m_responseFile; }

    // Who hears the outcome
    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }
    // Retains the target; a null target (or selector) means nobody is told.
    void setCompletion(Ref* target, HttpCompletion selector);
    Ref* getTarget() const { return m_target; }
    HttpCompletion getSelector() const { return m_selector; }

private:
    Method m_method = Method::Get;
    std::string m_url;
    std::vector<std::string> m_headers;
    std::vector<char> m_body;
    std::size_t m_maxResponseSize = 0;
    std::string m_responseFile;
    std::string m_tag;
    Ref* m_target = nullptr;
    HttpCompletion m_selector = nullptr;
};

} // namespace engine
