#pragma once

#include <functional>
#include <string>

namespace engine {

// Android log priorities.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

// The game's tag for warnings and errors.
inline constexpr const char* kGameLogTag = "Talrik";

// printf-style logging. Outside text (server replies, file contents) is always an argument,
// never the format. Lines go to stderr, or to the sink a test installs. Any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTagged(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The plain-text form: the line is written as it stands, so outside text needs no "%s".
void logText(const std::string& line);

// A broken expectation the program survives (a layout member of the wrong kind, a call off the
// main thread): writes "Assertion failed: <message> (<file>:<line>)" at error priority and goes on.
void logAssertion(const char* file, int line, const std::string& message);

using LogSink = std::function<void(LogPriority priority, const std::string& tag, const std::string& line)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace engine

// Non-fatal assertion: when the condition is false, logs the message with this source file (from the
// project root, as "Classes/Net/HttpConnector.cpp") and line, and the program goes on.
#define ENGINE_SOFT_ASSERT(condition, message)                                                     \
    do {                                                                                           \
        if (!(condition)) ::engine::logAssertion(__FILE__, __LINE__, (message));                   \
    } while (false)
