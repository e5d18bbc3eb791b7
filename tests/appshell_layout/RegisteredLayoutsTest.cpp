#include "support/ScreenFixture.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpDelegate.h"

#include "engine/base/Log.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every class the game reads a layout file into, as the navigator registers it: a screen joins
// this test by being registered.
class RegisteredLayoutsTest : public testsupport::ScreenFixture {
protected:
    void SetUp() override
    {
        m_previousSink = engine::setLogSink([this](engine::LogPriority priority, const std::string&, const std::string& line) {
            if (priority >= engine::LogPriority::Warn) m_warnings.push_back(line);
        });
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    std::vector<std::string> m_warnings;
    engine::LogSink m_previousSink;
};

TEST_F(RegisteredLayoutsTest, EveryRegisteredClassReadsItsFileCleanlyBindsEveryMemberAndLeavesNoReplySlot)
{
    const std::vector<RegisteredLayout>& layouts = ScenesManager::registeredLayouts();
    ASSERT_FALSE(layouts.empty());
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    for (const RegisteredLayout& layout : layouts) {
        SCOPED_TRACE(std::string(layout.className) + " from " + layout.layoutPath);
        m_warnings.clear();
        engine::Node* root = LayoutLoader::loadLayoutToNode(layout.className, layout.layoutPath, layout.makeLoader());
        ASSERT_NE(nullptr, root);
        // A screen with nothing to show leaves on entering (a fight result without a fight opens
        // the main hub instead): it stays readable here until its turn ends.
        engine::Retained<engine::Node> kept;
        kept = root;
        EXPECT_EQ(std::vector<std::string>{}, m_warnings);

        if (auto* bound = dynamic_cast<engine::LayoutBound*>(root)) {
            const engine::LayoutBindingTable& table = bound->layoutBindings();
            for (const std::string& name : table.memberNames()) {
                EXPECT_NE(nullptr, table.memberNode(*root, name)) << "member " << name;
            }
        }

        // A screen that asked the server and then leaves the stage, on its own or removed, takes
        // itself out of the slot.
        auto* delegate = dynamic_cast<HttpDelegate*>(root);
        if (delegate) connector->setHttpDelegate(delegate);
        show(root);
        root->removeFromParent();
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, connector->getHttpDelegate());
    }
}

} // namespace
