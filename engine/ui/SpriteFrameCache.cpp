/*
 * Loads sprite sheets from property lists and keeps their frames by name. Both
 * addSpriteFramesWithFile overloads read the sheet and settle its texture, then addSpriteFrames
 * checks the result and has frameOf build one frame per entry from the keys its format uses.
 * Lookups and removals work on the same m_frames, shared through instance().
 */
#include "engine/ui/SpriteFrameCache.h"

#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/PlistValues.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

namespace engine {

namespace {

// The numbers of a sheet value such as "{{2,4},{30,28}}", in order.
std::vector<float> numbersIn(const std::string& text)
{
    std::vector<float> numbers;
    const char* cursor = text.data();
    const char* end = cursor + text.size();
    while (cursor != end) {
        float value = 0.0f;
        const char* after = readFloat(cursor, end, value);
        // An unmoved cursor means no number starts here, so one character is skipped; both
        // branches advance, which ends the loop. Braces and commas drop out this way, and
        // "{{2,4},{30,28}}" gives 2, 4, 30, 28.
        if (after != cursor) {
            numbers.push_back(value);
            cursor = after;
        } else {
            ++cursor;
        }
    }
    return numbers;
}

Rect rectIn(const std::string& text)
{
    std::vector<float> n = numbersIn(text);
    // Fewer than four numbers give an empty rect rather than a partly filled one; extra numbers
    // are ignored.
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Point pointIn(const std::string& text)
{
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Point(n[0], n[1]) : Point();
}

Size sizeIn(const std::string& text)
{
    std::vector<float> n = numbersIn(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

std::string directoryOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "ui/sheet.plist" gives "ui/", and
    // a bare "sheet.plist" gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Format 0 stores each number under its own key, formats 1 and 2 store brace text under "frame",
// "offset" and "sourceSize", and format 3 uses a different set of names for the same values.
SpriteFrame* frameOf(const Dictionary* entry, Texture2D* texture, int format)
{
    if (format == 0) {
        const Rect rect(plistNumber(entry, "x", 0), plistNumber(entry, "y", 0), plistNumber(entry, "width", 0),
                        plistNumber(entry, "height", 0));
        Size original(plistNumber(entry, "originalWidth", 0), plistNumber(entry, "originalHeight", 0));
        // Without a usable original size the picture counts as untrimmed, so a sprite gets the
        // rect's size instead of an empty one.
        if (original.width <= 0.0f || original.height <= 0.0f) original = rect.size;
        return SpriteFrame::create(texture, rect, false,
                                   Point(plistNumber(entry, "offsetX", 0), plistNumber(entry, "offsetY", 0)), original);
    }
    const bool newer = format == 3;
    const Rect rect = rectIn(plistText(entry, newer ? "textureRect" : "frame"));
    Size original = sizeIn(plistText(entry, newer ? "spriteSourceSize" : "sourceSize"));
    if (original.width <= 0.0f || original.height <= 0.0f) original = rect.size;
    return SpriteFrame::create(texture, rect, plistBool(entry, newer ? "textureRotated" : "rotated", false),
                               pointIn(plistText(entry, newer ? "spriteOffset" : "offset")), original);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    m_frames.add(name, frame);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath)
{
    Dictionary* sheet = PropertyList::readDictionary(plistPath);
    if (!sheet) return false;
    std::string texturePath;
    if (Dictionary* metadata = plistDictionary(sheet, "metadata")) {
        texturePath = plistText(metadata, "realTextureFileName");
        if (texturePath.empty()) texturePath = plistText(metadata, "textureFileName");
    }
    if (texturePath.empty()) {
        const std::size_t dot = plistPath.find_last_of('.');
        const std::size_t slash = plistPath.find_last_of('/');
        // A dot counts as an extension only after the last slash: "ui/sheet.plist" becomes
        // "ui/sheet.png", while "ui.v2/sheet" keeps its folder whole and becomes
        // "ui.v2/sheet.png".
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
        texturePath = (hasExtension ? plistPath.substr(0, dot) : plistPath) + ".png";
    } else {
        // A texture named by the sheet is taken relative to the sheet's own folder.
        texturePath = directoryOf(plistPath) + texturePath;
    }
    return addSpriteFrames(sheet, TextureCache::instance().addImage(texturePath), plistPath);
}

// The given texture path is used as it stands; the names in the sheet's metadata are not
// consulted.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath)
{
    Dictionary* sheet = PropertyList::readDictionary(plistPath);
    if (!sheet) return false;
    return addSpriteFrames(sheet, TextureCache::instance().addImage(texturePath), plistPath);
}

bool SpriteFrameCache::addSpriteFrames(const Dictionary* sheet, Texture2D* texture, const std::string& plistPath)
{
    Dictionary* frames = plistDictionary(sheet, "frames");
    // Both refusals, here and for the format, come before the first frame is added, so a rejected
    // sheet leaves the cache as it was.
    if (!texture || !frames) {
        log("SpriteFrameCache: \"%s\" has no frames or no texture", plistPath.c_str());
        return false;
    }
    // Checked before it becomes an integer, so NaN and huge values are refused too.
    const float format = plistNumber(plistDictionary(sheet, "metadata"), "format", 0);
    // The range is negated because NaN fails both comparisons. A fraction such as 2.5 passes and
    // is cut to 2 for frameOf.
    if (!(format >= 0.0f && format <= 3.0f)) {
        log("SpriteFrameCache: \"%s\" has an unknown format %g", plistPath.c_str(), double(format));
        return false;
    }
    for (const std::string& name : frames->allKeys()) {
        const Dictionary* entry = plistDictionary(frames, name);
        // An entry without a dictionary is skipped; the others still load and the result stays
        // true.
        if (!entry) continue;
        addSpriteFrame(frameOf(entry, texture, int(format)), name);
    }
    return true;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    return m_frames.find(name);
}

std::string SpriteFrameCache::nameOf(const SpriteFrame& frame) const
{
    // Compares addresses, not contents, and walks the entries one by one, so the cost grows with
    // the cache. A frame held under two names gives the first one met.
    for (const auto& [name, held] : m_frames.entries()) {
        if (held == &frame) return name;
    }
    return {};
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    m_frames.remove(name);
}

// Sprites already showing a frame keep it through their own hold; what ends is finding it by name.
void SpriteFrameCache::removeSpriteFrames()
{
    m_frames.removeAll();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    m_frames.removeUnused();
}

} // namespace engine
