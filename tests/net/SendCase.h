#pragma once

#include "Net/HttpConnectManager.h"

#include "requestheader.pb.h"

#include <google/protobuf/message.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace nettest {

// The service request a send operation must produce, built field by field.
using ExpectedRequest = std::function<std::unique_ptr<google::protobuf::Message>()>;

template <class T>
ExpectedRequest request(std::function<void(T&)> fill)
{
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<google::protobuf::Message>(std::move(message));
    };
}

// One send operation with its arguments and what must reach the server.
struct SendCase {
    const char* name;
    void (*send)(HttpConnectManager& facade, HttpDelegate* screen);
    RequestEnum_Command command;
    bool needUserInfo;
    ExpectedRequest expected;
    // A background request: the envelope says so and the slot keeps its holder.
    bool asynchronous = false;
};

inline void PrintTo(const SendCase& row, std::ostream* out)
{
    *out << row.name;
}

// A send case's test is named after its row.
struct SendCaseName {
    std::string operator()(const ::testing::TestParamInfo<SendCase>& info) const { return info.param.name; }
};

} // namespace nettest
