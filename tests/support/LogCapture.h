#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace testsupport {

// Collects every log line while it lives, tagged or not, and then gives the previous sink back.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // Whether a line reads exactly `line`.
    bool logged(const std::string& line) const;
    // Whether any line contains `text` (a secret that must never be logged, for instance).
    bool mentioned(const std::string& text) const;
    // How many lines contain `text` (what must be reported once, not every frame).
    std::size_t countMentions(const std::string& text) const;

private:
    std::vector<std::string> m_lines;
    engine::LogSink m_previous;
};

} // namespace testsupport
