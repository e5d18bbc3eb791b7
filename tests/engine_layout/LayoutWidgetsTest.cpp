/*
 * Reads layouts made of the standard widget kinds and checks the properties, member bindings,
 * handlers and frame animation that result. SetUp writes the pictures, sprite sheet, particle file
 * and font that the layouts name, and their sizes determine the numbers expected later. A
 * registered loader creates a WidgetScreen for the root's class name, the binding table connects
 * names in the file to its members and methods, and taps on the running scene end up in its
 * journal. TearDown empties the engine's shared caches again.
 */
#include "LayoutTestFixture.h"

#include "support/ImageFiles.h"
#include "support/TouchInjector.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/BitmapLabel.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A screen with one member of every bindable kind and a handler of each sort.
class WidgetScreen : public Layer, public LayoutBound {
public:
    static WidgetScreen* create() { return createAutoreleased<WidgetScreen>(); }

    // Two file names reach one method.
    const LayoutBindingTable& layoutBindings() const override
    {
        // A function-local static, built on the first call and shared by all screens. That works
        // because the entries are pointers to members, which belong to the class and not to one
        // object.
        static const auto table = LayoutBindings<WidgetScreen>()
                                      .member("m_Icon", &WidgetScreen::m_Icon)
                                      .member("m_Frame", &WidgetScreen::m_Frame)
                                      .member("m_Title", &WidgetScreen::m_Title)
                                      .member("m_Power", &WidgetScreen::m_Power)
                                      .member("m_Menu", &WidgetScreen::m_Menu)
                                      .member("m_Close", &WidgetScreen::m_Close)
                                      .member("m_Ok", &WidgetScreen::m_Ok)
                                      .member("m_Volume", &WidgetScreen::m_Volume)
                                      .member("m_Shade", &WidgetScreen::m_Shade)
                                      .member("m_List", &WidgetScreen::m_List)
                                      .menu("onClosePressed", &WidgetScreen::onClose)
                                      .menu("onBackPressed", &WidgetScreen::onClose)
                                      .control("onOkPressed", &WidgetScreen::onOk);
        return table;
    }

    // Two menu items reach this method, so the sender's tag goes into the journal to tell them
    // apart: pressing the item with tag 3 records "close:3". The cast relies on the sender being a
    // node, as menu items are.
    void onClose(Ref* sender) { journal.push_back(std::string("close:") + std::to_string(static_cast<Node*>(sender)->getTag())); }
    // Recording the event value lets a test see which of the subscribed events arrived, and in
    // what order.
    void onOk(Ref*, unsigned int event) { journal.push_back("ok:" + std::to_string(event)); }

    // Filled through the names in the binding table while the file is read. A further bound member
    // needs three things in step: the field, its table entry and a member attribute in the layout.
    Retained<Sprite> m_Icon;
    Retained<NineSliceSprite> m_Frame;
    Retained<Label> m_Title;
    Retained<BitmapLabel> m_Power;
    Retained<Menu> m_Menu;
    Retained<MenuItemImage> m_Close;
    Retained<ControlButton> m_Ok;
    Retained<ControlSlider> m_Volume;
    Retained<ColorLayer> m_Shade;
    Retained<ScrollView> m_List;
    std::vector<std::string> journal;
};

// Combines the screen class with the property handling of a plain layer. The name it is registered
// under must equal the class attribute in the file, or the reader does not find it for that node.
class WidgetScreenLoader : public CustomNodeLoader<WidgetScreen, LayerLoader> {};

