#include "LayoutTestFixture.h"

#include "support/CommaDecimalLocale.h"
#include "support/ImageFiles.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::Point;

namespace {

using engine::createAutoreleased;
using engine::CustomNodeLoader;
using engine::Layer;
using engine::LayerLoader;
using engine::LayoutMemberAssigner;
using engine::LayoutPropertyValue;
using engine::Node;
using engine::NodeLoader;
using engine::Ref;

std::vector<std::string> g_journal;

std::string tagOf(const Node* node)
{
    return std::to_string(node->getTag());
}

// A screen of the game as layout files bind it: two members and a menu handler in its table,
// typed custom properties, a node-loaded call and a journal of its stage entry.
class BoundScreen : public Layer,
                    public engine::LayoutBound,
                    public LayoutMemberAssigner,
                    public engine::LayoutNodeLoadedListener {
public:
    static BoundScreen* create() { return createAutoreleased<BoundScreen>(); }

    const engine::LayoutBindingTable& layoutBindings() const override
    {
        static const auto table = engine::LayoutBindings<BoundScreen>()
                                      .member("m_Panel", &BoundScreen::m_Panel)
                                      .member("m_Mark", &BoundScreen::m_Mark)
                                      .menu("onClosePressed", &BoundScreen::onClose);
        return table;
    }
    bool assignCustomProperty(Ref* target, const char* name, const LayoutPropertyValue& value) override
    {
        if (target != this) return false;
        properties.push_back(std::string(name) + "=" + value.stringValue() + "/" + std::to_string(value.intValue()) + "/" +
                             std::to_string(value.floatValue()) + "/" + (value.boolValue() ? "on" : "off"));
        return std::strcmp(name, "Refused") != 0;
    }
    void onNodeLoaded(Node* node, NodeLoader*) override { g_journal.push_back("loaded:" + tagOf(node)); }
    void onEnter() override
    {
        g_journal.push_back("enter:" + tagOf(this));
        Layer::onEnter();
    }
    void onClose(Ref*) { g_journal.push_back("close"); }

    engine::Retained<Layer> m_Panel;
    engine::Retained<Node> m_Mark;
    std::vector<std::string> properties;
};

class BoundScreenLoader : public CustomNodeLoader<BoundScreen, LayerLoader> {};

class OtherScreen : public Layer {
public:
    static OtherScreen* create() { return createAutoreleased<OtherScreen>(); }
};

class OtherScreenLoader : public CustomNodeLoader<OtherScreen, LayerLoader> {};

// A custom node of a file that is told when the file is read.
class Widget : public Node, public engine::LayoutNodeLoadedListener {
public:
    static Widget* create() { return createAutoreleased<Widget>(); }
    void onNodeLoaded(Node* node, NodeLoader*) override { g_journal.push_back("loaded:" + tagOf(node)); }
    void onEnter() override
    {
        g_journal.push_back("enter:" + tagOf(this));
        Node::onEnter();
    }
};

class WidgetLoader : public CustomNodeLoader<Widget> {};

// The object a read is made for, when the file binds members to the owner.
class Owner : public Ref, public engine::LayoutBound {
public:
    const engine::LayoutBindingTable& layoutBindings() const override
    {
        static const auto table = engine::LayoutBindings<Owner>().member("m_Owned", &Owner::m_Owned);
        return table;
    }

    engine::Retained<Node> m_Owned;
};

// The reader's own assigner: it takes "m_Owned" for any target and counts what it is offered.
class ReaderAssigner : public LayoutMemberAssigner {
public:
    bool assignMember(Ref*, const char* memberName, Node* node) override
    {
        ++calls;
        if (std::strcmp(memberName, "m_Owned") != 0) return false;
        m_Owned = node;
        return true;
    }

    engine::Retained<Node> m_Owned;
    int calls = 0;
};

// A part a screen owns, with a row of its own counted from 1.
struct RowPart {
    std::array<engine::Retained<Layer>, 2> m_Mark;
};

// A screen with a numbered row of like widgets, bound into one array member, and its part's row.
class RowScreen : public Layer, public engine::LayoutBound {
public:
    static RowScreen* create() { return createAutoreleased<RowScreen>(); }

    const engine::LayoutBindingTable& layoutBindings() const override
    {
        static const auto table = engine::LayoutBindings<RowScreen>()
                                      .row("m_Slot", &RowScreen::m_Slot)
                                      .row("m_Mark", &RowScreen::m_Part, &RowPart::m_Mark, 1);
        return table;
    }

    std::array<engine::Retained<Layer>, 3> m_Slot;
    std::unique_ptr<RowPart> m_Part = std::make_unique<RowPart>();
};

class RowScreenLoader : public CustomNodeLoader<RowScreen, LayerLoader> {};

class LayoutBindingTest : public LayoutTestFixture {
protected:
    void SetUp() override
    {
        LayoutTestFixture::SetUp();
        g_journal.clear();
    }

