/*
 * Checks how FileUtil reads the channel and package identifiers from small files under the
 * resource root: the caller's string is replaced by the value, byte for byte, or emptied when
 * there is none.
 */
#include "AppShell/FileUtil.h"
#include "engine/io/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(FileUtilTest, ThePackageIdentifiersKeepTheirLineEnds)
{
    engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
    std::string channel = "old";
    std::string package = "old";
    FileUtil::getChannel(channel);
    FileUtil::getPubChannel(package);
    EXPECT_EQ("1001\n", channel);
    EXPECT_EQ("zirq_cn_001\n", package);
}

// The name before the equals sign is not checked, so "packageId=" is accepted in the channel file
// too.
TEST(FileUtilTest, TheValueIsEverythingAfterTheFirstEqualsSign)
{
    testsupport::TempDir pack;
    engine::FileUtils::instance().setResourceRoot(pack.path());
    const struct {
        const char* content;
        const char* value;
    } cases[] = {
        {"channel=1001", "1001"},
        {"channel= a=b \r\n", " a=b \r\n"},
        {"channel=", ""},
        {"no value here\n", ""},
        {"", ""},
        {"packageId=0123456789012345678901234567890123456789", "0123456789012345678901234567890123456789"},
    };
    for (const auto& c : cases) {
        std::ofstream(pack.file("channel.txt"), std::ios::binary) << c.content;
        // Starting from "old" shows that an empty result also overwrites the caller's string.
        std::string out = "old";
        FileUtil::getChannel(out);
        EXPECT_EQ(c.value, out) << c.content;
    }

    // 1008 bytes in all, against 50 in the longest accepted case above.
    std::ofstream(pack.file("channel.txt"), std::ios::binary) << "channel=" << std::string(1000, '7');
    std::string out = "old";
    FileUtil::getChannel(out);
    EXPECT_EQ("", out) << "a file far beyond one short line is refused";

    std::string missing = "old";
    FileUtil::getPubChannel(missing);
    EXPECT_EQ("", missing);
}

} // namespace
