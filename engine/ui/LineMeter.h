#pragma once

#include <string>

namespace engine {

// The width a label without dimensions gives a text that grows at its end, kept up to date in
// time linear in what is added: "\n" starts a line, trailing spaces do not count and the widest
// line is the width, as TextLayout measures it. For wrapping that measures after every
// character. Plain value; main thread only.
class LineMeter {
public:
    LineMeter(std::string fontName, float fontSize);

    // Adds UTF-8 text (a malformed byte measures as U+FFFD, as a label shows it).
    void append(const std::string& text);
    void clear();
    float width() const;

private:
    std::string m_fontName;
    float m_fontSize = 0.0f;
    float m_widest = 0.0f;
    // The current line up to its last character, and up to its last non-space.
    float m_lineWidth = 0.0f;
    float m_shownWidth = 0.0f;
};

} // namespace engine
