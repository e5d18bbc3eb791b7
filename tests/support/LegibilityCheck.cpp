#include "support/LegibilityCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace {

using engine::DrawnBoxes;
using engine::Rect;

// Overlaps and overhangs up to this many points are the fonts' and frames' own slack.
constexpr float kSlack = 3.0f;
// Drawn fainter than this, a label or picture is not seen.
constexpr int kFaint = 32;
// A colour at least this opaque hides what lies beneath (a pop-up's dimming does).
constexpr int kHidingColour = 100;
// A picture at least this opaque hides what lies beneath.
constexpr int kHidingPicture = 200;

Rect intersection(const Rect& a, const Rect& b)
{
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    return Rect(minX, minY, std::max(0.0f, maxX - minX), std::max(0.0f, maxY - minY));
}

bool overlapsClearly(const Rect& a, const Rect& b)
{
    const Rect both = intersection(a, b);
    return both.size.width > kSlack && both.size.height > kSlack;
}

bool contains(const Rect& outer, const Rect& inner)
{
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack
           && inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\n\r") == std::string::npos;
}

std::string describe(const DrawnBoxes::Box& box)
{
    std::ostringstream out;
    const char* const kinds[] = {"label \"", "picture \"", "colour \""};
    out << kinds[int(box.kind)] << box.text << "\" (" << box.node
        << ") at " << box.box.origin.x << "," << box.box.origin.y << " " << box.box.size.width << "x"
        << box.box.size.height;
    return out.str();
}

// Where the stand-in painter writes a kind's words, as fractions of the picture from its
// bottom-left corner: left, bottom, right, top.
Rect wordsBoxOf(const std::string& kind, const Rect& picture)
{
    struct Share {
        const char* kind;
        float left, bottom, right, top;
    };
    static const Share kShares[] = {
        {"portrait", 0.1f, 0.06f, 0.9f, 0.23f}, {"card", 0.1f, 0.06f, 0.9f, 0.23f}, {"icon", 0.19f, 0.19f, 0.81f, 0.81f},
        {"backdrop", 0.2f, 0.4f, 0.8f, 0.6f},   {"effect", 0.25f, 0.25f, 0.75f, 0.75f}, {"frame", 0.1f, 0.1f, 0.9f, 0.9f},
        {"cloud", 0.1f, 0.1f, 0.9f, 0.9f},     {"caption", 0.1f, 0.04f, 0.9f, 0.33f},
    };
    for (const Share& share : kShares) {
        if (kind != share.kind) continue;
        const float w = picture.size.width;
        const float h = picture.size.height;
        return Rect(picture.getMinX() + w * share.left, picture.getMinY() + h * share.bottom, w * (share.right - share.left),
                    h * (share.top - share.bottom));
    }
    return picture;
}

// The part of a stand-in the painter fills solid, as the same fractions: a button's, caption's,
// frame's, card's or backdrop's whole box, a cloud's body inside its puffs, a portrait's shoulders,
// the square inside an icon's disc; an effect's glow and a digit's or font's strokes hide nothing.
Rect solidShareOf(const std::string& kind, const Rect& picture)
{
    const float w = picture.size.width;
    const float h = picture.size.height;
    if (kind == "button" || kind == "caption" || kind == "frame" || kind == "card" || kind == "backdrop") return picture;
    if (kind == "cloud") {
        constexpr float kPuff = 9.0f;
        const float puff = std::min(kPuff, std::min(w, h) * 0.14f);
        return Rect(picture.getMinX() + puff, picture.getMinY() + puff, std::max(0.0f, w - 2 * puff), std::max(0.0f, h - 2 * puff));
    }
    if (kind == "portrait") return Rect(picture.getMinX() + w * 0.26f, picture.getMinY() + h * 0.14f, w * 0.48f, h * 0.44f);
    if (kind == "icon") {
        const float half = std::min(w, h) * 0.3f;
        return Rect(picture.getMidX() - half, picture.getMidY() - half, 2 * half, 2 * half);
    }
    return Rect();
}

// The part of a box drawn solid enough to hide what lies beneath, given the table's picture it is
// drawn as: empty for a label and for a faint, moving or see-through box.
Rect solidPartOf(const DrawnBoxes::Box& box, const LegibilityCheck::Picture* picture)
{
    if (box.moving) return Rect();
    if (box.kind == DrawnBoxes::Kind::Colour) return box.opacity < kHidingColour ? Rect() : box.box;
    if (box.kind != DrawnBoxes::Kind::Picture || box.opacity < kHidingPicture) return Rect();
    if (!picture) return box.box;
    return picture->seeThrough ? Rect() : solidShareOf(picture->kind, box.box);
}

// Whether a cover's part over a label cuts its words: more than the slack across, and deeper than
// the room above and below the glyphs that a line's box keeps.
bool cutsWords(const Rect& cut, const Rect& label)
{
    constexpr float kGlyphRoom = 0.2f;
    return cut.size.width > kSlack && cut.size.height > std::max(kSlack, label.size.height * kGlyphRoom);
}

