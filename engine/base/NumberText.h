#pragma once

#include <string>

namespace engine {

// Decimal numbers read the way the "C" locale reads them, whatever the process locale: starting
// the JVM changes it, and under a comma-decimal locale the C library would misread "0.5" as 0.
// Layout files, sheets and boxed strings read their numbers through these. Any thread.

// Reads a number at `begin` (an optional sign, digits, a point, an exponent; no spaces before
// it). Returns the end of the number, or `begin` when none is there or it does not fit.
const char* readDouble(const char* begin, const char* end, double& out);
const char* readFloat(const char* begin, const char* end, float& out);

// atof's rules without the locale: leading spaces, then the longest number; 0 when none.
double leadingDouble(const std::string& text);

} // namespace engine
