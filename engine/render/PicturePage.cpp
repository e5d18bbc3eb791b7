/*
 * Packs pictures into one square texture, each with a border one texel wide. put gets a place from
 * take, builds the bordered texels and uploads them there; areaOf turns that place into the
 * texture coordinates of the picture without its border. Freed places are tried before the rows
 * stacked down the page. The texture is made at the first put that finds a place, and is dropped
 * together with the rows and freed places.
 */
#include "engine/render/PicturePage.h"

#include <algorithm>

#include "engine/render/DeviceTextures.h"

namespace engine {
namespace {

// A row or a freed place this much larger than a picture still takes it: past that, it waits
// for one its size.
bool closeTo(int room, int needed)
{
    // For 20 pixels needed, room up to 20 + 5 + 2 = 27 is close enough.
    return room <= needed + needed / 4 + 2;
}

} // namespace

std::optional<PicturePage::Place> PicturePage::put(int width, int height, const std::uint8_t* pixels, Border border)
{
    const int bordered = width + 2 * kBorder;
    const int borderedHigh = height + 2 * kBorder;
    // With its border a picture must fit the page, so 1022 pixels a side is the limit here.
    if (width <= 0 || height <= 0 || bordered > kSize || borderedHigh > kSize) return std::nullopt;
    const std::optional<Place> place = take(bordered, borderedHigh);
    if (!place) return std::nullopt;
    // The picture with its border: its edge pixels repeated once all round, or transparent ones.
    std::vector<std::uint8_t> texels(std::size_t(bordered) * std::size_t(borderedHigh) * 4, 0);
    std::uint8_t* to = texels.data();
    for (int row = 0; row < borderedHigh; ++row) {
        const int fromRow = row - kBorder;
        const bool borderRow = fromRow < 0 || fromRow >= height;
        // Clamping sends row -1 to the first row and row height to the last, which repeats the
        // edge.
        const std::uint8_t* from = pixels + std::size_t(std::clamp(fromRow, 0, height - 1)) * std::size_t(width) * 4;
        for (int column = 0; column < bordered; ++column, to += 4) {
            const int fromColumn = column - kBorder;
            // The texels started as zeros, so skipping one leaves it transparent; the loop still
            // moves the target on.
            if (border == Border::Clear && (borderRow || fromColumn < 0 || fromColumn >= width)) continue;
            std::copy_n(from + std::size_t(std::clamp(fromColumn, 0, width - 1)) * 4, 4, to);
        }
    }
    // Never drawn where no picture lies: the page's pixels start as they are.
    if (!m_texture) m_texture = DeviceTextures::create(kSize, kSize, nullptr);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, bordered, borderedHigh, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.data());
    return place;
}

Rect PicturePage::areaOf(const Place& place, int width, int height)
{
    // A picture 32 wide at place x 0 spans 1/1024 to 33/1024.
    constexpr float kTexel = 1.0f / float(kSize);
    return Rect(float(place.x + kBorder) * kTexel, float(place.y + kBorder) * kTexel, float(width) * kTexel,
                float(height) * kTexel);
}

std::optional<PicturePage::Place> PicturePage::take(int width, int height)
{
    // A new row is opened only when no close fit exists, and a row of any sufficient height is
    // used only when the page has no height left for another.
    if (auto place = takeFreed(width, height)) return place;
    if (auto place = takeInRow(width, height, false)) return place;
    if (m_rowsHeight + height <= kSize) {
        m_rows.push_back(Row{m_rowsHeight, height, 0});
        m_rowsHeight += height;
        // Cannot fail: the new row is empty, exactly this high, and put refused anything wider
        // than the page.
        return takeInRow(width, height, false);
    }
    return takeInRow(width, height, true);
}

std::optional<PicturePage::Place> PicturePage::takeFreed(int width, int height)
{
    auto best = m_freed.end();
    for (auto freed = m_freed.begin(); freed != m_freed.end(); ++freed) {
        if (freed->width < width || freed->height < height || !closeTo(freed->width, width)
            || !closeTo(freed->height, height)) {
            continue;
        }
        if (best == m_freed.end() || freed->width * freed->height < best->width * best->height) best = freed;
    }
    if (best == m_freed.end()) return std::nullopt;
    // The place keeps its full size even for a smaller picture, so freeing it again loses no
    // pixels.
    const Place place = *best;
    m_freed.erase(best);
    return place;
}

std::optional<PicturePage::Place> PicturePage::takeInRow(int width, int height, bool anyHeight)
{
    for (Row& row : m_rows) {
        if (row.height < height || (!anyHeight && !closeTo(row.height, height)) || row.filled + width > kSize) continue;
        // The place takes the row's height, not the picture's, so the whole strip comes back when
        // it is freed.
        const Place place{row.filled, row.y, width, row.height};
        row.filled += width;
        return place;
    }
    return std::nullopt;
}

void PicturePage::destroy()
{
    if (m_texture) glDeleteTextures(1, &m_texture);
    forget();
}

void PicturePage::forget()
{
    // Places handed out earlier mean nothing after this, as packing starts again from the top.
    m_texture = 0;
    m_rows.clear();
    m_freed.clear();
    m_rowsHeight = 0;
}

} // namespace engine