// The first node under the scene: the screen, or an overlay the scene shows over it (a tip, a box).
std::string layerOf(const std::string& node)
{
    const std::size_t first = node.find('/');
    return first == std::string::npos ? node : node.substr(0, node.find('/', first + 1));
}

bool isPlate(const std::string& kind)
{
    return kind == "button" || kind == "caption" || kind == "frame" || kind == "cloud" || kind == "backdrop";
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

LegibilityCheck::LegibilityCheck(std::vector<Picture> pictures) : m_pictures(std::move(pictures))
{
}

LegibilityCheck LegibilityCheck::fromStandInTable(const std::string& tablePath)
{
    std::vector<Picture> pictures;
    std::ifstream table(tablePath);
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
        if (fields.size() < 3) continue;
        Picture picture{fields[0], fields.size() > 3 ? fields[3] : "", false, fields[1]};
        // A colour of RRGGBBAA whose AA is under half lets what lies beneath show.
        if (fields.size() > 4 && fields[4].size() == 8) picture.seeThrough = std::stoi(fields[4].substr(6), nullptr, 16) < 0x80;
        pictures.push_back(picture);
    }
    return LegibilityCheck(std::move(pictures));
}

std::vector<std::string> LegibilityCheck::faultsOf(const std::vector<DrawnBoxes::Box>& boxes) const
{
    std::vector<std::string> faults;
    std::vector<std::size_t> read;
    // What each box is drawn as, and its solid part, looked up once for every label it may meet.
    std::vector<const Picture*> drawnAs;
    std::vector<Rect> solid;
    for (const DrawnBoxes::Box& box : boxes) {
        drawnAs.push_back(box.kind == DrawnBoxes::Kind::Picture ? pictureDrawnAs(box.text) : nullptr);
        solid.push_back(solidPartOf(box, drawnAs.back()));
    }
    for (std::size_t at = 0; at < boxes.size(); ++at) {
        const DrawnBoxes::Box& label = boxes[at];
        // A moving label (a rolling tip, a pop-up's opening) cannot be judged where one frame caught it.
        if (label.kind != DrawnBoxes::Kind::Label || isBlank(label.text) || label.opacity < kFaint || label.moving) continue;
        const Rect shown = intersection(label.box, label.shown);
        if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) continue;
        const auto later = boxes.begin() + std::ptrdiff_t(at) + 1;
        if (std::any_of(later, boxes.end(), [&](const DrawnBoxes::Box& box) { return hides(box, shown); })) continue;
        read.push_back(at);
        if (!contains(label.shown, label.box)) {
            std::ostringstream out;
            out << describe(label) << " runs outside the part shown, " << label.shown.origin.x << ","
                << label.shown.origin.y << " " << label.shown.size.width << "x" << label.shown.size.height;
            faults.push_back(out.str());
        }
        // A picture's painted words garble a label whether drawn over it or under it; a moving one
        // (a guide's hand bobbing over the control it points at) is judged no more than a moving label.
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            if (box->kind != DrawnBoxes::Kind::Picture || box->opacity < kFaint || box->moving) continue;
            const Picture* picture = drawnAs[std::size_t(box - boxes.begin())];
            if (!picture || picture->words.empty()) continue;
            const Rect words = intersection(wordsBoxOf(picture->kind, box->box), box->shown);
            if (!overlapsClearly(shown, words)) continue;
            // Under the label, only a plate a layout lays titles on garbles it (a goods icon's count
            // or a button's badge sits on it by design). Either way, what was drawn between them
            // may hide where they meet (a pop-up's panel between the screen and the pop-up).
            const bool under = box < later;
            const bool badge = shown.size.width < words.size.width / 3.0f;
            if (under && (!isPlate(picture->kind) || badge)) continue;
            const auto labelAt = later - 1;
            if (hiddenBetween(under ? box : labelAt, under ? labelAt : box, intersection(shown, words))) continue;
            faults.push_back(describe(label) + (under ? " lies over " : " is covered by ") + describe(*box)
                             + ", which reads \"" + picture->words + "\"");
        }
        // A solid picture or colour of the label's own screen drawn over part of it cuts its words.
        for (auto cover = later; cover != boxes.end(); ++cover) {
            const Rect cut = intersection(shown, intersection(solid[std::size_t(cover - boxes.begin())], cover->shown));
            if (!cutsWords(cut, shown) || hiddenBetween(later - 1, cover, cut) || isPopUpOver(boxes, later - 1, cover)) continue;
            faults.push_back(describe(label) + " is cut by " + describe(*cover));
        }
    }
    // Two pictures' painted words over each other garble both (a dice over a gender's corner); a
    // picture lying within another's words marks it by design (a lock on a closed slot).
    std::vector<std::size_t> worded;
    for (std::size_t at = 0; at < boxes.size(); ++at) {
        const DrawnBoxes::Box& box = boxes[at];
        if (box.kind == DrawnBoxes::Kind::Picture && box.opacity >= kFaint && !box.moving && drawnAs[at]
            && !drawnAs[at]->words.empty()) {
            worded.push_back(at);
        }
    }
    const auto wordsOf = [&](std::size_t at) { return intersection(wordsBoxOf(drawnAs[at]->kind, boxes[at].box), boxes[at].shown); };
    for (std::size_t first = 0; first < worded.size(); ++first) {
        const DrawnBoxes::Box& under = boxes[worded[first]];
        const Rect underWords = wordsOf(worded[first]);
        for (std::size_t second = first + 1; second < worded.size(); ++second) {
            const DrawnBoxes::Box& over = boxes[worded[second]];
            const Rect overWords = wordsOf(worded[second]);
            if (!overlapsClearly(underWords, overWords) || contains(underWords, over.box) || layerOf(under.node) != layerOf(over.node)) {
                continue;
            }
            const auto begin = boxes.begin();
            if (hiddenBetween(begin + std::ptrdiff_t(worded[first]), begin + std::ptrdiff_t(worded[second]),
                              intersection(underWords, overWords))) {
                continue;
            }
            faults.push_back(describe(under) + ", which reads \"" + drawnAs[worded[first]]->words + "\", is covered by "
                             + describe(over) + ", which reads \"" + drawnAs[worded[second]]->words + "\"");
        }
    }
    for (std::size_t first = 0; first < read.size(); ++first) {
        for (std::size_t second = first + 1; second < read.size(); ++second) {
            const DrawnBoxes::Box& a = boxes[read[first]];
            const DrawnBoxes::Box& b = boxes[read[second]];
            const Rect aShown = intersection(a.box, a.shown);
            const Rect bShown = intersection(b.box, b.shown);
            const auto begin = boxes.begin();
            if (overlapsClearly(aShown, bShown)
                && !hiddenBetween(begin + std::ptrdiff_t(read[first]), begin + std::ptrdiff_t(read[second]),
                                  intersection(aShown, bShown))) {
                faults.push_back(describe(a) + " overlaps " + describe(b));
            }
        }
    }
    return faults;
}

