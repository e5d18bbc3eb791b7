#include "LayoutTestFixture.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cstring>
#include <string>
#include <vector>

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

// A screen of the game as layout files bind it: two members, typed custom properties, a
// node-loaded call and a journal of its stage entry.
class BoundScreen : public Layer, public LayoutMemberAssigner, public engine::LayoutNodeLoadedListener {
public:
    static BoundScreen* create() { return createAutoreleased<BoundScreen>(); }
    ~BoundScreen() override
    {
        if (m_Panel) m_Panel->release();
        if (m_Mark) m_Mark->release();
    }

    bool assignMember(Ref* target, const char* memberName, Node* node) override
    {
        if (target != this) return false;
        return engine::bindLayoutMember(memberName, "m_Panel", node, m_Panel, "tests/BoundScreen") ||
               engine::bindLayoutMember(memberName, "m_Mark", node, m_Mark, "tests/BoundScreen") ||
               std::strcmp(memberName, "m_Ignored") == 0;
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

    Layer* m_Panel = nullptr;
    Node* m_Mark = nullptr;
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
class Owner : public Ref, public LayoutMemberAssigner {
public:
    ~Owner() override
    {
        if (m_Owned) m_Owned->release();
    }
    bool assignMember(Ref* target, const char* memberName, Node* node) override
    {
        ++calls;
        return target == this && engine::bindLayoutMember(memberName, "m_Owned", node, m_Owned);
    }

    Node* m_Owned = nullptr;
    int calls = 0;
};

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
    EXPECT_EQ(screen->properties, (std::vector<std::string>{"Width=12/12/12.000000/on", "Ratio=0.500000/0/0.500000/on",
                                                            "Title=返回/0/0.000000/off", "Shown=true/1/1.000000/on"}));
    EXPECT_TRUE(m_errors.empty());
    screen->release();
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
    EXPECT_TRUE(logged("assertion failed (tests/BoundScreen): member \"m_Panel\" is a engine::Node, not a engine::Layer"));
}

TEST_F(LayoutBindingTest, NamesTheTargetDoesNotTakeAreReportedAndRefusedPropertiesToo)
{
    write("Layer/Screen.layout", R"(
<node kind="Layer" class="BoundScreen">
  <property name="Refused" int="1"/>
  <node kind="Node" member="m_Ignored"/>
  <node kind="Node" member="m_Stranger"/>
  <node kind="Node" member="m_Owned" target="owner"/>
</node>)");
    ASSERT_NE(read("Layer/Screen", "BoundScreen", screenLoader()), nullptr);
    EXPECT_FALSE(logged("\"m_Ignored\""));
    EXPECT_TRUE(logged("Layer/Screen.layout: member \"m_Stranger\" was not taken"));
    EXPECT_TRUE(logged("Layer/Screen.layout: custom property \"Refused\" was refused"));
    EXPECT_TRUE(logged("member \"m_Owned\" binds to the owner, but the read has none"));
    EXPECT_TRUE(m_errors.empty());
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
    EXPECT_EQ(owner->calls, 1);
    owner->release();
}

TEST_F(LayoutBindingTest, TheReadersOwnAssignerServesTargetsThatTakeNothing)
{
    write("Rows/Row.layout", R"(<node kind="Node"><node kind="Node" tag="6" member="m_Owned"/></node>)");
    Owner* assigner = new Owner();
    engine::LayoutReader* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::createDefault(), assigner);
    Node* root = reader->readNodeGraphFromFile("Rows/Row");
    reader->release();
    ASSERT_NE(root, nullptr);
    // The target is the file's root, not the assigner: it declines, and the line says so.
    EXPECT_EQ(assigner->calls, 1);
    EXPECT_EQ(assigner->m_Owned, nullptr);
    EXPECT_TRUE(logged("member \"m_Owned\" was not taken"));
    assigner->release();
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
    EXPECT_EQ(owner->calls, 0);
    EXPECT_TRUE(g_journal.empty());
    owner->release();
}

} // namespace