class LayoutWidgetsTest : public LayoutTestFixture {
protected:
    void SetUp() override
    {
        // Runs first because it points the engine at the package folder that the files below go
        // into.
        LayoutTestFixture::SetUp();
        // An output file stream does not create missing folders, so UI has to exist before the
        // files below are opened.
        std::filesystem::create_directories(m_package.file("UI"));
        for (const char* picture : {"UI/icon.png", "UI/box.png", "UI/close.png", "UI/close_on.png", "UI/track.png",
                                    "UI/bar.png", "UI/thumb.png", "UI/button.png"}) {
            // These pictures are all 40 by 20, and the insets in the layout build on that:
            // 4,4,32,12 leaves a border of 4 on each side (4+32+4 = 40, 4+12+4 = 20), and
            // 2,2,36,16 a border of 2. A failure here ends SetUp, and googletest then skips the
            // test body.
            ASSERT_TRUE(testsupport::ImageFiles::writePng(m_package.file(picture), 40, 20));
        }
        ASSERT_TRUE(testsupport::ImageFiles::writePng(m_package.file("UI/sheet.png"), 64, 64));
        // The two frames differ in size, 16 by 16 and 24 by 24, so a sprite's content size reveals
        // which one it shows. The unnamed stream is destroyed at the end of the statement, which
        // flushes and closes the file before a read opens it.
        std::ofstream(m_package.file("UI/sheet.plist"))
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>star_01.png</key><dict><key>frame</key><string>{{0,0},{16,16}}</string><key>offset</key>"
               "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{16,16}</string></dict>"
               "<key>star_02.png</key><dict><key>frame</key><string>{{16,0},{24,24}}</string><key>offset</key>"
               "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{24,24}</string></dict>"
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
               "<string>sheet.png</string></dict></dict></plist>\n";
        std::ofstream(m_package.file("UI/spark.plist")) << "<plist version=\"1.0\"><dict><key>duration</key><real>0.5</real>"
                                                          "<key>maxParticles</key><integer>40</integer></dict></plist>";
        // The single glyph is the digit 1 (id 49) with an advance of 16 and a line height of 36,
        // so the text "11" measures 2 x 16 = 32 by 36.
        std::ofstream(m_package.file("UI/game.fnt"))
            << "info face=\"game\" size=32\ncommon lineHeight=36 base=30 scaleW=256 scaleH=256 pages=1\n"
               "page id=0 file=\"game.png\"\nchars count=1\n"
               "char id=49 x=64 y=0 width=14 height=31 xoffset=0 yoffset=0 xadvance=16 page=0\n";
    }
    void TearDown() override
    {
        // These caches are shared across tests, and frames are looked up by name. The next test
        // writes the same names into a new folder, so old entries must not survive.
        SpriteFrameCache::instance().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
        BitmapFont::purgeUnusedFonts();
        // Comes last so that lines logged while the caches are emptied still reach the fixture's
        // sink.
        LayoutTestFixture::TearDown();
    }

    WidgetScreen* readScreen()
    {
        // Null means either that the file could not be read or that its root did not become a
        // WidgetScreen.
        return dynamic_cast<WidgetScreen*>(read("Layer/Widgets", "WidgetScreen", createAutoreleased<WidgetScreenLoader>()));
    }
};

// Three tests read this layout, so a change here can shift the expectations of all three. The
// disabled item with tag 6 names a handler that the binding table lacks. That is logged below
// error priority, which is why one test can demand an empty m_errors while another looks for the
// message.
const char* const kWidgets = R"(
<sheet file="UI/sheet.plist"/>
<timeline name="Twinkle" duration="1" autoplay="true"/>
<node kind="Layer" class="WidgetScreen">
  <node kind="ColorLayer" member="m_Shade" color="10,20,30" opacity="128" size="480,720"/>
  <node kind="Sprite" member="m_Icon" image="UI/icon.png" position="50,60" flipX="true" opacity="200">
    <animate timeline="Twinkle" property="frame"><key time="0" value="star_01.png"/><key time="0.5" value="star_02.png"/></animate>
  </node>
  <node kind="Sprite" tag="5" frame="star_02.png"/>
  <node kind="Sprite" tag="12" image="UI/box.png"/>
  <node kind="NineSliceSprite" member="m_Frame" image="UI/box.png" insets="4,4,32,12" preferredSize="200,80"/>
  <node kind="Label" member="m_Title" text="返回" font="Courier" fontSize="16" dimensions="100,0" alignment="center" color="#ff0000"/>
  <node kind="BitmapLabel" member="m_Power" font="UI/game.fnt" text="11"/>
  <node kind="Menu" member="m_Menu" position="0,0">
    <node kind="MenuItemImage" member="m_Close" tag="3" normal="UI/close.png" selected="UI/close_on.png" position="100,100">
      <handler name="onClosePressed"/>
    </node>
    <node kind="MenuItemImage" tag="4" normalFrame="star_01.png" position="300,100">
      <handler name="onBackPressed"/>
    </node>
    <node kind="MenuItemSprite" tag="6" normalFrame="star_02.png" position="300,300" enabled="false">
      <handler name="onUnknownPressed"/>
    </node>
  </node>
  <node kind="ControlButton" member="m_Ok" title="确定" titleHighlighted="按下" font="Courier" fontSize="20"
        background="UI/button.png" insets="2,2,36,16" preferredSize="120,40" zoomOnTouchDown="false" position="240,500">
    <handler name="onOkPressed" event="touchUpInside|touchDown"/>
  </node>
  <node kind="ControlSlider" member="m_Volume" track="UI/track.png" progress="UI/bar.png" thumb="UI/thumb.png"
        minimumValue="0" maximumValue="10" value="4"/>
  <node kind="ScrollView" member="m_List" viewSize="300,200" containerSize="300,600" direction="vertical" bounceable="false">
    <node kind="Node" tag="9"/>
  </node>
  <node kind="ParticleSystem" tag="11" file="UI/spark.plist" autoRemoveOnFinish="true"/>
