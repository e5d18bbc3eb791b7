#include "support/EngineHarness.h"
#include "support/LayoutFiles.h"
#include "support/TempDir.h"

#include "AppShell/LayoutLoader.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::createAutoreleased;
using engine::Layer;
using engine::Node;

// Two screen classes that read the same member file under one class name.
class MemberScreen : public Layer, public engine::LayoutBound {
public:
    static MemberScreen* create() { return createAutoreleased<MemberScreen>(); }
    const engine::LayoutBindingTable& layoutBindings() const override
    {
        static const auto table = engine::LayoutBindings<MemberScreen>().member("m_List", &MemberScreen::m_List);
        return table;
    }

    engine::Retained<Node> m_List;
};

class ApprovalScreen : public MemberScreen {
public:
    static ApprovalScreen* create() { return createAutoreleased<ApprovalScreen>(); }
};

class MemberScreenLoader : public engine::CustomNodeLoader<MemberScreen, engine::LayerLoader> {};
class ApprovalScreenLoader : public engine::CustomNodeLoader<ApprovalScreen, engine::LayerLoader> {};

class LayoutLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSink = engine::setLogSink([this](engine::LogPriority priority, const std::string& tag, const std::string& line) {
            if (priority == engine::LogPriority::Debug && tag == engine::kGameLogTag) m_debug.push_back(line);
        });
        engine::FileUtils::instance().setResourceRoot(m_package.path());
        engine::FileUtils::instance().setPopupNotify(false);
        testsupport::writeLayoutFile(m_package.file("Layer/Members.layout"), R"(
<timeline name="Open" duration="0.5"/>
<node kind="Layer" class="MemberScreen"><node kind="Node" tag="4" member="m_List"/></node>)");
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_package;
    std::vector<std::string> m_debug;
    engine::LogSink m_previousSink;
};

TEST_F(LayoutLoaderTest, ThePlainFormGivesTheRootWithItsTimelines)
{
    Node* root = LayoutLoader::loadLayoutToNode("Layer/Members.bin");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(dynamic_cast<MemberScreen*>(root), nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getSequenceId("Open"), 0);
    EXPECT_EQ(m_debug, std::vector<std::string>{"loadLayoutToNode: Layer/Members.bin"});
}

TEST_F(LayoutLoaderTest, OneFileUnderOneClassNameYieldsTheClassOfEachLoader)
{
    Node* members = LayoutLoader::loadLayoutToNode("MemberScreen", "Layer/Members", createAutoreleased<MemberScreenLoader>());
    Node* approval =
        LayoutLoader::loadLayoutToNode("MemberScreen", "Layer/Members", createAutoreleased<ApprovalScreenLoader>());
    ASSERT_NE(dynamic_cast<MemberScreen*>(members), nullptr);
    EXPECT_EQ(dynamic_cast<ApprovalScreen*>(members), nullptr);
    ASSERT_NE(dynamic_cast<ApprovalScreen*>(approval), nullptr);
    // Each root bound its own member: the trees are independent.
    Node* firstList = dynamic_cast<MemberScreen*>(members)->m_List;
    Node* secondList = dynamic_cast<MemberScreen*>(approval)->m_List;
    ASSERT_NE(firstList, nullptr);
    ASSERT_NE(secondList, nullptr);
    EXPECT_NE(firstList, secondList);
    EXPECT_EQ(m_debug, (std::vector<std::string>{"loadLayoutToNode: Layer/Members as MemberScreen",
                                                 "loadLayoutToNode: Layer/Members as MemberScreen"}));
    // The library was the read's own: a later plain read knows no screen class.
    EXPECT_EQ(dynamic_cast<MemberScreen*>(LayoutLoader::loadLayoutToNode("Layer/Members")), nullptr);
}

TEST_F(LayoutLoaderTest, AFileThatCannotBeReadGivesNull)
{
    testsupport::writeLayoutFile(m_package.file("Layer/Broken.layout"), "<node kind=\"Layer\">");
    EXPECT_EQ(LayoutLoader::loadLayoutToNode("Layer/Missing"), nullptr);
    EXPECT_EQ(LayoutLoader::loadLayoutToNode("MemberScreen", "Layer/Broken", createAutoreleased<MemberScreenLoader>()),
              nullptr);
    EXPECT_EQ(LayoutLoader::loadLayoutToNode(nullptr), nullptr);
    EXPECT_EQ(LayoutLoader::loadLayoutToNode("MemberScreen", nullptr, nullptr), nullptr);
}

} // namespace
