#pragma once

#include "engine/render/FramePixels.h"

#include <filesystem>
#include <string>

// What every screenshot of the hub's screens checks: the frame is written under the build
// folder as the named picture, and how many of its sample points (every eighth pixel each way)
// are lit, so a blank frame fails.
inline bool writeScreenshot(const engine::FramePixels& frame, const std::string& name)
{
    std::filesystem::create_directories(SCREENSHOT_DIR);
    const std::string path = std::string(SCREENSHOT_DIR) + "/" + name + ".png";
    return frame.writePng(path) && std::filesystem::file_size(path) > 1000u;
}

inline int litSamples(const engine::FramePixels& frame)
{
    int lit = 0;
    for (int y = 0; y < 720; y += 8) {
        for (int x = 0; x < 480; x += 8) {
            const auto pixel = frame.pixel(x, y);
            lit += pixel.r + pixel.g + pixel.b > 30 ? 1 : 0;
        }
    }
    return lit;
}
