#include "engine/layout/LayoutImages.h"

#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

namespace engine {

SpriteFrame* LayoutImages::frameOfFile(const std::string& path, LayoutReader& reader)
{
    if (SpriteFrame* known = reader.pictureOfFile(path)) return known;
    Texture2D* texture = path.empty() ? nullptr : TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    SpriteFrame* frame =
        SpriteFrame::create(texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
    reader.keepPictureOfFile(path, frame);
    return frame;
}

SpriteFrame* LayoutImages::frameNamed(const std::string& name)
{
    return SpriteFrameCache::instance().spriteFrameByName(name);
}

SpriteFrame* LayoutImages::frameOf(const LayoutAttributes& attributes, const char* fileKey, const char* frameKey,
                                   LayoutReader& reader)
{
    if (const char* file = attributes.find(fileKey)) {
        SpriteFrame* frame = frameOfFile(file, reader);
        if (!frame) reader.reportError("image \"%s\" (%s) is missing", file, fileKey);
        return frame;
    }
    if (const char* name = attributes.find(frameKey)) {
        SpriteFrame* frame = frameNamed(name);
        if (!frame) reader.reportError("sprite frame \"%s\" (%s) is in no loaded sheet", name, frameKey);
        return frame;
    }
    return nullptr;
}

} // namespace engine
