// Feeds arbitrary bytes to the property-list reader as a package file, then to every engine
// reader of property lists: a sprite sheet (over a real picture), an animation table and a
// particle emitter, which plays for a few frames. About 4,000 inputs a second on a loaded machine.

#include "FuzzSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistValues.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/AnimationCache.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPlayed = 4;

struct Engine {
    Engine() : folder(fuzzsupport::scratchFolder("property_list_fuzzer"))
    {
        fuzzsupport::quietLog();
        engine::FileUtils::instance().setResourceRoot(folder);
        writeSheetPicture();
    }

    // The picture every sheet is laid over: 64 x 64, opaque.
    void writeSheetPicture()
    {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 64;
        image.height = 64;
        image.format = PNG_FORMAT_RGBA;
        const std::vector<std::uint8_t> pixels(64 * 64 * 4, 0xff);
        fuzzsupport::require(png_image_write_to_file(&image, (folder + "sheet.png").c_str(), 0, pixels.data(), 0, nullptr) != 0);
    }

    std::string folder;
    fuzzsupport::RunningScene running;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine game;
    const std::string path = game.folder + "fuzz.plist";
    fuzzsupport::writeFile(path, data, size);
    if (engine::Dictionary* read = engine::PropertyList::readDictionary(path)) {
        for (const std::string& key : read->allKeys()) {
            (void)engine::plistText(read, key);
            (void)engine::plistNumber(read, key, 0.0f);
            (void)engine::plistBool(read, key, false);
        }
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(path, game.folder + "sheet.png");
    engine::AnimationCache::instance().addAnimationsWithFile(path);
    if (engine::ParticleSystem* emitter = engine::ParticleSystem::create(path)) game.running.play(emitter, kFramesPlayed);
    // Each input starts from empty caches.
    engine::AnimationCache::instance().removeUnusedAnimations();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::AutoreleasePool::current().drain();
    return 0;
}
