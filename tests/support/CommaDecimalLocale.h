#pragma once

#include "support/TempDir.h"

namespace testsupport {

// Switches the process's numbers to a comma-decimal locale (German), as starting the JVM may do
// on a phone, for as long as it lives; the "C" locale comes back when it goes. The locale is
// compiled into a temporary folder from the system's locale sources, so isActive() is false
// where those are not installed (the test then skips).
class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool isActive() const { return m_active; }

private:
    TempDir m_folder;
    bool m_active = false;
};

} // namespace testsupport
