/*
 * Draws one picture from a kind, a word and a tint onto a canvas of whatever size the caller made.
 * paint() first turns the tint into the colour of the lit or dark state, then picks a branch by
 * the kind string and places shapes and text boxes as shares of the canvas, so a kind keeps its
 * look at different sizes. Later shapes cover earlier ones, so the order of calls within a branch
 * matters, and the word comes last. The font face is the one thing kept between calls: writeWord()
 * measures and renders with it, so the constructor must be given a real one.
 */
#include "StandinPainter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/render/FontFace.h"
#include "engine/ui/Utf8.h"

namespace standins {
namespace {

const Rgba kWhite{255, 255, 255, 255};
const Rgba kOutline{20, 20, 28, 230};

// A factor above 1 brightens and one below 1 darkens; alpha passes through unchanged. {66, 78,
// 106} by 1.7 gives {112, 133, 180}. The clamp must come before the narrowing, as 300 would
// otherwise wrap round to 44.
Rgba shade(Rgba colour, float factor)
{
    auto channel = [factor](std::uint8_t value) {
        return std::uint8_t(std::clamp(std::lround(float(value) * factor), 0L, 255L));
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), colour.a};
}

Rgba withAlpha(Rgba colour, std::uint8_t alpha)
{
    colour.a = alpha;
    return colour;
}

// Lit states are brighter and warmer, dimmed ones grey.
Rgba stateColour(const Standin& standin)
{
    if (standin.dark) {
        const auto grey = std::uint8_t((int(standin.tint.r) + standin.tint.g + standin.tint.b) / 6);
        return {grey, grey, grey, standin.tint.a};
    }
    // Red gains most and blue least, which makes the warmth: {58, 96, 150} becomes {128, 156,
    // 170}. The sums are done in int and capped at 255 before they are narrowed.
    if (standin.lit) return {std::uint8_t(std::min(255, standin.tint.r + 70)), std::uint8_t(std::min(255, standin.tint.g + 60)),
                             std::uint8_t(std::min(255, standin.tint.b + 20)), standin.tint.a};
    return standin.tint;
}

// The first `count` characters of a word: what fits on a badge.
std::string firstCharacters(const std::string& word, std::size_t count)
{
    // Cut after decoding, so a character of several UTF-8 bytes is kept or dropped whole. Shorter
    // words skip the resize, which would pad them with null characters.
    std::u32string characters = engine::decodeUtf8(word);
    if (characters.size() > count) characters.resize(count);
    return engine::encodeUtf8(characters);
}

} // namespace

StandinPainter::StandinPainter(std::unique_ptr<engine::FontFace> face) : m_face(std::move(face)) {}

StandinPainter::~StandinPainter() = default;

bool StandinPainter::kindColour(const std::string& kind, Rgba& colour)
{
    // Built on the first call and shared by later ones. "font" has a colour here but no branch in
    // paint(): its page is painted character by character as "digit", in this colour unless the
    // row gives another.
    static const std::map<std::string, Rgba> colours = {
        {"button", {58, 96, 150, 255}},   {"icon", {150, 92, 40, 255}},     {"frame", {40, 44, 60, 255}},
        {"backdrop", {44, 58, 78, 255}},  {"portrait", {90, 120, 170, 255}}, {"card", {110, 90, 150, 255}},
        {"effect", {255, 220, 120, 220}}, {"digit", {250, 214, 90, 255}},   {"font", {255, 255, 255, 255}},
        {"cloud", {66, 78, 106, 255}},    {"caption", {58, 96, 150, 255}},
    };
    const auto found = colours.find(kind);
    // `colour` keeps its old value for an unknown kind.
    if (found == colours.end()) return false;
    colour = found->second;
    return true;
}

