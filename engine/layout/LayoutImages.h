#pragma once

#include <string>

namespace engine {

class LayoutAttributes;
class LayoutReader;
class SpriteFrame;

// The pictures a layout file names: a package image file (its whole picture) or a frame of a
// sprite sheet the file loaded. Main thread only.
class LayoutImages {
public:
    // Null when the file is missing or unreadable. One read looks each file up once: the rows
    // of a list share their pictures' frames.
    static SpriteFrame* frameOfFile(const std::string& path, LayoutReader& reader);
    // Null when no loaded sheet has the frame.
    static SpriteFrame* frameNamed(const std::string& name);
    // The picture an entry gives under `fileKey` (a file) or `frameKey` (a sheet frame); null when
    // it gives neither, or (with an error line of the read) when the picture is missing.
    static SpriteFrame* frameOf(const LayoutAttributes& attributes, const char* fileKey, const char* frameKey,
                                LayoutReader& reader);
};

} // namespace engine
