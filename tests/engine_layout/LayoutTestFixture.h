/*
 * Gives layout tests a place where a file can be written and read back by its package path. SetUp
 * sends the engine's log into two vectors and points the resource root at the package folder;
 * write fills that folder, read loads from it, and tests compare the tree and the captured lines.
 * A derived SetUp or TearDown has to call the one here.
 */
#pragma once

#include "support/EngineHarness.h"
#include "support/LayoutFiles.h"
#include "support/TempDir.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A package folder of layout files, a director on a fake clock and the log lines of the test.
class LayoutTestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this, so TearDown has to restore the previous sink before the fixture
        // is destroyed. Error lines land in both vectors, lower priorities in m_log alone.
        m_previousSink = engine::setLogSink([this](engine::LogPriority priority, const std::string&, const std::string& line) {
            m_log.push_back(line);
            if (priority >= engine::LogPriority::Error) m_errors.push_back(line);
        });
        engine::FileUtils::instance().setResourceRoot(m_package.path());
        engine::FileUtils::instance().setPopupNotify(false);
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    void write(const std::string& name, const std::string& body) { testsupport::writeLayoutFile(m_package.file(name), body); }

    // Reads with a fresh default library, plus one extra loader when given.
    engine::Node* read(const std::string& path, const char* className = nullptr, engine::NodeLoader* loader = nullptr,
                       engine::Ref* owner = nullptr)
    {
        engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
        if (className) library->registerNodeLoader(className, loader);
        engine::LayoutReader* reader = new engine::LayoutReader(library);
        engine::Node* root = reader->readNodeGraphFromFile(path, owner);
        // The tree does not depend on the reader, which can go before the caller looks at the
        // root.
        reader->release();
        return root;
    }

    // Searches lines of all priorities, so it also finds messages that m_errors leaves out.
    bool logged(const std::string& part) const
    {
        for (const std::string& line : m_log) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_package;
    std::vector<std::string> m_log;
    std::vector<std::string> m_errors;
    engine::LogSink m_previousSink;
};
