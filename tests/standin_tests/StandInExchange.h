#pragma once

#include "StandInServer.h"

#include "response.pb.h"

#include <string>

namespace standintest {

// What the stand-in answered to one posted request.
struct Exchange {
    int httpStatus = -1;
    bool parsed = false;
    Response response;
};

// Posts a request envelope of the command, with the serialised service request, as the game does.
Exchange post(const standin::StandInServer& server, int command, const std::string& path = "/ZirqApp/service.action",
              const std::string& content = "");

} // namespace standintest