</node>)";

TEST_F(LayoutWidgetsTest, AScrollViewTakesItsViewSizeFromTheLayoutSize)
{
    write("Layer/List.layout", R"(<node kind="Node"><node kind="ScrollView" tag="3" size="260,180"/></node>)");
    Node* root = read("Layer/List");
    ASSERT_NE(root, nullptr);
    auto* list = dynamic_cast<ScrollView*>(root->getChildByTag(3));
    ASSERT_NE(list, nullptr);
    // For this kind a plain size sets the view size as well as the content size, so a layout
    // without a viewSize attribute still gets a view of 260 by 180.
    EXPECT_EQ(list->getViewSize(), Size(260, 180));
    EXPECT_EQ(list->getContentSize(), Size(260, 180));
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(LayoutWidgetsTest, EveryStandardKindIsBuiltWithItsPropertiesAndBound)
{
    write("Layer/Widgets.layout", kWidgets);
    WidgetScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // The streamed front() is evaluated on failure alone, when m_errors holds at least one line,
    // so it never touches an empty vector.
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();

    ASSERT_NE(screen->m_Shade, nullptr);
    EXPECT_EQ(screen->m_Shade->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(screen->m_Shade->getOpacity(), 128);

    ASSERT_NE(screen->m_Icon, nullptr);
    EXPECT_TRUE(screen->m_Icon->isFlipX());
    EXPECT_EQ(screen->m_Icon->getOpacity(), 200);
    // The timeline's first key already shows its frame.
    EXPECT_EQ(screen->m_Icon->displayFrame(), SpriteFrameCache::instance().spriteFrameByName("star_01.png"));
    // A size of 24 by 24 identifies star_02.png, as star_01.png is 16 by 16.
    EXPECT_EQ(screen->getChildByTag(5)->getContentSize(), Size(24, 24));

    ASSERT_NE(screen->m_Frame, nullptr);
    EXPECT_EQ(screen->m_Frame->getCapInsets(), Rect(4, 4, 32, 12));
    EXPECT_EQ(screen->m_Frame->getPreferredSize(), Size(200, 80));
    // Entries of one read that name the same picture share its frame.
    EXPECT_EQ(dynamic_cast<Sprite*>(screen->getChildByTag(12))->displayFrame(), screen->m_Frame->getSpriteFrame());
    EXPECT_EQ(screen->getChildByTag(12)->getContentSize(), Size(40, 20));

    ASSERT_NE(screen->m_Title, nullptr);
    EXPECT_EQ(screen->m_Title->getString(), "返回");
    EXPECT_EQ(screen->m_Title->getFontName(), "Courier");
    EXPECT_FLOAT_EQ(screen->m_Title->getFontSize(), 16.0f);
    EXPECT_EQ(screen->m_Title->getDimensions(), Size(100, 0));
    EXPECT_EQ(screen->m_Title->getHorizontalAlignment(), TextAlignment::Center);
    EXPECT_EQ(screen->m_Title->getColor(), Color3B(255, 0, 0));

    ASSERT_NE(screen->m_Power, nullptr);
    EXPECT_EQ(screen->m_Power->getString(), "11");
    EXPECT_EQ(screen->m_Power->getContentSize(), Size(32, 36));

    ASSERT_NE(screen->m_Menu, nullptr);
    ASSERT_NE(screen->m_Close, nullptr);
    // The pointer bound to m_Close is the very node inside the menu, so binding also reaches nodes
    // below the first level.
    EXPECT_EQ(screen->m_Close->getParent(), screen->m_Menu);
    EXPECT_NE(screen->m_Close->getSelectedImage(), nullptr);
    EXPECT_FALSE(dynamic_cast<MenuItem*>(screen->m_Menu->getChildByTag(6))->isEnabled());

    ASSERT_NE(screen->m_Ok, nullptr);
    EXPECT_EQ(screen->m_Ok->getTitleForState(kControlStateNormal), "确定");
    EXPECT_EQ(screen->m_Ok->getTitleForState(kControlStateHighlighted), "按下");
    EXPECT_NE(screen->m_Ok->getBackgroundSpriteForState(kControlStateNormal), nullptr);
    EXPECT_EQ(screen->m_Ok->getBackgroundSpriteForState(kControlStateNormal)->getCapInsets(), Rect(2, 2, 36, 16));
    EXPECT_EQ(screen->m_Ok->getPreferredSize(), Size(120, 40));
    EXPECT_FALSE(screen->m_Ok->getZoomOnTouchDown());

    ASSERT_NE(screen->m_Volume, nullptr);
    EXPECT_FLOAT_EQ(screen->m_Volume->getMaximumValue(), 10.0f);
    EXPECT_FLOAT_EQ(screen->m_Volume->getValue(), 4.0f);

    ASSERT_NE(screen->m_List, nullptr);
    EXPECT_EQ(screen->m_List->getViewSize(), Size(300, 200));
    // The view and its container have separate sizes: a view 200 high over a container 600 high
    // leaves 400 to scroll.
    EXPECT_EQ(screen->m_List->getContainer()->getContentSize(), Size(300, 600));
    EXPECT_EQ(screen->m_List->getDirection(), ScrollViewDirection::Vertical);
    EXPECT_FALSE(screen->m_List->isBounceable());
    // A child written inside a scroll view ends up in the container, so the lookup has to go
    // through getContainer.
    EXPECT_NE(screen->m_List->getContainer()->getChildByTag(9), nullptr);

    auto* sparks = dynamic_cast<ParticleSystem*>(screen->getChildByTag(11));
    ASSERT_NE(sparks, nullptr);
    // Duration and particle count come from spark.plist, whereas the remove-on-finish flag comes
    // from the layout attribute.
    EXPECT_FLOAT_EQ(sparks->getDuration(), 0.5f);
    EXPECT_EQ(sparks->getTotalParticles(), 40);
    EXPECT_TRUE(sparks->isAutoRemoveOnFinish());
}

TEST_F(LayoutWidgetsTest, HandlersResolveByNameAndFireFromTouches)
{
    write("Layer/Widgets.layout", kWidgets);
    WidgetScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    // The message spells out the C++ type with its unnamed namespace, so renaming or moving
    // WidgetScreen changes this text, as may a compiler that writes the namespace differently.
    EXPECT_TRUE(logged("Layer/Widgets.layout: (anonymous namespace)::WidgetScreen has no menu handler \"onUnknownPressed\""));
    Scene* scene = Scene::create();
    // The read returns an autoreleased tree, so the screen needs the scene as an owner before the
    // frames below are stepped. It must also be part of the running scene for the taps to reach
    // it.
    scene->addChild(screen);
    m_engine.runScene(scene);

    for (int tag : {3, 4}) {
        Node* item = screen->m_Menu->getChildByTag(tag);
        // A node's position is given in its parent's coordinates, so the parent and not the item
        // does the conversion to world space.
        testsupport::TouchInjector::tap(item->getParent()->convertToWorldSpace(item->getPosition()));
        m_engine.stepFrame();
    }
    testsupport::TouchInjector::tap(screen->m_Ok->getParent()->convertToWorldSpace(screen->m_Ok->getPosition()));
    m_engine.stepFrame();
    // Both items report through onClose with their own tag, although the file uses two handler
    // names. One tap on the button gives two entries in the order things happen, touch down before
    // touch up inside, while the event attribute lists them the other way round.
    EXPECT_EQ(screen->journal, (std::vector<std::string>{"close:3", "close:4", "ok:" + std::to_string(kControlEventTouchDown),
                                                         "ok:" + std::to_string(kControlEventTouchUpInside)}));
}

TEST_F(LayoutWidgetsTest, TheDisplayFrameTimelineSwitchesFrames)
{
    write("Layer/Widgets.layout", kWidgets);
    WidgetScreen* screen = readScreen();
    ASSERT_NE(screen, nullptr);
    Scene* scene = Scene::create();
    scene->addChild(screen);
    m_engine.runScene(scene);
    // The autoplay timeline starts without a call. At 0.6 seconds it is past the key at 0.5 and
    // short of its end at 1, so the second frame must be showing.
    m_engine.stepSeconds(0.6);
    EXPECT_EQ(screen->m_Icon->displayFrame(), SpriteFrameCache::instance().spriteFrameByName("star_02.png"));
    // Switching the frame also changes the sprite's size, from 16 by 16 to 24 by 24.
    EXPECT_EQ(screen->m_Icon->getContentSize(), Size(24, 24));
}

TEST_F(LayoutWidgetsTest, MissingPicturesAndBadHandlersAreReportedWithTheFile)
{
    write("Layer/Pictures.layout", R"(
<sheet file="UI/none.plist"/>
<node kind="Node">
  <node kind="Sprite" image="UI/absent.png"/>
  <node kind="Menu"><node kind="MenuItemImage" normal="UI/absent.png"><handler name="onClose" event="touchDown"/></node></node>
  <node kind="ControlButton"><handler name="onOk" event="touchSideways"/></node>
  <node kind="Label"><handler name="onText"/></node>
  <node kind="ParticleSystem" file="UI/none.plist"/>
</node>)");
    Node* root = read("Layer/Pictures");
    // Missing pictures and bad handlers are reported but do not fail the read, so there is still a
    // root.
    ASSERT_NE(root, nullptr);
    // Lines are compared by index, so their order counts. The one absent menu picture gives two
    // lines: the missing image, then the item left without a normal picture. The handler lines
    // come last although the particle node is written after those handlers, which shows that
    // handlers are dealt with once the nodes have their properties.
    const std::vector<std::string> expected = {
        "sprite sheet \"UI/none.plist\" cannot be loaded",
        "property \"image\" of a Sprite cannot take \"UI/absent.png\"",
        "image \"UI/absent.png\" (normal) is missing",
        "a menu item has no normal picture",
        "particle file \"UI/none.plist\" is missing",
        "menu handler \"onClose\" takes no events",
        "control handler \"onOk\" has bad events \"touchSideways\"",
        "a Label takes no handler \"onText\"",
    };
    // Has to be fatal, since the loop uses positions in expected to index m_errors.
    ASSERT_EQ(m_errors.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NE(m_errors[index].find("Layer/Pictures.layout: " + expected[index]), std::string::npos) << m_errors[index];
    }
    // A slider or a bitmap label cannot be made without its pictures or font: the file fails.
    write("Layer/Slider.layout", R"(<node kind="Node"><node kind="ControlSlider" track="UI/track.png"/></node>)");
    EXPECT_EQ(read("Layer/Slider"), nullptr);
    write("Layer/Power.layout", R"(<node kind="Node"><node kind="BitmapLabel" font="UI/absent.fnt"/></node>)");
    EXPECT_EQ(read("Layer/Power"), nullptr);
}

} // namespace
