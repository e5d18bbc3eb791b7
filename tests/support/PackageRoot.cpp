/*
 * Returns the folder path that the macro PACKAGE_RES_DIR fixes at compile time.
 */
#include "support/PackageRoot.h"

namespace testsupport {

const char* packageRoot()
{
    return PACKAGE_RES_DIR;
}

} // namespace testsupport
