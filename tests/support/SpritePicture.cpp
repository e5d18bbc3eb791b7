/*
 * Reads the path of the texture behind a sprite's current frame and cuts it down to the part after
 * the resource folder.
 */
#include "support/SpritePicture.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

namespace testsupport {

std::string packagePictureOf(const engine::Sprite* sprite)
{
    const engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    const std::string path = frame && frame->getTexture() ? frame->getTexture()->getPath() : "";
    // The last "/res/" counts, so "/a/res/b/res/Texture/x.png" gives "Texture/x.png"; a path
    // without one is returned whole.
    const std::size_t package = path.rfind("/res/");
    return package == std::string::npos ? path : path.substr(package + 5);
}

} // namespace testsupport