    engine::NodeLoader* screenLoader() { return createAutoreleased<BoundScreenLoader>(); }
};

const char* const kScreen = R"(
<node kind="Layer" class="BoundScreen" tag="1">
  <property name="Width" int="12"/>
  <property name="Ratio" float="0.5"/>
  <property name="Title" string="返回"/>
  <property name="Shown" bool="true"/>
  <node kind="Layer" member="m_Panel" tag="2"/>
  <node kind="Node" member="m_Mark" tag="3"/>
</node>)";

TEST_F(LayoutBindingTest, NamedNodesBindToTheRootsMembers)
{
    write("Layer/Screen.layout", kScreen);
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen.bin", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_Panel, nullptr);
    EXPECT_EQ(screen->m_Panel->getTag(), 2);
    ASSERT_NE(screen->m_Mark, nullptr);
    EXPECT_EQ(screen->m_Mark->getTag(), 3);
    // A bound member is retained by its target: it outlives its removal from the tree.
    screen->retain();
    screen->m_Mark->removeFromParent();
    m_engine.stepFrame();
    EXPECT_EQ(screen->m_Mark->getReferenceCount(), 1u);
    EXPECT_EQ(screen->properties, (std::vector<std::string>{"Width=12/12/12.000000/on", "Ratio=0.5/0/0.500000/on",
                                                            "Title=返回/0/0.000000/off", "Shown=true/1/1.000000/on"}));
    EXPECT_TRUE(m_errors.empty());
    screen->release();
}

TEST_F(LayoutBindingTest, FractionalValuesReadTheSameUnderACommaDecimalLocale)
{
    testsupport::CommaDecimalLocale locale;
    if (!locale.isActive()) GTEST_SKIP() << "no comma-decimal locale can be made here";
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen" position="12.5,3.25" scale="0.5,1.75" rotation="-7.5">
  <property name="Ratio" float="0.750"/>
  <property name="Speed" string="2.5 points"/>
  <node kind="Node" member="m_Mark" anchor="0.25,0.5"/>
</node>)");
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPosition(), Point(12.5f, 3.25f));
    EXPECT_EQ(screen->getScaleX(), 0.5f);
    EXPECT_EQ(screen->getScaleY(), 1.75f);
    EXPECT_EQ(screen->getRotation(), -7.5f);
    ASSERT_NE(screen->m_Mark, nullptr);
    EXPECT_EQ(screen->m_Mark->getAnchorPoint(), Point(0.25f, 0.5f));
    ASSERT_EQ(screen->properties.size(), 2u);
    // The float's text is the file's own spelling.
    EXPECT_EQ(screen->properties[0].substr(0, 12), "Ratio=0.750/");
    EXPECT_EQ(screen->properties[1].substr(0, 19), "Speed=2.5 points/2/");
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(LayoutBindingTest, AMemberOfTheWrongKindStaysEmptyAndIsReported)
{
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen">
  <node kind="Node" member="m_Panel"/>
  <node kind="Node" member="m_Mark" tag="3"/>
</node>)");
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_Panel, nullptr);
    ASSERT_NE(screen->m_Mark, nullptr);
    // The line names the file that was read.
    EXPECT_TRUE(logged("assertion failed (Layer/Screen.layout): member \"m_Panel\" is a engine::Node, not a engine::Layer"));
    EXPECT_FALSE(logged("never bound"));
}

TEST_F(LayoutBindingTest, NamesTheTableDoesNotListAreReportedWithTheFileAndTheName)
{
    std::filesystem::create_directories(m_package.file("UI"));
    ASSERT_TRUE(testsupport::ImageFiles::writePng(m_package.file("UI/close.png"), 40, 20));
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen">
  <property name="Refused" int="1"/>
  <node kind="Layer" member="m_Panle"/>
  <node kind="Node" member="m_Mark"/>
  <node kind="Menu">
    <node kind="MenuItemImage" normal="UI/close.png" tag="4"><handler name="onClosPressed"/></node>
    <node kind="MenuItemImage" normal="UI/close.png" tag="5"><handler name="onClosePressed"/></node>
  </node>
  <node kind="Node" member="m_Owned" target="owner"/>
</node>)");
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(logged("Layer/Screen.layout: (anonymous namespace)::BoundScreen has no member \"m_Panle\""));
    EXPECT_TRUE(logged("Layer/Screen.layout: (anonymous namespace)::BoundScreen has no menu handler \"onClosPressed\""));
    EXPECT_FALSE(logged("\"onClosePressed\""));
    // The misspelt member leaves its member empty, and the file never binds it.
    EXPECT_EQ(screen->m_Panel, nullptr);
    EXPECT_TRUE(logged("Layer/Screen.layout: member \"m_Panel\" of (anonymous namespace)::BoundScreen is never bound"));
    EXPECT_FALSE(logged("\"m_Mark\""));
    EXPECT_TRUE(logged("Layer/Screen.layout: custom property \"Refused\" was refused"));
    EXPECT_TRUE(logged("member \"m_Owned\" binds to the owner, but the read has none"));
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(LayoutBindingTest, AMemberTheFileNeverBindsIsReportedOncePerRead)
{
    write("Layer/Screen.layout", R"(<node kind="Layer" class="BoundScreen"><node kind="Layer" member="m_Panel"/></node>)");
    ASSERT_NE(read("Layer/Screen", "BoundScreen", screenLoader()), nullptr);
    std::size_t reports = 0;
    for (const std::string& line : m_log) reports += line.find("never bound") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(logged("Layer/Screen.layout: member \"m_Mark\" of (anonymous namespace)::BoundScreen is never bound"));
}

