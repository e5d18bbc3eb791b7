#pragma once

#include <cstddef>
#include <string>
#include "engine/ui/NamedRefs.h"

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

// Named sprite frames, filled from sprite-sheet property lists (each sheet names its texture
// and the frames cut from it). Sprites, nine-slice sprites and menu items look frames up here.
// Main thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Adding. A name already present is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Every frame of a sheet's property list ("frames": name to rectangle, offset, rotation and
    // source size, in the sheet tools' formats 0 to 3). The texture is the file the sheet's
    // metadata names, else the list's own path ending in ".png", beside the list. False (logged)
    // when the list or its texture is missing.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);

    // Null (not logged: callers probe) when no frame has the name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The name the frame is kept under; empty when the cache does not hold it. Walks every
    // entry: for tools, not for each frame's drawing.
    std::string nameOf(const SpriteFrame& frame) const;
    std::size_t getSpriteFrameCount() const { return m_frames.count(); }

    // Releasing. Sprites that still show a frame keep it alive.
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    // The purge: drops only the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool addSpriteFrames(const Dictionary* sheet, Texture2D* texture, const std::string& plistPath);

    NamedRefs<SpriteFrame> m_frames;
};

} // namespace engine
