#pragma once

#include <string>

// Declared only: the screens that read a reply header include its schema header themselves.
class ResponseHeader;

// What every screen that talks to the server implements: the reply of the request it sent, or
// the failure. A screen going away leaves the reply slot empty, so no later reply reaches it.
class HttpDelegate {
public:
    // header is a copy of the reply header; content holds the raw service reply bytes.
    virtual void onExecuteHttpReceiveData(ResponseHeader header, std::string content) = 0;
    // text may be null. Does nothing unless overridden.
    virtual void onExecuteHttpError(int code, const char* text);

    virtual ~HttpDelegate();
};
