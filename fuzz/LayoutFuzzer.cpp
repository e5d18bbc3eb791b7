// Feeds arbitrary bytes to the layout reader as a package layout file (found before the real
// package, whose pictures and sheets it may name), with the default loaders; a tree that reads
// is put on the running scene and its timelines play for a few frames. About 900 inputs a second
// on a loaded machine.

#include "FuzzSupport.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr int kFramesPlayed = 4;

struct Engine {
    Engine() : folder(fuzzsupport::scratchFolder("layout_fuzzer"))
    {
        fuzzsupport::quietLog();
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setSearchPaths({folder});
        engine::FileUtils::instance().setPopupNotify(false);
    }

    std::string folder;
    fuzzsupport::RunningScene running;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine game;
    fuzzsupport::writeFile(game.folder + "Fuzz.layout", data, size);
    engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault());
    engine::Node* root = reader->readNodeGraphFromFile("Fuzz");
    reader->release();
    if (root) game.running.play(root, kFramesPlayed);
    // Each input starts from empty caches.
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::AutoreleasePool::current().drain();
    return 0;
}
