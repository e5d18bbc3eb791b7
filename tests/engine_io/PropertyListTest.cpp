/*
 * Parses XML property lists into the engine's dictionaries, arrays and value objects, and checks
 * them by type and by value. Some lists are written to a temporary package and read by name
 * through the shared FileUtils, which covers the lookup as well; the others are parsed straight
 * from memory. A list that is wrong anywhere must give null as a whole and exactly one log line,
 * so the fixture collects the log. The engine harness is the first member, hence built before the
 * folder and the log and destroyed after them.
 */
#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace propertylisttest {

using engine::Dictionary;
using engine::PropertyList;

// Wraps a body in a complete prolog and plist element, so a malformed case below is wrong in its
// body and not in its frame. The one case about a missing plist element is written without it.
std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

void writeFile(const std::string& path, const std::string& contents)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

template <class T>
T* as(engine::Ref* object)
{
    // Gives null for an absent object as well as for one of another type, so a single null check
    // on a container below covers both its presence and its kind.
    return dynamic_cast<T*>(object);
}

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousSink = engine::setLogSink(
            [this](engine::LogPriority, const std::string&, const std::string& line) { m_log.push_back(line); });
        // PropertyList finds its files through the shared FileUtils, so the package folder is set
        // there and not on a private object.
        engine::FileUtils::instance().setResourceRoot(m_package.path());
    }
    void TearDown() override { engine::setLogSink(m_previousSink); }

    // Passes the length along with the pointer, so the text need not end at a zero byte. The name
    // "test" stands in for a file name and is looked for in the log lines.
    Dictionary* parse(const std::string& text) { return PropertyList::parseDictionary(text.data(), text.size(), "test"); }

    testsupport::EngineHarness m_engine;
    testsupport::TempDir m_package;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(PropertyListTest, EveryKindOfValueIsReadInFileOrder)
{
    writeFile(m_package.file("Data/Sample.plist"), plist(R"(<dict>
  <key>zeta</key><string>返回数据为空</string>
  <key>count</key><integer> -42 </integer>
  <key>id</key><integer>4294967396</integer>
  <key>lowest</key><integer>-9223372036854775808</integer>
  <key>scale</key><real>0.75</real>
  <key>big</key><real>1e3</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string></string>
  <key>spaces</key><string>  </string>
  <key>escaped</key><string>a &lt;b&gt; &amp; c</string>
  <key>tips</key><array><string>one</string><string>two</string><string>three</string></array>
  <key>frames</key><dict>
    <key>icon.png</key><dict><key>rotated</key><false/><key>frame</key><string>{{0,0},{32,32}}</string></dict>
  </dict>
  <key>alpha</key><string>last</string>
</dict>)"));

    Dictionary* read = PropertyList::readDictionary("Data/Sample.plist");
    ASSERT_NE(nullptr, read);
    const std::vector<std::string> order = {"zeta", "count", "id", "lowest", "scale", "big", "on", "off", "empty",
                                            "spaces", "escaped", "tips", "frames", "alpha"};
    // The keys come back in the order of the file, "zeta" first and "alpha" last; a container that
    // sorts its keys would turn that round.
    EXPECT_EQ(order, read->allKeys());
    EXPECT_EQ("返回数据为空", as<engine::String>(read->objectForKey("zeta"))->value());
    // The blanks around -42 in the file are skipped for a number, whereas the string of two blanks
    // further down must keep them.
    EXPECT_EQ(-42, as<engine::Integer>(read->objectForKey("count"))->value());
    // Beyond 32 bits: read whole, as the 64-bit ids and amounts they are.
    EXPECT_EQ(4294967396LL, as<engine::Integer>(read->objectForKey("id"))->value());
    // The lowest 64-bit value has no positive counterpart in 64 bits, so reading the digits first
    // and negating them afterwards would overflow.
    EXPECT_EQ(INT64_MIN, as<engine::Integer>(read->objectForKey("lowest"))->value());
    EXPECT_EQ(0.75, as<engine::Double>(read->objectForKey("scale"))->value());
    EXPECT_EQ(1000.0, as<engine::Double>(read->objectForKey("big"))->value());
    EXPECT_TRUE(as<engine::Bool>(read->objectForKey("on"))->value());
    EXPECT_FALSE(as<engine::Bool>(read->objectForKey("off"))->value());
    EXPECT_EQ("", as<engine::String>(read->objectForKey("empty"))->value());
    EXPECT_EQ("  ", as<engine::String>(read->objectForKey("spaces"))->value());
    EXPECT_EQ("a <b> & c", as<engine::String>(read->objectForKey("escaped"))->value());

    auto* tips = as<engine::Array>(read->objectForKey("tips"));
    ASSERT_NE(nullptr, tips);
    ASSERT_EQ(3u, tips->count());
    EXPECT_EQ("three", as<engine::String>(tips->objectAtIndex(2))->value());

    auto* frames = as<Dictionary>(read->objectForKey("frames"));
    ASSERT_NE(nullptr, frames);
    auto* icon = as<Dictionary>(frames->objectForKey("icon.png"));
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ("{{0,0},{32,32}}", as<engine::String>(icon->objectForKey("frame"))->value());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PropertyListTest, ADownloadedPackOnTheSearchPathIsReadFirst)
{
    testsupport::TempDir pack;
    writeFile(m_package.file("Data/Chinese_Info.plist"), plist("<dict><key>k</key><string>package</string></dict>"));
    writeFile(pack.file("Data/Chinese_Info.plist"), plist("<dict><key>k</key><string>pack</string></dict>"));
    // The pack is the only folder given here, while the package holds a table under the same name,
    // so the value read tells which of the two files was opened.
    engine::FileUtils::instance().setSearchPaths({pack.path()});

    Dictionary* read = PropertyList::readDictionary("Data/Chinese_Info.plist");
    ASSERT_NE(nullptr, read);
    EXPECT_EQ("pack", as<engine::String>(read->objectForKey("k"))->value());
}

TEST_F(PropertyListTest, AMissingFileGivesNullAndALogLine)
{
    EXPECT_EQ(nullptr, PropertyList::readDictionary("Data/Missing.plist"));
    ASSERT_FALSE(m_log.empty());
    // Looks at the last line and does not fix the number, because the file lookup may log the miss
    // before the list reader does.
    EXPECT_NE(std::string::npos, m_log.back().find("Data/Missing.plist"));
}

TEST_F(PropertyListTest, MalformedListsGiveNullAndOneLogLine)
{
    // Opening and closing tags match, 100 of each, so the depth is the only thing wrong with this
    // list and the parser must set a limit to its nesting.
    std::string tooDeep;
    for (int i = 0; i < 100; ++i) tooDeep += "<array>";
    for (int i = 0; i < 100; ++i) tooDeep += "</array>";
    // Among the cases are two keys in a row, a value without a key, a key without a value,
    // trailing letters after a number, and a 20-digit integer above the 64-bit maximum of about
    // 9.2e18. Empty text for an integer is an error too, not zero.
    const std::vector<std::string> malformed = {
        "",
        "not xml at all",
        plist("<dict><key>a</key><string>cut"),
        plist("<array><string>top is not a dict</string></array>"),
        "<dict><key>a</key><string>no plist element</string></dict>",
        plist("<dict><key>a</key><key>b</key><string>x</string></dict>"),
        plist("<dict><string>value without key</string></dict>"),
        plist("<dict><key>dangling</key></dict>"),
        plist("<dict><key>a</key><integer>12abc</integer></dict>"),
        plist("<dict><key>a</key><integer>99999999999999999999</integer></dict>"),
        plist("<dict><key>a</key><integer></integer></dict>"),
        plist("<dict><key>a</key><real>fast</real></dict>"),
        plist("<dict><key>a</key><color>red</color></dict>"),
        plist("<dict><key>a</key><array><dict><key>b</key></dict></array></dict>"),
        plist(std::string(100, '<') + "dict>"),
        plist("<dict><key>deep</key>" + tooDeep + "</dict>"),
    };
    for (const std::string& text : malformed) {
        SCOPED_TRACE(text);
        m_log.clear();
        // No partial result: a key without a value in a dictionary inside an array makes the whole
        // outer dictionary null.
        EXPECT_EQ(nullptr, parse(text));
        // One line in all, also when the error lies deep inside, so the levels around it must pass
        // the failure on without logging it again.
        ASSERT_EQ(1u, m_log.size());
        EXPECT_NE(std::string::npos, m_log[0].find("test"));
    }
}

TEST_F(PropertyListTest, AnEmptyDictionaryIsAnEmptyResult)
{
    Dictionary* read = parse(plist("<dict/>"));
    // An empty dictionary is a valid list and differs from a malformed one by being an object with
    // a count of 0, not null.
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(0u, read->count());
}

} // namespace propertylisttest
} // namespace
