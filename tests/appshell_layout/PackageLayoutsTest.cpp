#include "support/EngineHarness.h"
#include "support/LayoutFiles.h"
#include "support/PackageImages.h"
#include "support/TempDir.h"

#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using testsupport::MissingImage;
using testsupport::NamePattern;

namespace {

// The pictures the code names by a number, with the numbers the game fills in: the fight
// result's VIP badges for levels 0 to 10.
const std::vector<NamePattern> kCodeNamePatterns = {{"Texture/Common/ZT_VIP_%02d.png", 0, 10}};

std::vector<std::string> codeDirs()
{
    return {GAME_SOURCE_DIR "/Classes", GAME_SOURCE_DIR "/engine"};
}

TEST(PackageLayoutsTest, EveryLayoutFileOfThePackageReads)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    const std::vector<std::string> faults = testsupport::checkLayoutFiles(PACKAGE_RES_DIR);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// A picture missing from a release build is silent: the package must hold every one it names.
TEST(PackageLayoutsTest, ThePackageHoldsEveryPictureItsFilesAndTheCodeName)
{
    testsupport::EngineHarness engine;
    engine::FileUtils::instance().setPopupNotify(false);
    for (const MissingImage& entry : testsupport::missingPackageImages(PACKAGE_RES_DIR)) {
        ADD_FAILURE() << "not in the package: " << entry;
    }
    for (const MissingImage& entry : testsupport::missingCodeImages(PACKAGE_RES_DIR, codeDirs())) {
        ADD_FAILURE() << "not in the package: " << entry;
    }
}

// A name built at run time is seen by no other check: each of its numbers must give a picture
// of the package that the stand-in table paints.
TEST(PackageLayoutsTest, EveryNumberOfACodeNamePatternGivesAPaintedPicture)
{
    for (const MissingImage& entry : testsupport::missingPatternImages(PACKAGE_RES_DIR, STANDIN_TABLE, kCodeNamePatterns)) {
        ADD_FAILURE() << "not in the package or the stand-in table: " << entry;
    }
    for (const MissingImage& entry : testsupport::unlistedCodePatterns(codeDirs(), kCodeNamePatterns)) {
        ADD_FAILURE() << "a picture name with a number and no list of its numbers: " << entry;
    }
}

TEST(PackageLayoutsTest, APatternNamesEachOfItsNumbersThatThePackageOrTheTableLacks)
{
    testsupport::TempDir package;
    for (const char* name : {"Texture/Badge_00.png", "Texture/Badge_01.png", "Texture/Star9.png", "Texture/Star10.png"}) {
        std::filesystem::create_directories(std::filesystem::path(package.file(name)).parent_path());
        std::ofstream(package.file(name), std::ios::binary) << "";
    }
    const std::string table = package.file("pictures.tsv");
    std::ofstream(table) << "Texture/Badge_00.png\tdigit\t60x24\t0\nTexture/Badge_02.png\tdigit\t60x24\t2\n"
                            "Texture/Star9.png\ticon\t10x10\t\nTexture/Star10.png\ticon\t10x10\t\n";
    const std::vector<NamePattern> patterns = {{"Texture/Badge_%02d.png", 0, 2}, {"Texture/Star%d.png", 9, 10}};
    EXPECT_EQ((std::vector<std::string>{"Texture/Star9.png", "Texture/Star10.png"}), testsupport::namesOfPattern(patterns[1]));
    const std::vector<MissingImage> expected = {
        {"Texture/Badge_01.png", "Texture/Badge_%02d.png"},
        {"Texture/Badge_02.png", "Texture/Badge_%02d.png"},
    };
    EXPECT_EQ(expected, testsupport::missingPatternImages(package.path(), table, patterns));

    std::filesystem::create_directories(package.file("src"));
    std::ofstream(package.file("src/Badges.cpp")) << "format(\"Texture/Badge_%02d.png\", level);\n"
                                                     "format(\"Texture/Medal_%d.png\", rank);\n"
                                                     "// format(\"Texture/Talked_%d.png\")\n";
    const std::vector<MissingImage> unlisted = {{"Texture/Medal_%d.png", "src/Badges.cpp"}};
    EXPECT_EQ(unlisted, testsupport::unlistedCodePatterns({package.file("src")}, patterns));
}

// A picture the table does not paint is neither a stand-in nor named as an artist's: a flat
// block that shows nothing.
TEST(PackageLayoutsTest, TheStandInTablePaintsEveryPictureOfThePackage)
{
    for (const std::string& picture : testsupport::picturesWithoutStandinRow(PACKAGE_RES_DIR, STANDIN_TABLE)) {
        ADD_FAILURE() << "no row of the stand-in table: " << picture;
    }
}

TEST(PackageLayoutsTest, APictureIsPaintedByItsOwnRowOrByAFrameOfItsSheet)
{
    testsupport::TempDir package;
    for (const char* name : {"Texture/Painted.png", "Texture/Sheet.png", "Texture/Sheet.plist", "Texture/Bare.png", "Bare.jpg"}) {
        std::filesystem::create_directories(std::filesystem::path(package.file(name)).parent_path());
        std::ofstream(package.file(name), std::ios::binary) << "";
    }
    const std::string table = package.file("pictures.tsv");
    std::ofstream(table) << "# a comment\nTexture/Painted.png\tframe\t10x10\t\nTexture/Sheet.plist:on.png\tbutton\t-\t开\n";
    const std::vector<std::string> expected = {"Bare.jpg", "Texture/Bare.png"};
    EXPECT_EQ(expected, testsupport::picturesWithoutStandinRow(package.path(), table));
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
    writeFile("Texture/Sheet.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
              "<key>on.png</key><dict/><key>lit.png</key><dict/></dict></dict></plist>");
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
    // A layout that loads sheets looks for its frames in them only.
    std::filesystem::create_directories(package.file("Part"));
    std::ofstream(package.file("Part/Sheets.layout"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><layout><sheet file=\"Texture/Sheet.plist\"/>"
           "<sheet file=\"Texture/Gone.plist\"/><node kind=\"Sprite\" frame=\"lit.png\"/>"
           "<node kind=\"Sprite\" frame=\"sheet_frame.png\"/></layout>";

    const std::vector<MissingImage> expected = {
        {"Texture/Absent.png", "Layer/Box.layout"},
        {"Texture/Absent.png", "Layer/Other.layout"},
        {"Texture/Gone.plist", "Part/Sheets.layout"},
        {"Texture/Off.JPG", "Layer/Box.layout"},
        {"Texture/Org/hero.png", "Data/Image_Info.plist"},
        {"loose.jpg", "Data/Image_Info.plist"},
        {"sheet_frame.png", "Layer/Box.layout"},
        {"sheet_frame.png", "Part/Sheets.layout"},
    };
    EXPECT_EQ(expected, testsupport::missingPackageImages(package.path()));

    // The code's literals: package files and bare sheet frames, comment lines left out.
    writeFile("src/Scene/Screen.cpp",
              "const char* a = \"Texture/Common/there.png\"; const char* b = \"Texture/None.png\";\n"
              "    // \"Texture/InAComment.png\" is only talked about\n"
              "show(\"on.png\", \"off.png\", \"Texture/Sheet.plist\");\n");
    const std::vector<MissingImage> expectedInCode = {
        {"Texture/None.png", "src/Scene/Screen.cpp"},
        {"off.png", "src/Scene/Screen.cpp"},
    };
    EXPECT_EQ(expectedInCode, testsupport::missingCodeImages(package.path(), {package.file("src")}));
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
