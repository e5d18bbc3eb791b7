#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace testsupport {

// The package picture a sprite shows, as the code names it ("Texture/..."); empty for no sprite
// or an empty frame.
std::string packagePictureOf(const engine::Sprite* sprite);

} // namespace testsupport
