#include "support/EngineHarness.h"
#include "support/LayoutFiles.h"
#include "support/TempDir.h"

#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PackageLayoutsTest, EveryLayoutFileOfThePackageReads)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    const std::vector<std::string> faults = testsupport::checkLayoutFiles(PACKAGE_RES_DIR);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(PackageLayoutsTest, TheCheckNamesEveryFileThatDoesNotReadCleanly)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    testsupport::TempDir package;
    testsupport::writeLayoutFile(package.file("Layer/Good.layout"), "<node kind=\"Layer\" class=\"Unregistered\"/>");
    testsupport::writeLayoutFile(package.file("Layer/Broken.layout"), "<node kind=\"Layer\">");
    testsupport::writeLayoutFile(package.file("Odd/Odd.layout"), "<node kind=\"Node\" colour=\"red\"/>");
    const std::vector<std::string> faults = testsupport::checkLayoutFiles(package.path());
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].find("Layer/Broken.layout: not a layout file"), 0u) << faults[0];
    EXPECT_EQ(faults[1].find("Odd/Odd.layout: a Node has no property \"colour\""), 0u) << faults[1];
}

} // namespace
