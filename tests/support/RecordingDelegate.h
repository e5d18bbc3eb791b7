#pragma once

#include "Net/HttpDelegate.h"

#include "responseheader.pb.h"

#include <string>
#include <vector>

namespace testsupport {

// A screen in the reply slot: notes every call with its command, code and text.
class RecordingDelegate : public HttpDelegate {
public:
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override
    {
        events.push_back("data " + std::to_string(header.command()) + " " + content);
        headers.push_back(header);
    }
    void onExecuteHttpError(int code, const char* text) override
    {
        events.push_back("error " + std::to_string(code) + " " + (text ? text : "(null)"));
    }

    std::vector<std::string> events;
    std::vector<ResponseHeader> headers;
};

} // namespace testsupport
