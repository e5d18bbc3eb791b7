#pragma once

#include <cstddef>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class Zone;

// The status badges of a zone (ZoneStatusType HOT, RECOMANDED, NEW) as the enter-game layer and
// the zone list show them. Static, stateless; main thread only.
class ZoneBadge {
public:
    ZoneBadge() = delete;

    // The badge picture of a status; null for a value the schema does not know.
    static const char* fileForStatus(int status);
    // A list row's second badge, where NEW has a picture of its own.
    static const char* listSecondFileForStatus(int status);
    // The display frame of a sprite made from the picture (kept until the frame ends unless it is
    // shown or retained); null for a null or missing file.
    static engine::SpriteFrame* frameOfFile(const char* file);

    // The zone's status at `position` (0 for the first) on the badge, shown with the frame that
    // `frameFor` gives for it; the badge is hidden when the zone has no such status or no frame.
    template <class FrameForStatus>
    static void showStatus(engine::Sprite* badge, const Zone* zone, std::size_t position, FrameForStatus frameFor);

private:
    static void showFrame(engine::Sprite* badge, engine::SpriteFrame* frame);
    static bool statusAt(const Zone* zone, std::size_t position, int& status);
};

template <class FrameForStatus>
void ZoneBadge::showStatus(engine::Sprite* badge, const Zone* zone, std::size_t position, FrameForStatus frameFor)
{
    int status = 0;
    showFrame(badge, statusAt(zone, position, status) ? frameFor(status) : nullptr);
}