void StandinPainter::paint(const Standin& standin, Canvas& canvas)
{
    const float w = float(canvas.width());
    const float h = float(canvas.height());
    // Rims and corner radii follow the shorter side, so a long plate doesn't get bloated corners.
    // A 200x80 button has small = 80, a corner of 20 and a rim of 4.8.
    const float small = std::min(w, h);
    const Rgba colour = stateColour(standin);
    if (standin.kind == "button" || standin.kind == "caption") {
        canvas.fillRoundedRect(0, 0, w, h, small * 0.25f, shade(colour, 0.55f));
        const float rim = std::max(1.0f, small * 0.06f);
        // The darker plate beneath stays visible as the rim. Taking the rim off the radius too
        // keeps both corners concentric: 20 outside, 15.2 inside.
        canvas.fillRoundedRect(rim, rim, w - rim, h - rim, small * 0.25f - rim, colour);
        // A caption's word stands small along the bottom, clear of the value a screen writes in the middle.
        if (standin.kind == "caption") {
            writeWord(canvas, standin.word, w * 0.1f, h * 0.67f, w * 0.9f, h * 0.96f, kWhite);
        } else {
            writeWord(canvas, standin.word, w * 0.08f, h * 0.1f, w * 0.92f, h * 0.9f, kWhite);
        }
    } else if (standin.kind == "icon") {
        const float radius = small / 2.0f;
        canvas.fillCircle(w / 2, h / 2, radius, shade(colour, 0.55f));
        canvas.fillCircle(w / 2, h / 2, radius * 0.86f, colour);
        // The word's box is a square with half side 0.62 of the radius; its corners lie about 0.88
        // of the radius from the centre, so they stay within the round badge.
        const float inner = radius * 0.62f;
        writeWord(canvas, firstCharacters(standin.word, 2), w / 2 - inner, h / 2 - inner, w / 2 + inner,
                  h / 2 + inner, kWhite);
    } else if (standin.kind == "frame") {
        const float rim = std::max(1.0f, small * 0.06f);
        // The corner stops growing at 8 pixels, which is reached when the shorter side is 40.
        const float radius = std::min(8.0f, small * 0.2f);
        canvas.fillRoundedRect(rim, rim, w - rim, h - rim, radius - rim, colour);
        // The outline takes the fill's hue but its own alpha of 235, so a frame with a fully
        // transparent centre still shows its edge. {40, 44, 60} by 3.2 gives {128, 141, 192}.
        canvas.strokeRoundedRect(0, 0, w, h, radius, rim, withAlpha(shade(withAlpha(colour, 255), 3.2f), 235));
        writeWord(canvas, standin.word, w * 0.1f, h * 0.1f, w * 0.9f, h * 0.9f, withAlpha(kWhite, 160));
    } else if (standin.kind == "cloud") {
        paintCloud(canvas, colour);
        writeWord(canvas, standin.word, w * 0.1f, h * 0.1f, w * 0.9f, h * 0.9f, withAlpha(kWhite, 160));
    } else if (standin.kind == "backdrop") {
        canvas.fillVerticalGradient(shade(colour, 1.35f), shade(colour, 0.7f));
        writeWord(canvas, standin.word, w * 0.2f, h * 0.4f, w * 0.8f, h * 0.6f, withAlpha(kWhite, 90));
    } else if (standin.kind == "portrait" || standin.kind == "card") {
        if (standin.kind == "card") {
            canvas.fillRoundedRect(0, 0, w, h, small * 0.1f, shade(colour, 0.5f));
            // The lighter face leaves a dark border of 5% of the shorter side, and at 1.25 it also
            // differs from the plain colour the figure is drawn in.
            canvas.fillRoundedRect(small * 0.05f, small * 0.05f, w - small * 0.05f, h - small * 0.05f, small * 0.07f,
                                   shade(colour, 1.25f));
        }
        // A figure: a head over rounded shoulders, the name on a band across the feet.
        const float headRadius = small * 0.17f;
        canvas.fillRoundedRect(w * 0.26f, h * 0.42f, w * 0.74f, h * 0.86f, small * 0.16f, colour);
        // The centre sits 0.6 of a radius above the shoulders' top, so the head overlaps them and
        // no gap opens. On a 100x100 canvas the radius is 17, the centre is at 31.8 and the head
        // ends at 48.8, below the shoulders' top at 42.
        canvas.fillCircle(w / 2, h * 0.42f - headRadius * 0.6f, headRadius, colour);
        canvas.fillRoundedRect(w * 0.06f, h * 0.76f, w * 0.94f, h * 0.95f, small * 0.04f, withAlpha(kOutline, 180));
        // A card's word keeps to the band's left part: screens write a count at its lower right.
        const float wordRight = standin.kind == "card" ? w * 0.62f : w * 0.9f;
        writeWord(canvas, standin.word, w * 0.1f, h * 0.77f, wordRight, h * 0.94f, kWhite);
    } else if (standin.kind == "effect") {
        canvas.fillGlow(w / 2, h / 2, small / 2, colour);
        writeWord(canvas, standin.word, w * 0.25f, h * 0.25f, w * 0.75f, h * 0.75f, kWhite);
    } else if (standin.kind == "digit") {
        writeWord(canvas, standin.word, 0, 0, w, h, colour);
    }
}

