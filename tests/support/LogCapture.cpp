/*
 * Stores log lines in the object through a sink that captures `this`, and answers queries by
 * scanning them.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testsupport {

LogCapture::LogCapture()
    : m_previous(engine::setLogSink(
          [this](engine::LogPriority, const std::string&, const std::string& line) { m_lines.push_back(line); }))
{
}

// Nested captures must end in reverse order, since each restores the sink it found.
LogCapture::~LogCapture()
{
    engine::setLogSink(m_previous);
}

bool LogCapture::logged(const std::string& line) const
{
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

bool LogCapture::mentioned(const std::string& text) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Counts lines, not occurrences: a line holding `text` twice adds one.
std::size_t LogCapture::countMentions(const std::string& text) const
{
    return std::size_t(std::count_if(m_lines.begin(), m_lines.end(),
                                     [&text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace testsupport