TEST_F(LayoutBindingTest, ATableAnswersItsMembersByLayoutName)
{
    write("Layer/Screen.layout", kScreen);
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    const engine::LayoutBindingTable& table = screen->layoutBindings();
    EXPECT_EQ(table.memberNames(), (std::vector<std::string>{"m_Panel", "m_Mark"}));
    EXPECT_EQ(table.memberNode(*screen, "m_Panel"), screen->m_Panel.get());
    EXPECT_EQ(table.memberNode(*screen, "m_Mark")->getTag(), 3);
    EXPECT_EQ(table.memberNode(*screen, "m_Stranger"), nullptr);
    EXPECT_NE(table.menuHandler("onClosePressed"), nullptr);
    EXPECT_EQ(table.controlHandler("onClosePressed"), nullptr);
}

TEST_F(LayoutBindingTest, NumberedNodesBindToTheElementsOfAnArrayMember)
{
    write("Layer/Row.layout", R"(
<node kind="Layer" class="RowScreen">
  <node kind="Layer" member="m_Slot2" tag="12"/>
  <node kind="Layer" member="m_Slot0" tag="10"/>
  <node kind="Node" member="m_Slot1" tag="11"/>
  <node kind="Layer" member="m_Mark2" tag="22"/>
</node>)");
    auto* screen = dynamic_cast<RowScreen*>(read("Layer/Row", "RowScreen", createAutoreleased<RowScreenLoader>()));
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_Slot[0], nullptr);
    EXPECT_EQ(screen->m_Slot[0]->getTag(), 10);
    ASSERT_NE(screen->m_Slot[2], nullptr);
    EXPECT_EQ(screen->m_Slot[2]->getTag(), 12);
    // A node of another kind leaves its element empty, as for a plain member.
    EXPECT_EQ(screen->m_Slot[1], nullptr);
    const engine::LayoutBindingTable& table = screen->layoutBindings();
    EXPECT_EQ(table.memberNames(), (std::vector<std::string>{"m_Slot0", "m_Slot1", "m_Slot2", "m_Mark1", "m_Mark2"}));
    EXPECT_EQ(table.memberNode(*screen, "m_Slot2"), screen->m_Slot[2].get());
    // The part's row counts from 1: "m_Mark2" is its second element.
    EXPECT_EQ(screen->m_Part->m_Mark[0], nullptr);
    ASSERT_NE(screen->m_Part->m_Mark[1], nullptr);
    EXPECT_EQ(screen->m_Part->m_Mark[1]->getTag(), 22);
    EXPECT_EQ(table.memberNode(*screen, "m_Mark2"), screen->m_Part->m_Mark[1].get());
}

TEST_F(LayoutBindingTest, ATargetWithoutATableTakesNoMember)
{
    write("Layer/Screen.layout", R"(<node kind="Layer" class="OtherScreen"><node kind="Node" member="m_Stranger"/></node>)");
    ASSERT_NE(read("Layer/Screen", "OtherScreen", createAutoreleased<OtherScreenLoader>()), nullptr);
    EXPECT_TRUE(logged("Layer/Screen.layout: member \"m_Stranger\" was not taken"));
}

TEST_F(LayoutBindingTest, OwnerMembersGoToTheOwnerAndRootMembersNot)
{
    write("Rows/Row.layout", R"(
<node kind="Node">
  <node kind="Node" tag="5" member="m_Owned" target="owner"/>
  <node kind="Node" member="m_Owned"/>
</node>)");
    Owner* owner = new Owner();
    ASSERT_NE(read("Rows/Row", nullptr, nullptr, owner), nullptr);
    ASSERT_NE(owner->m_Owned, nullptr);
    EXPECT_EQ(owner->m_Owned->getTag(), 5);
    // The plain root takes nothing.
    EXPECT_TRUE(logged("Rows/Row.layout: member \"m_Owned\" was not taken"));
    EXPECT_FALSE(logged("never bound"));
    owner->release();
}

