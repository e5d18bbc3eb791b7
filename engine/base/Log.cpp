#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

LogSink& sink()
{
    static LogSink current;
    return current;
}

std::string formatLine(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// A source is named relative to the build folder or absolutely (ccache makes the compiler's own
// arguments relative, while a batch of test files includes each by its absolute name): the root as
// this file's own name shows it, or the absolute one the build gives, comes off either way.
std::string pathFromProjectRoot(const char* file)
{
    static const std::string rootInOwnName = [] {
        const std::string self = __FILE__;
        const std::string inProject = "engine/base/Log.cpp";
        return self.size() >= inProject.size() ? self.substr(0, self.size() - inProject.size()) : std::string();
    }();
    const std::string path = file ? file : "";
    for (const std::string& root : {std::string(GAME_PROJECT_ROOT), rootInOwnName}) {
        if (path.compare(0, root.size(), root) == 0) return path.substr(root.size());
    }
    return path;
}

void write(LogPriority priority, const char* tag, const std::string& line)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(priority, tag, line);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", tag, line.c_str());
}

} // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    write(LogPriority::Debug, "engine", line);
}

void logTagged(LogPriority priority, const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    write(priority, tag ? tag : "", line);
}

void logText(const std::string& line)
{
    write(LogPriority::Debug, "engine", line);
}

void logAssertion(const char* file, int line, const std::string& message)
{
    write(LogPriority::Error, "assert",
          "Assertion failed: " + message + " (" + pathFromProjectRoot(file) + ":" + std::to_string(line) + ")");
}

LogSink setLogSink(LogSink newSink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

} // namespace engine
