/*
 * Reads a text font description line by line into a line height, a page file name and a glyph
 * table, and shares the loaded fonts by path. The page image is not loaded with the font but on
 * the first getPageTexture call.
 */
#include "engine/ui/BitmapFont.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/NamedRefs.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

namespace engine {

namespace {

NamedRefs<BitmapFont>& loadedFonts()
{
    static NamedRefs<BitmapFont> fonts;
    return fonts;
}

// The key=value pairs of one line; quoted values lose their quotes.
std::map<std::string, std::string> readPairs(std::istringstream& line)
{
    std::map<std::string, std::string> pairs;
    std::string item;
    while (line >> item) {
        std::size_t equals = item.find('=');
        if (equals == std::string::npos) continue;
        std::string value = item.substr(equals + 1);
        if (!value.empty() && value.front() == '"') {
            // Reading by words splits quoted values at spaces, so words are joined until the
            // closing quote: file="my font.png" arrives as two words and ends as my font.png. The
            // size test keeps a lone opening quote from counting as the closing one.
            while (value.size() < 2 || value.back() != '"') {
                std::string more;
                if (!(line >> more)) break;
                value += " " + more;
            }
            value = value.substr(1, value.size() >= 2 ? value.size() - 2 : 0);
        }
        pairs[item.substr(0, equals)] = value;
    }
    return pairs;
}

int number(const std::map<std::string, std::string>& pairs, const char* key)
{
    auto found = pairs.find(key);
    // A missing key and text that is not a number both give 0, which init relies on to reject a
    // glyph without an id or a font without a line height.
    return found == pairs.end() ? 0 : std::atoi(found->second.c_str());
}

} // namespace

BitmapFont* BitmapFont::fontForFile(const std::string& path)
{
    if (BitmapFont* loaded = loadedFonts().find(path)) return loaded;
    std::vector<char> bytes;
    // A failed load is not remembered, so the next call with this path tries the file again.
    if (!FileUtils::instance().getFileData(path, bytes)) return nullptr;
    BitmapFont* font = createAutoreleased<BitmapFont>(std::string(bytes.begin(), bytes.end()), path);
    if (!font) return nullptr;
    loadedFonts().add(path, font);
    return font;
}

void BitmapFont::purgeUnusedFonts()
{
    loadedFonts().removeUnused();
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t codepoint) const
{
    auto found = m_glyphs.find(codepoint);
    // The pointer leads into the font's own table, so it must not be used after the font is gone.
    return found == m_glyphs.end() ? nullptr : &found->second;
}

BitmapFont::~BitmapFont()
{
    if (m_pageTexture) m_pageTexture->release();
}

Texture2D* BitmapFont::getPageTexture()
{
    if (m_pageLooked) return m_pageTexture;
    // Set before the load, so a missing image is looked for and logged once, and later calls
    // return null directly.
    m_pageLooked = true;
    const std::size_t slash = m_path.rfind('/');
    // The page name is taken relative to the font's folder: "fonts/a.fnt" with page "a.png" gives
    // "fonts/a.png". A path without a slash leaves the page name as it is.
    const std::string folder = slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1);
    assignRetained(m_pageTexture, TextureCache::instance().addImage(folder + m_pageFile));
    if (!m_pageTexture) log("BitmapFont: \"%s\" has no page image \"%s\"", m_path.c_str(), m_pageFile.c_str());
    return m_pageTexture;
}

bool BitmapFont::init(const std::string& text, const std::string& path)
{
    m_path = path;
    std::istringstream lines(text);
    std::string lineText;
    while (std::getline(lines, lineText)) {
        std::istringstream line(lineText);
        std::string kind;
        line >> kind;
        std::map<std::string, std::string> pairs = readPairs(line);
        if (kind == "common") {
            m_lineHeight = float(number(pairs, "lineHeight"));
        } else if (kind == "page" && number(pairs, "id") == 0) {
            m_pageFile = pairs["file"];
        } else if (kind == "char") {
            int id = number(pairs, "id");
            // Negative ids are skipped too, as the conversion to char32_t would turn them into
            // huge codepoints.
            if (id <= 0) continue;
            Glyph glyph;
            glyph.x = number(pairs, "x");
            glyph.y = number(pairs, "y");
            glyph.width = number(pairs, "width");
            glyph.height = number(pairs, "height");
            glyph.xOffset = number(pairs, "xoffset");
            glyph.yOffset = number(pairs, "yoffset");
            glyph.xAdvance = number(pairs, "xadvance");
            m_glyphs[char32_t(id)] = glyph;
        }
    }
    // A missing page name does not fail the load; it shows only when the texture is asked for.
    if (m_lineHeight <= 0.0f || m_glyphs.empty()) {
        log("BitmapFont: \"%s\" has no line height or no glyph", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
