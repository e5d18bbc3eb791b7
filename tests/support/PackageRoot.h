#pragma once

namespace testsupport {

// The package folder of the source tree (res/), as the resource root tests read the real
// layout files and tables from.
const char* packageRoot();

} // namespace testsupport
