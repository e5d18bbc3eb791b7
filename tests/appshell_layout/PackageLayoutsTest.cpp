#include "support/EngineHarness.h"
#include "support/LayoutFiles.h"
#include "support/PackageImages.h"
#include "support/TempDir.h"

#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using testsupport::MissingImage;

namespace {

TEST(PackageLayoutsTest, EveryLayoutFileOfThePackageReads)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    const std::vector<std::string> faults = testsupport::checkLayoutFiles(PACKAGE_RES_DIR);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(PackageLayoutsTest, ThePackageListsTheImagesItsFilesNameAndItLacks)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    const std::vector<MissingImage> missing = testsupport::missingPackageImages(PACKAGE_RES_DIR);
    std::cout << missing.size() << " images named in the package are not in it:\n";
    for (const MissingImage& entry : missing) std::cout << "  " << entry << "\n";
    RecordProperty("missing_images", static_cast<int>(missing.size()));
}

TEST(PackageLayoutsTest, TheImageListNamesEachAbsentPictureFileWithTheFileThatNamesIt)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    testsupport::TempDir package;
    const auto writeFile = [&package](const std::string& name, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(package.file(name)).parent_path());
        std::ofstream(package.file(name), std::ios::binary) << content;
    };
    writeFile("Texture/Common/there.png", "");
    writeFile("Texture/Here.PNG", "");
    writeFile("Data/Image_Info.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>10001</key><string>hero.png</string>"
              "<key>27001</key><string>there.png</string>"
              "<key>30000</key><string>loose.jpg</string>"
              "</dict></plist>");
    testsupport::writeLayoutFile(
        package.file("Layer/Box.layout"),
        "<node kind=\"Layer\" class=\"Box\">"
        "  <node kind=\"Sprite\" image=\"Texture/Absent.png\" frame=\"sheet_frame.png\"/>"
        "  <node kind=\"Menu\"><node kind=\"MenuItemImage\" normal=\"Texture/Here.PNG\" selectedFrame=\"on.png\""
        "        disabled=\"Texture/Off.JPG\"/></node>"
        "  <node kind=\"Label\" text=\"not a picture\"/>"
        "</node>");
    testsupport::writeLayoutFile(package.file("Layer/Other.layout"),
                                 "<node kind=\"ControlButton\" backgroundHighlighted=\"Texture/Absent.png\"/>");

    const std::vector<MissingImage> expected = {
        {"Texture/Absent.png", "Layer/Box.layout"},
        {"Texture/Absent.png", "Layer/Other.layout"},
        {"Texture/Off.JPG", "Layer/Box.layout"},
        {"Texture/Org/hero.png", "Data/Image_Info.plist"},
        {"loose.jpg", "Data/Image_Info.plist"},
    };
    EXPECT_EQ(expected, testsupport::missingPackageImages(package.path()));
}

TEST(PackageLayoutsTest, TheCheckNamesEveryFileThatDoesNotReadCleanly)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    testsupport::TempDir package;
    testsupport::writeLayoutFile(package.file("Layer/Good.layout"), "<node kind=\"Layer\" class=\"Unregistered\"/>");
    testsupport::writeLayoutFile(package.file("Layer/Broken.layout"), "<node kind=\"Layer\">");
    testsupport::writeLayoutFile(package.file("Odd/Odd.layout"), "<node kind=\"Node\" colour=\"red\"/>");
    // An absent picture is the image list's business, not a fault of the file.
    testsupport::writeLayoutFile(package.file("Layer/NoArt.layout"), "<node kind=\"Sprite\" image=\"Texture/Absent.png\"/>");
    const std::vector<std::string> faults = testsupport::checkLayoutFiles(package.path());
    ASSERT_EQ(faults.size(), 2u) << testing::PrintToString(faults);
    EXPECT_EQ(faults[0].find("Layer/Broken.layout: not a layout file"), 0u) << faults[0];
    EXPECT_EQ(faults[1].find("Odd/Odd.layout: a Node has no property \"colour\""), 0u) << faults[1];
}

} // namespace
