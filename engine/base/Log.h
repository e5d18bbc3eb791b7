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

using LogSink = std::function<void(LogPriority priority, const std::string& tag, const std::string& line)>;
// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace engine
