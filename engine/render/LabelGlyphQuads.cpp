/*
 * Remembers, for each label, the glyph quads made for it and a copy of what they were made from.
 * linesOf compares that copy with the label as it stands; on a difference it takes a new copy and
 * returns unmade lines for the caller to fill in place. It also marks the entry as drawn, and
 * endFrame's sweep drops entries left unmarked.
 */
#include "engine/render/LabelGlyphQuads.h"

#include "engine/ui/Label.h"

namespace engine {

std::vector<LabelGlyphQuads::Line>& LabelGlyphQuads::linesOf(const Label& label, const Source& source)
{
    Entry& entry = m_entries[&label];
    entry.drawn = true;
    if (!(entry.source == source) || !madeFrom(entry, label)) {
        entry.source = source;
        keep(entry, label);
        entry.lines.assign(label.getLayout().getLines().size(), Line());
    }
    return entry.lines;
}

bool LabelGlyphQuads::madeFrom(const Entry& entry, const Label& label)
{
    const TextLayout& layout = label.getLayout();
    const std::vector<TextLine>& lines = layout.getLines();
    if (lines.size() != entry.layoutLines.size() || layout.getLineHeight() != entry.lineHeight
        || label.getFontName() != entry.fontName) {
        return false;
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const TextLine& line = lines[index];
        const TextLine& was = entry.layoutLines[index];
        // kept is where this line starts in the saved text, the lines' texts joined: lines of 5
        // and 3 characters compare at 0 and 5.
        if (line.length != was.length || line.width != was.width || !(line.origin == was.origin)
            || layout.textOf(line) != std::u32string_view(entry.text).substr(kept, line.length)) {
            return false;
        }
        kept += line.length;
    }
    return true;
}

void LabelGlyphQuads::keep(Entry& entry, const Label& label)
{
    const TextLayout& layout = label.getLayout();
    entry.fontName = label.getFontName();
    entry.lineHeight = layout.getLineHeight();
    entry.layoutLines = layout.getLines();
    entry.text.clear();
    for (const TextLine& line : layout.getLines()) entry.text.append(layout.textOf(line));
}

void LabelGlyphQuads::endFrame()
{
    if (++m_framesSinceSweep < kFramesBetweenSweeps) return;
    m_framesSinceSweep = 0;
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // Clearing the mark gives a drawn label until the next sweep, 64 frames on, to be drawn
        // again.
        if (entry->second.drawn) {
            entry->second.drawn = false;
            ++entry;
        } else {
            entry = m_entries.erase(entry);
        }
    }
}

} // namespace engine