// A cloud that is also a panel: an opaque body whose edge is a ring of puffs with a soft light
// lining, so a panel on another still shows its edge. The puffs stay inside the margin a sliced
// panel keeps unstretched, so labels never show through.
void StandinPainter::paintCloud(Canvas& canvas, Rgba colour)
{
    const float w = float(canvas.width());
    const float h = float(canvas.height());
    constexpr float kPuffLimit = 9.0f;
    // Puffs scale with small panels and stop at 9 pixels once the shorter side passes about 64. At
    // 14% of that side at most, the runs below, which start two puffs in from both ends, always
    // have a positive length.
    const float puff = std::min(kPuffLimit, std::min(w, h) * 0.14f);
    const float lining = std::max(1.0f, puff * 0.2f);
    // Paints the whole silhouette, shrunk by `inset`. The centres don't depend on the inset, so
    // two calls give concentric shapes.
    const auto puffs = [&](float inset, Rgba fill) {
        canvas.fillRoundedRect(puff + inset, puff + inset, w - puff - inset, h - puff - inset, puff, fill);
        const float step = puff * 1.5f;
        const auto alongEdge = [&](float from, float to, const auto& centreAt) {
            // Rounding up keeps the gap at 1.5 puffs or less, under a puff's diameter, so
            // neighbours overlap. On a 100 pixel side with puff 9 the run is 64 long: 64 / 13.5
            // rounds up to 5 gaps of 12.8, with 6 circles.
            const int count = std::max(1, int(std::ceil((to - from) / step)));
            for (int i = 0; i <= count; ++i) {
                const auto [x, y] = centreAt(from + (to - from) * float(i) / float(count));
                canvas.fillCircle(x, y, puff * 0.98f - inset, fill);
            }
        };
        alongEdge(puff * 2, w - puff * 2, [&](float x) { return std::pair{x, puff}; });
        alongEdge(puff * 2, w - puff * 2, [&](float x) { return std::pair{x, h - puff}; });
        alongEdge(puff * 2, h - puff * 2, [&](float y) { return std::pair{puff, y}; });
        alongEdge(puff * 2, h - puff * 2, [&](float y) { return std::pair{w - puff, y}; });
    };
    // The light silhouette goes first; the second one, smaller by the lining, covers all but a
    // thin rim of it. The other order would hide the panel's colour.
    puffs(0.0f, shade(colour, 1.7f));
    puffs(lining, colour);
}

void StandinPainter::writeWord(Canvas& canvas, const std::string& word, float left, float top, float right,
                               float bottom, Rgba colour)
{
    const std::u32string characters = engine::decodeUtf8(word);
    // An empty word draws nothing, and the return also keeps the division by the measured width
    // from running on no characters.
    if (characters.empty() || right <= left || bottom <= top) return;
    // Measured at one size, then scaled to the largest size whose line fits the box.
    constexpr float kMeasureSize = 100.0f;
    float measured = 0.0f;
    for (char32_t c : characters) measured += m_face->advance(kMeasureSize, c);
    // The descender is subtracted because it lies below the baseline as a negative value; the
    // result is the line's height per unit of size.
    const float lineShare = (m_face->ascender(kMeasureSize) - m_face->descender(kMeasureSize)) / kMeasureSize;
    // The tighter of height and width wins. With a line share of 1.2 and a word measuring 300, a
    // box 150 wide and 40 high allows 33.3 by height and 50 by width, so the size becomes 33.
    float size = std::min((bottom - top) / lineShare, (right - left) / measured * kMeasureSize);
    // Below size 6 the box no longer counts, so a word in a tiny box can run past its edges.
    size = std::floor(std::max(size, 6.0f));
    float width = 0.0f;
    // Measured again because rounding down or the minimum has changed the size, and the centring
    // needs the final width.
    for (char32_t c : characters) width += m_face->advance(size, c);
    const float ascender = m_face->ascender(size);
    const float lineHeight = ascender - m_face->descender(size);
    float penX = (left + right - width) / 2.0f;
    const float baseline = (top + bottom - lineHeight) / 2.0f + ascender;
    const int outline = std::max(1, int(size / 14.0f));
    for (char32_t c : characters) {
        engine::FontFace::Bitmap glyph;
        if (m_face->render(size, c, glyph)) {
            const int originX = int(std::lround(penX)) + glyph.left;
            const int originY = int(std::lround(baseline)) - glyph.top;
            // Pass 0 lays the outline and pass 1 the letter over it; in one pass, the outline of
            // later pixels would darken fill already painted.
            for (int pass = 0; pass < 2; ++pass) {
                for (int y = 0; y < glyph.height; ++y) {
                    for (int x = 0; x < glyph.width; ++x) {
                        const float coverage = float(glyph.coverage[std::size_t(y * glyph.width + x)]) / 255.0f;
                        if (pass == 1) {
                            canvas.blend(originX + x, originY + y, colour, coverage);
                            continue;
                        }
                        for (int dy = -outline; dy <= outline; ++dy) {
                            for (int dx = -outline; dx <= outline; ++dx) {
                                // Each covered pixel is stamped faintly over a square around it,
                                // 25 times for an outline of 2, and overlapping stamps add up to a
                                // dark edge that fades outwards. It keeps kOutline's alpha even
                                // when the word itself is faint.
                                canvas.blend(originX + x + dx, originY + y + dy, kOutline, coverage * 0.35f);
                            }
                        }
                    }
                }
            }
        }
        // Advances even when nothing was rendered, so a character without a bitmap still takes up
        // its space.
        penX += m_face->advance(size, c);
    }
}

} // namespace standins
