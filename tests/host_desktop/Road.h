#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playthrough {

// A tap at a button's place on the surface, pressed in `frame` and lifted in the next.
struct Tap {
    int frame;
    int x;
    int y;
};

// A drag on the surface: pressed at (x, y) in `frame`, moved to (toX, toY) over the next four
// frames and lifted there in the frame after.
struct Drag {
    int frame;
    int x;
    int y;
    int toX;
    int toY;
};

// One stop of the road: the frame its screen is shot in, the commands the game sends on the way
// there, the layout root that screen shows (none while the game shows nothing), the tap that
// leaves it (none where the game goes on by itself) and, where that tap opens the text dialog,
// the text the player types into it, or else the drag that leaves it.
struct Stop {
    std::string name;
    int frame;
    std::vector<int> commands;
    const char* layoutRoot;
    std::optional<Tap> leave;
    std::optional<std::string> typed = std::nullopt;
    std::optional<Drag> drag = std::nullopt;
};

// A point of a stop's screen where a picture shows, and a point of the same screen where only
// the backdrop does (design points from the bottom-left, as taps): a drawn picture's pixel differs
// clearly from the backdrop's.
struct PicturePoint {
    std::string stop;
    std::string picture;
    int x;
    int y;
    int backdropX;
    int backdropY;
};

} // namespace playthrough