const LegibilityCheck::Picture* LegibilityCheck::pictureDrawnAs(const std::string& drawnName) const
{
    for (const Picture& picture : m_pictures) {
        // A sheet's frame is drawn under its frame name, a file under its path.
        const std::size_t colon = picture.name.find(':');
        if (colon != std::string::npos ? drawnName == picture.name.substr(colon + 1)
                                       : drawnName == picture.name || endsWith(drawnName, "/" + picture.name)) {
            return &picture;
        }
    }
    return nullptr;
}

bool LegibilityCheck::isPopUpOver(const Boxes& boxes, Boxes::const_iterator label, Boxes::const_iterator cover) const
{
    if (layerOf(label->node) != layerOf(cover->node)) return true;
    // The window is the largest part shown: a box outside every clip is shown all of it.
    Rect window;
    for (const DrawnBoxes::Box& box : boxes) {
        if (box.shown.size.width * box.shown.size.height > window.size.width * window.size.height) window = box.shown;
    }
    const bool dimmed = std::any_of(label + 1, cover, [&](const DrawnBoxes::Box& between) {
        return between.kind == DrawnBoxes::Kind::Colour && between.opacity >= kFaint
               && contains(intersection(between.box, between.shown), window);
    });
    return dimmed || std::any_of(boxes.begin(), cover, [&](const DrawnBoxes::Box& beneath) {
               const Rect part = intersection(beneath.box, beneath.shown);
               return beneath.kind == DrawnBoxes::Kind::Label && !isBlank(beneath.text) && beneath.opacity >= kFaint
                      && part.size.width > 0.0f && part.size.height > 0.0f && hides(*cover, part);
           });
}

bool LegibilityCheck::hiddenBetween(Boxes::const_iterator earlier, Boxes::const_iterator later, const Rect& part) const
{
    return std::any_of(earlier + 1, later, [&](const DrawnBoxes::Box& between) { return hides(between, part); });
}

bool LegibilityCheck::hides(const DrawnBoxes::Box& later, const Rect& label) const
{
    // Where it lies is asked first: looking the picture up in the table costs more.
    const Rect within = intersection(later.box, later.shown);
    if (label.getMinX() < within.getMinX() || label.getMaxX() > within.getMaxX() || label.getMinY() < within.getMinY()
        || label.getMaxY() > within.getMaxY() || later.kind == DrawnBoxes::Kind::Label) {
        return false;
    }
    if (later.kind == DrawnBoxes::Kind::Colour) return later.opacity >= kHidingColour;
    const Picture* picture = pictureDrawnAs(later.text);
    return later.opacity >= kHidingPicture && !(picture && (picture->seeThrough || !picture->words.empty()));
}

} // namespace testsupport
