/*
 * Builds reply headers and passes them through protobuf's byte form, so tests see what survives
 * parsing.
 */
#include "support/ReplyHeaders.h"

#include <gtest/gtest.h>

namespace testsupport {

ResponseHeader responseHeader(RequestEnum_Command command, const std::string& status)
{
    ResponseHeader header;
    // Setting a required field marks it present whatever its value, which IsInitialized checks
    // below.
    header.set_token("");
    header.set_command(command);
    header.set_status_code(status);
    return header;
}

ResponseHeader overTheWire(const ResponseHeader& header)
{
    ResponseHeader received;
    // The partial form skips the check for required fields, so incomplete headers serialise too.
    const std::string bytes = header.SerializePartialAsString();
    if (header.IsInitialized()) {
        EXPECT_TRUE(received.ParseFromString(bytes));
    } else {
        EXPECT_TRUE(received.ParsePartialFromString(bytes));
    }
    return received;
}

} // namespace testsupport
