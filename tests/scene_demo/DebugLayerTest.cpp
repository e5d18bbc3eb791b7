/*
 * Opens the debug overlay through the navigator and judges it from outside: by its parent, by the
 * lines it logs and by the size of the shared texture cache. Both tests go through addOverlay,
 * which adds the overlay to the fixture's scene and steps one frame; the dump test then finds
 * buttons by title and taps them. The cache is a single shared instance, so that test empties it
 * before filling it with known pictures.
 */
#include "DemoFixture.h"

#include "Scene/Demo/DebugLayer.h"

#include "support/LogCapture.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DebugLayerTest : public DemoFixture {
protected:
    DebugLayer* addOverlay()
    {
        auto* overlay = dynamic_cast<DebugLayer*>(navigator()->addDebugLayer(scene()));
        m_engine.stepFrame();
        return overlay;
    }
    // The overlay's button whose title reads `title`.
    static engine::ControlButton* button(DebugLayer* overlay, const std::string& title)
    {
        for (engine::Node* child : overlay->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            // A child that is no button, or whose title is no Label, leaves this null and is
            // passed over.
            auto* label = button ? dynamic_cast<engine::Label*>(button->getTitleLabel()) : nullptr;
            if (label && label->getString() == title) return button;
        }
        return nullptr;
    }
    static engine::TextureCache& cache() { return engine::TextureCache::instance(); }
};

TEST_F(DebugLayerTest, TheOverlayGoesOverTheNodeAndLogsItsStageChanges)
{
    testsupport::LogCapture log;
    EXPECT_EQ(nullptr, navigator()->addDebugLayer(nullptr));
    DebugLayer* overlay = addOverlay();
    ASSERT_NE(nullptr, overlay);
    EXPECT_EQ(scene(), overlay->getParent());
    EXPECT_TRUE(log.mentioned("[DebugLayer] onEnter"));
    overlay->removeFromParent();
    EXPECT_TRUE(log.mentioned("[DebugLayer] onExit"));
}

TEST_F(DebugLayerTest, DumpWritesALinePerCachedTextureAndCleanAllEmptiesTheCache)
{
    cache().removeAllTextures();
    scene()->addChild(engine::Sprite::create("Texture/NEW/button_back_01.png"));
    scene()->addChild(engine::Sprite::create("Texture/NEW/UI_DL_ShuRuKuang.png"));
    DebugLayer* overlay = addOverlay();
    ASSERT_NE(nullptr, overlay);
    // Counted once the overlay is up, because its own pictures are cached too; Dump must write
    // exactly this many lines.
    const std::size_t cached = cache().getTextureCount();
    ASSERT_GE(cached, 2u) << "the two sprites' pictures and the overlay's own";

    testsupport::LogCapture log;
    tap(button(overlay, "Dump"));
    EXPECT_EQ(cached, log.countMentions("TextureCache: \""));
    EXPECT_TRUE(log.mentioned("Texture/NEW/button_back_01.png"));
    EXPECT_TRUE(log.mentioned("Texture/NEW/UI_DL_ShuRuKuang.png"));

    tap(button(overlay, "Clean All"));
    EXPECT_EQ(0u, cache().getTextureCount());
}

} // namespace
