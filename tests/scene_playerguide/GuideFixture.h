#pragma once

#include "support/CatchingLayer.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace guidetest {

// A guided screen: a layer that counts the bubble's call-backs and, at each one, notes whether
// the bubble was still open.
class GuidedScreen : public engine::Layer, public PlayerGuideDelegate {
public:
    static GuidedScreen* create() { return engine::createAutoreleased<GuidedScreen>(); }

    void checkPlayerGuideInTheFuture() override
    {
        ++m_callbacks;
        m_openPopUpsAtCallback = ScenesManager::shareManage()->getSubLayerCount();
    }

    int m_callbacks = 0;
    int m_openPopUpsAtCallback = -1;

private:
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
    GuidedScreen() = default;
};

// A button on the screen beneath the guide that counts its presses.
class PressCounter : public engine::Ref {
public:
    void pressed(engine::Ref*, unsigned int) { ++m_presses; }
    int m_presses = 0;
};

// The package, a writable folder, a running scene with a catching screen at the bottom, and the
// log lines written while the test runs.
class GuideFixture : public ::testing::Test {
protected:
    GuideFixture()
    {
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setSearchPaths({});
        engine::FileUtils::instance().setWritablePath(m_writable.path());
        engine::FileUtils::instance().setPopupNotify(false);
        m_previousSink = engine::setLogSink(
            [this](engine::LogPriority, const std::string&, const std::string& line) { m_log.push_back(line); });
        m_scene = m_engine.runScene(engine::Scene::create());
        m_screen = testsupport::CatchingLayer::create();
        m_scene->addChild(m_screen);
        *player() = UserInfo();
    }
    ~GuideFixture() override { engine::setLogSink(m_previousSink); }

    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
    static void setGuide(int type, int step)
    {
        player()->guideType = type;
        player()->guideStep = step;
    }
    static int openPopUps() { return ScenesManager::shareManage()->getSubLayerCount(); }

    // A button of the size given with its bottom-left corner at `corner`, on the screen.
    engine::ControlButton* addButton(const engine::Point& corner, const engine::Size& size)
    {
        engine::ControlButton* button = engine::ControlButton::create("Go", "Arial", 20);
        button->setPreferredSize(size);
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(corner);
        button->addTargetWithActionForControlEvents(&m_counter, engine::controlSelector(&PressCounter::pressed),
                                                    engine::kControlEventTouchUpInside);
        m_screen->addChild(button);
        return button;
    }

    bool logged(const std::string& line) const
    {
        return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
    }

    testsupport::TempDir m_writable;
    testsupport::EngineHarness m_engine;
    engine::Scene* m_scene = nullptr;
    testsupport::CatchingLayer* m_screen = nullptr;
    PressCounter m_counter;
    engine::LogSink m_previousSink;
    std::vector<std::string> m_log;
};

} // namespace guidetest
