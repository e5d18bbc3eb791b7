/*
 * Compiles a German locale into a temporary folder and switches number formatting to it while the
 * object lives.
 */
#include "support/CommaDecimalLocale.h"

#include <clocale>
#include <cstdlib>
#include <string>

namespace testsupport {

CommaDecimalLocale::CommaDecimalLocale()
{
    const std::string compile = "localedef -i de_DE -f UTF-8 '" + m_folder.file("de_DE.UTF-8") + "' >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) return;
    // LOCPATH must be set before setlocale, which looks there for the compiled locale.
    setenv("LOCPATH", m_folder.path().c_str(), 1);
    m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr && *std::localeconv()->decimal_point == ',';
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    // Runs even if the constructor gave up early.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

} // namespace testsupport
