#pragma once

#include "responseheader.pb.h"

#include <string>

namespace testsupport {

// A reply header as the server sends it with every reply: the required token, command and
// status set, nothing else.
ResponseHeader responseHeader(RequestEnum_Command command = RequestEnum_Command_Login,
                              const std::string& status = "200");

// The header as the client receives it: serialised and parsed again. A header that lacks a
// required field on purpose is parsed partially, so a test can still feed what the schema refuses.
ResponseHeader overTheWire(const ResponseHeader& header);

} // namespace testsupport