TEST_F(LayoutBindingTest, TheReadersOwnAssignerServesTargetsThatTakeNothing)
{
    write("Rows/Row.layout", R"(<node kind="Node"><node kind="Node" tag="6" member="m_Owned"/></node>)");
    ReaderAssigner assigner;
    engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault(), &assigner);
    Node* root = reader->readNodeGraphFromFile("Rows/Row");
    reader->release();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(assigner.calls, 1);
    ASSERT_NE(assigner.m_Owned, nullptr);
    EXPECT_EQ(assigner.m_Owned->getTag(), 6);
    EXPECT_FALSE(logged("was not taken"));
}

TEST_F(LayoutBindingTest, BadCustomPropertiesAreReported)
{
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen">
  <property name="Width" int="wide"/>
  <property name="Both" int="1" float="2"/>
  <property string="nameless"/>
</node>)");
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->properties.empty());
    ASSERT_EQ(m_errors.size(), 3u);
    EXPECT_NE(m_errors[0].find("custom property \"Width\" has a bad int value \"wide\""), std::string::npos);
}

TEST_F(LayoutBindingTest, ACustomPropertyTakesItsAttributesInAnyOrder)
{
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen">
  <property int="3" name="Width"/>
  <property bool="false" name="Shown"/>
  <property name="Colour" colour="red"/>
  <node kind="Layer" member="m_Panel"/>
  <node kind="Node" member="m_Mark"/>
</node>)");
    auto* screen = dynamic_cast<BoundScreen*>(read("Layer/Screen", "BoundScreen", screenLoader()));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->properties, (std::vector<std::string>{"Width=3/3/3.000000/on", "Shown=false/0/0.000000/off"}));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("custom property \"Colour\" has an unknown type \"colour\""), std::string::npos);
}

TEST_F(LayoutBindingTest, NodeLoadedCallsComeChildrenFirstRootLastBeforeAnyEntry)
{
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen" tag="1">
  <node kind="Node" class="Widget" tag="2">
    <node kind="Node" class="Widget" tag="3"/>
    <node kind="Node" tag="9"/>
  </node>
  <node kind="Node" class="Widget" tag="4"/>
</node>)");
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("BoundScreen", screenLoader());
    library->registerNodeLoader("Widget", createAutoreleased<WidgetLoader>());
    engine::LayoutReader* reader = new engine::LayoutReader(library);
    Node* root = reader->readNodeGraphFromFile("Layer/Screen");
    reader->release();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"loaded:3", "loaded:2", "loaded:4", "loaded:1"}));
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(root);
    m_engine.runScene(scene);
    EXPECT_EQ(g_journal.size(), 8u);
    EXPECT_EQ(g_journal[4], "enter:1");
}

TEST_F(LayoutBindingTest, OneFileUnderOneClassNameGivesTheClassOfTheLoaderRegistered)
{
    write("Layer/Shared.layout", R"(<node kind="Layer" class="SharedScreen"><node kind="Node" member="m_Mark"/></node>)");
    Node* first = read("Layer/Shared", "SharedScreen", screenLoader());
    Node* second = read("Layer/Shared", "SharedScreen", createAutoreleased<OtherScreenLoader>());
    Node* plain = read("Layer/Shared");
    ASSERT_NE(dynamic_cast<BoundScreen*>(first), nullptr);
    EXPECT_NE(dynamic_cast<BoundScreen*>(first)->m_Mark, nullptr);
    EXPECT_NE(dynamic_cast<OtherScreen*>(second), nullptr);
    EXPECT_EQ(dynamic_cast<BoundScreen*>(second), nullptr);
    // Without a loader for the class the file's kind is built, and the line says so.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<OtherScreen*>(plain), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(plain), nullptr);
    EXPECT_TRUE(logged("Layer/Shared.layout: class \"SharedScreen\" is not registered; built as a Layer"));
}

TEST_F(LayoutBindingTest, AFaultyFileBindsNothingAndCallsNoOne)
{
    write("Layer/Broken.layout", R"(
<node kind="Layer" class="BoundScreen" tag="1">
  <node kind="Node" member="m_Owned" target="owner"/>
  <node kind="Node" class="Widget" tag="2"/>
  <node kind="Gadget"/>
</node>)");
    Owner* owner = new Owner();
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("BoundScreen", screenLoader());
    library->registerNodeLoader("Widget", createAutoreleased<WidgetLoader>());
    engine::LayoutReader* reader = new engine::LayoutReader(library);
    EXPECT_EQ(reader->readNodeGraphFromFile("Layer/Broken", owner), nullptr);
    EXPECT_EQ(reader->getAnimationManager(), nullptr);
    reader->release();
    EXPECT_EQ(owner->m_Owned, nullptr);
    EXPECT_TRUE(g_journal.empty());
    owner->release();
}

} // namespace
