#pragma once

#include "FacadeFixture.h"
#include "SendCase.h"

#include <gtest/gtest.h>

namespace nettest {

// Each send operation against the loopback server; the tables of rows are one unit per service
// area, so none of them is long to compile.
class SendOperationTest : public FacadeFixture, public ::testing::WithParamInterface<SendCase> {};

} // namespace nettest
