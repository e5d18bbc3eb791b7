#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/base/NotificationCenter.h"
#include "engine/jni/HostEntries.h"
#include "engine/render/FreeTypeFontProvider.h"
#include "engine/render/OffscreenSurface.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/Sprite.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"

#include <memory>

namespace {

using engine::Color4B;
using engine::HostEntries;

// The game's part at the host's first initialisation: the design resolution, then a first
// screen of a sprite over a colour layer.
class PictureApplication : private engine::Application {
public:
    static std::string s_picture;
    // On the heap: the reset before each test deletes the host's application, so each host start
    // makes its own.
    static void create() { new PictureApplication(); }

private:
    bool onLaunch() override
    {
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setDesignResolutionSize(480.0f, 720.0f, engine::ResolutionPolicy::ShowAll);
        engine::Director::instance().setOpenGLView(view);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::ColorLayer::create(Color4B(0, 0, 255, 255), 480, 100));
        engine::Sprite* sprite = engine::Sprite::create(s_picture);
        sprite->setPosition(240, 360);
        sprite->setScale(10.0f);
        scene->addChild(sprite);
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    void onEnterBackground() override {}
    void onEnterForeground() override {}
};

std::string PictureApplication::s_picture;

class Foregrounds : public engine::Ref {
public:
    void heard(engine::Ref*) { ++count; }
    int count = 0;
};

// The host's surface is current when it initialises the engine: drawing starts on it, labels
// measure with the real face, and after the surface is made anew (the app came back from the
// background) the picture is uploaded again instead of drawing black.
TEST(HostDrawingTest, TheHostsSurfaceIsDrawnOnAndAfterItIsMadeAnewNothingDrawsBlack)
{
    testsupport::TempDir files;
    PictureApplication::s_picture = files.file("red.png");
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 16; ++i) red.insert(red.end(), {255, 0, 0, 255});
    ASSERT_TRUE(testsupport::ImageFiles::writePng(PictureApplication::s_picture, 4, 4, red));
    std::unique_ptr<engine::OffscreenSurface> surface = engine::OffscreenSurface::create(480, 720);
    ASSERT_NE(surface, nullptr);

    HostEntries::setApplicationFactory(&PictureApplication::create);
    HostEntries::rendererInit(480, 720);
    ASSERT_TRUE(HostEntries::isDrawing());
    EXPECT_NE(dynamic_cast<engine::FreeTypeFontProvider*>(&engine::FontProvider::current()), nullptr);
    HostEntries::frame();
    HostEntries::frame();
    engine::FramePixels frame = surface->readPixels();
    EXPECT_EQ(frame.pixel(240, 360), Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame.pixel(240, 50), Color4B(0, 0, 255, 255));

    Foregrounds foregrounds;
    engine::NotificationCenter::instance().addObserver(&foregrounds, engine::objectSelector(&Foregrounds::heard),
                                                       "event_come_to_foreground");
    surface.reset();
    surface = engine::OffscreenSurface::create(480, 720);
    ASSERT_NE(surface, nullptr);
    HostEntries::rendererInit(480, 720);
    HostEntries::frame();
    frame = surface->readPixels();
    EXPECT_EQ(frame.pixel(240, 360), Color4B(255, 0, 0, 255));
    EXPECT_EQ(frame.pixel(240, 50), Color4B(0, 0, 255, 255));
    EXPECT_EQ(foregrounds.count, 1);

    engine::NotificationCenter::instance().removeAllObservers(&foregrounds);
    HostEntries::stopDrawing();
    EXPECT_EQ(engine::Director::instance().getRenderer(), nullptr);
    engine::Director::destroyInstance();
}

} // namespace
