/*
 * Drives a menu with injected touches and checks which items report a tap to their target. The
 * fixture runs a scene holding a screen layer, and that layer holds the menu with two image items.
 * A touch travels from the injector through the dispatcher to the menu, which selects an item and
 * on release calls the screen's handler, where the item's tag is recorded. Tests then read those
 * tags, the images shown and the touches that reach a catcher beneath the menu.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"
#include "support/EngineHarness.h"
#include "support/ImageFiles.h"
#include "support/TempDir.h"
#include "support/TouchCatcher.h"
#include "support/TouchInjector.h"

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Point;
using engine::TouchDispatcher;
using testsupport::TouchInjector;

namespace {
namespace menutest {

// The screen: counts the taps its items report and may close the menu from the handler.
class Screen : public engine::Layer {
public:
    static Screen* create() { return engine::createAutoreleased<Screen>(); }

    // The cast relies on the sender being a menu item, which holds because only items are given
    // this selector. The tag is recorded before the menu is removed, since the sender may not
    // outlast that removal.
    void onItem(engine::Ref* sender)
    {
        taps.push_back(static_cast<MenuItem*>(sender)->getTag());
        if (closeMenuOnTap) static_cast<engine::Node*>(sender)->getParent()->removeFromParent();
    }

    std::vector<int> taps;
    bool closeMenuOnTap = false;
};

// Holds the scene with items at (100, 100) and (300, 100), tagged 1 and 2. The node pointers are
// plain and own nothing; the tree keeps the nodes alive.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_normal = m_dir.file("btn.png");
        m_pressed = m_dir.file("btn_down.png");
        m_off = m_dir.file("btn_off.png");
        for (const std::string& path : {m_normal, m_pressed, m_off}) testsupport::ImageFiles::writePng(path, 40, 20);
        engine::Scene* scene = engine::Scene::create();
        m_harness.runScene(scene);
        m_screen = Screen::create();
        scene->addChild(m_screen);
        m_menu = Menu::create();
        m_menu->setPosition(Point(0, 0));
        // addItem uses m_screen as the target and m_menu as the parent, so both must be set before
        // this call.
        m_first = addItem(1, Point(100, 100));
        m_second = addItem(2, Point(300, 100));
        m_screen->addChild(m_menu);
    }
    void TearDown() override
    {
        // Ends touches that a test left open, because the dispatcher is a single shared instance
        // and would carry them into the next test.
        TouchDispatcher::instance().cancelAllTouches();
        engine::TextureCache::instance().removeAllTextures();
    }

    MenuItemImage* addItem(int tag, const Point& position)
    {
        MenuItemImage* item = MenuItemImage::create(m_normal, m_pressed, m_off, m_screen,
                                                    engine::objectSelector(&Screen::onItem));
        item->setTag(tag);
        item->setPosition(position);
        m_menu->addChild(item);
        return item;
    }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
    std::string m_normal, m_pressed, m_off;
    Screen* m_screen = nullptr;
    Menu* m_menu = nullptr;
    MenuItemImage* m_first = nullptr;
    MenuItemImage* m_second = nullptr;
};

TEST_F(MenuTest, ItemFiresWhenReleasedOverTheItemItBeganOn)
{
    EXPECT_EQ(TouchDispatcher::instance().getPriority(m_menu), -128);
    // This point and the release at (90, 95) lie on opposite sides of (100, 100), yet both hit.
    // The 40 x 20 item is centred on its position and covers x 80 to 120 and y 90 to 110.
    TouchInjector::press(Point(110, 105));
    EXPECT_TRUE(m_first->isSelected());
    EXPECT_TRUE(m_first->getSelectedImage()->isVisible());
    EXPECT_FALSE(m_first->getNormalImage()->isVisible());
    TouchInjector::release(Point(90, 95));
    EXPECT_FALSE(m_first->isSelected());
    EXPECT_EQ(m_screen->taps, (std::vector<int>{1}));

    // Beginning on the first item and ending on the second fires neither: the release counts only
    // for the item where the touch began.
    TouchInjector::pressMoveRelease(Point(100, 100), Point(300, 100));
    TouchInjector::press(Point(100, 100));
    // Leaving the item takes the selection away and coming back restores it while the touch lasts.
    // The cancel then ends it without a tap, so the list still holds only the first one.
    TouchInjector::move(Point(200, 100));
    EXPECT_FALSE(m_first->isSelected());
    TouchInjector::move(Point(100, 100));
    EXPECT_TRUE(m_first->isSelected());
    TouchInjector::cancel(Point(100, 100));
    EXPECT_FALSE(m_first->isSelected());
    EXPECT_EQ(m_screen->taps, (std::vector<int>{1}));
}

TEST_F(MenuTest, DisabledHiddenOrOffMenusLetTheTouchThrough)
{
    // Registered at priority 0, behind the menu's -128, so it sees just those touches that the
    // menu did not take.
    testsupport::TouchCatcher beneath(0);

    m_first->setEnabled(false);
    EXPECT_TRUE(m_first->getDisabledImage()->isVisible());
    TouchInjector::tap(Point(100, 100));
    m_first->setEnabled(true);
    m_menu->setEnabled(false);
    TouchInjector::tap(Point(100, 100));
    m_menu->setEnabled(true);
    m_screen->setVisible(false);
    TouchInjector::tap(Point(100, 100));
    m_screen->setVisible(true);
    TouchInjector::tap(Point(200, 200));
    // Four taps came through: on a disabled item, on a disabled menu, under a hidden parent and on
    // an empty spot.
    EXPECT_EQ(beneath.caught(), 4);
    TouchInjector::tap(Point(300, 100));
    // The count stays at 4 because a tap on a working item is swallowed by the menu.
    EXPECT_EQ(beneath.caught(), 4);
    EXPECT_EQ(m_screen->taps, (std::vector<int>{2}));
}

TEST_F(MenuTest, AMenuDisabledOrHiddenBetweenPressAndReleaseFiresNothing)
{
    // Three ways to switch the menu off, the last through its parent, so that visibility is shown
    // to depend on the ancestors too.
    const std::vector<std::function<void(bool)>> switches = {
        [this](bool on) { m_menu->setEnabled(on); },
        [this](bool on) { m_menu->setVisible(on); },
        [this](bool on) { m_screen->setVisible(on); },
    };
    for (const auto& turn : switches) {
        TouchInjector::press(Point(100, 100));
        turn(false);
        TouchInjector::release(Point(100, 100));
        // Switched on again only after the release, so the item must not become selected or fire
        // late.
        turn(true);
        EXPECT_FALSE(m_first->isSelected());
    }
    EXPECT_TRUE(m_screen->taps.empty());
    // An ordinary tap still works afterwards, which shows that the interrupted touches left
    // nothing behind.
    TouchInjector::tap(Point(100, 100));
    EXPECT_EQ(m_screen->taps, (std::vector<int>{1}));
}

TEST_F(MenuTest, SelectedIsADisplayStateThatFiresNothing)
{
    m_second->selected();
    EXPECT_TRUE(m_second->isSelected());
    m_second->unselected();
    EXPECT_FALSE(m_second->isSelected());
    EXPECT_TRUE(m_screen->taps.empty());
    MenuItemImage* picture = MenuItemImage::create(m_normal, "");
    ASSERT_NE(picture, nullptr);
    // An empty path means no selected image rather than a failure. Selecting such an item keeps
    // the normal image in view, so it doesn't vanish.
    EXPECT_EQ(picture->getSelectedImage(), nullptr);
    picture->selected();
    EXPECT_TRUE(picture->getNormalImage()->isVisible());
    // The normal image is required: when it can't be loaded, no item is created.
    EXPECT_EQ(MenuItemImage::create(m_dir.file("none.png"), m_pressed), nullptr);
}

TEST_F(MenuTest, ItemsFromSpriteFramesAndSpritesSwapTheirImages)
{
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(m_normal);
    engine::SpriteFrame* up = engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 20));
    // Given a different size from the other frame, so that the content size tells which of the two
    // is the normal image.
    engine::SpriteFrame* down = engine::SpriteFrame::create(texture, engine::Rect(0, 0, 30, 10));
    MenuItemImage* tab = MenuItemImage::createWithSpriteFrames(up, down, nullptr, m_screen,
                                                               engine::objectSelector(&Screen::onItem));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getContentSize(), engine::Size(40, 20));
    EXPECT_EQ(static_cast<engine::Sprite*>(tab->getSelectedImage())->displayFrame(), down);
    tab->setNormalSpriteFrame(down);
    // The item takes its size from the normal image, so replacing that frame changes 40 x 20 to 30
    // x 10. The new image must also become a child of the item.
    EXPECT_EQ(tab->getContentSize(), engine::Size(30, 10));
    EXPECT_EQ(tab->getNormalImage()->getParent(), tab);
    // The item was created without a disabled image, so this adds one later, and disabling then
    // shows it in place of the normal one.
    tab->setDisabledSpriteFrame(up);
    tab->setEnabled(false);
    EXPECT_TRUE(tab->getDisabledImage()->isVisible());
    EXPECT_FALSE(tab->getNormalImage()->isVisible());

    engine::MenuItemSprite* item = engine::MenuItemSprite::create(engine::Sprite::create(m_normal), nullptr);
    ASSERT_NE(item, nullptr);
    item->setOpacity(100);
    // Opacity set on the item is handed on to the sprite it shows.
    EXPECT_EQ(static_cast<engine::Sprite*>(item->getNormalImage())->getOpacity(), 100);
    EXPECT_EQ(engine::MenuItemSprite::create(nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, HandlerMayCloseTheMenuAndPriorityCanBeSet)
{
    // The menu is already registered with the dispatcher, so the new priority has to reach that
    // registration and not just a later one.
    m_menu->setTouchPriority(-131);
    EXPECT_EQ(TouchDispatcher::instance().getPriority(m_menu), -131);
    m_screen->closeMenuOnTap = true;
    // The handler removes the menu while its own touch is still being handled. The tap must be
    // counted once and the menu's registration must be gone afterwards.
    TouchInjector::tap(Point(300, 100));
    EXPECT_EQ(m_screen->taps, (std::vector<int>{2}));
    EXPECT_FALSE(TouchDispatcher::instance().isRegistered(m_menu));
    // Runs one more frame after the removal, to show that the scene goes on without the menu.
    m_harness.stepFrame();
}

} // namespace menutest
} // namespace
