/*
 * Compares the table from replyDecoders() with what the game's sources declare and use, and runs
 * it over the fuzzer's seed replies. The first two tests read the text under SOURCE_DIR at run
 * time, so they depend on how the declarations are written. Each collects names into a set and
 * demands a minimum number of them before comparing, because a scan that matched nothing would
 * otherwise pass. The last test parses each seed and hands its content to the decoders listed for
 * its command.
 */
#include "ReplyDecoders.h"

#include "support/EngineHarness.h"
#include "support/TempDir.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"

#include "response.pb.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string textOf(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string, so the scans simply find no names in it.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool isNameCharacter(char c)
{
    // The cast matters because isalnum is undefined for negative values, and bytes of UTF-8 text
    // are negative where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The word at `at` and after it, up to the first character that cannot be in a name.
std::string wordAt(const std::string& text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isNameCharacter(text[end])) ++end;
    // Gives an empty string when `at` is the end of the text or no name character; beyond the end
    // substr throws.
    return text.substr(at, end - at);
}

// The line without its leading spaces.
std::string trimmed(const std::string& line)
{
    // Tabs are dropped too. A blank line must be caught, as substr would throw on npos.
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

bool startsWith(const std::string& text, const std::string& start)
{
    // A text shorter than the start compares unequal instead of throwing.
    return text.compare(0, start.size(), start) == 0;
}

// The public decoders of the data holders that read a reply's content (their first parameter).
std::set<std::string> holderDecoders()
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/Classes/Data")) {
        if (entry.path().extension() != ".h") continue;
        std::istringstream lines(textOf(entry.path()));
        // Tells whether the current line is in a public section; it carries over from line to line
        // within one header.
        bool open = true;
        for (std::string line; std::getline(lines, line);) {
            const std::string text = trimmed(line);
            // A forward declaration ends in a semicolon and leaves the section as it is. back() is
            // reached only after a match, so the text is not empty there.
            const bool declaresType = (startsWith(text, "class ") || startsWith(text, "struct ")) && text.back() != ';';
            if (declaresType) open = startsWith(text, "struct ");
            else if (startsWith(text, "public:")) open = true;
            else if (startsWith(text, "protected:") || startsWith(text, "private:")) open = false;
            if (!open) continue;
            // The leading space makes the name begin with decode. In "bool decodeX(const
            // std::string& s)" it is found at 4, the name is read from 5, and the rest starts at
            // the bracket.
            const std::size_t at = text.find(" decode");
            if (at == std::string::npos) continue;
            const std::string name = wordAt(text, at + 1);
            const std::string parameters = trimmed(text.substr(at + 1 + name.size()));
            // The first parameter has to stand on the same line as the name.
            if (startsWith(parameters, "(std::string") || startsWith(parameters, "(const std::string")) names.insert(name);
        }
    }
    return names;
}

// The commands whose replies the game reads: every command its sources name outside the request
// builder, which names the ones it sends.
std::set<std::string> commandsRead()
{
    const std::string prefix = "RequestEnum_Command_";
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + "/Classes")) {
        if (entry.path().extension() != ".cpp" || entry.path().filename() == "HttpMessageManager.cpp") continue;
        const std::string text = textOf(entry.path());
        // Only the part after the prefix is kept, such as "Hero", the form in which
        // RequestEnum_Command_Name gives a command.
        for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
            names.insert(wordAt(text, at + prefix.size()));
    }
    return names;
}

TEST(ReplyDecoderTableTest, EveryDecoderOfTheDataHoldersIsInTheTable)
{
    std::set<std::string> inTable;
    for (const ReplyDecoder& decoder : replyDecoders()) inTable.insert(decoder.name);
    const std::set<std::string> declared = holderDecoders();
    ASSERT_GT(declared.size(), 150u);
    for (const std::string& name : declared) EXPECT_EQ(1u, inTable.count(name)) << name << " is not in the table";
}

TEST(ReplyDecoderTableTest, EveryCommandTheGameReadsHasItsDecoders)
{
    // Several decoders may share a command, so the names are collected in a set.
    std::set<std::string> inTable;
    for (const ReplyDecoder& decoder : replyDecoders()) inTable.insert(RequestEnum_Command_Name(decoder.command));
    const std::set<std::string> read = commandsRead();
    ASSERT_GT(read.size(), 40u);
    for (const std::string& name : read) EXPECT_EQ(1u, inTable.count(name)) << name << " has no decoder in the table";
}

TEST(ReplyDecoderTableTest, EachSeedOfTheFuzzerIsAReplyItsCommandsDecodersRead)
{
    testsupport::EngineHarness engine;
    testsupport::TempDir writable;
    // Both paths are set before any decoder runs.
    engine::FileUtils::instance().setResourceRoot(std::string(SOURCE_DIR) + "/res/");
    engine::FileUtils::instance().setWritablePath(writable.path());
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOURCE_DIR) + "/fuzz/corpus/reply")) {
        // rfind from position 0 tests for the prefix; other files in the corpus are passed over.
        if (entry.path().filename().string().rfind("service_", 0) != 0) continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++seeds;
        std::ifstream file(entry.path(), std::ios::binary);
        // The parentheses round the first argument keep this from being read as a function
        // declaration.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        Response reply;
        ASSERT_TRUE(reply.ParseFromString(bytes));
        int decoders = 0;
        for (const ReplyDecoder& decoder : replyDecoders()) {
            // No break after a match, since one command can have more than one decoder.
            if (decoder.command != reply.header().command()) continue;
            decoder.decode(reply.serialized_content());
            ++decoders;
        }
        EXPECT_GT(decoders, 0);
        // Releases the objects of one seed before the next, so they do not pile up over the
        // corpus.
        engine::AutoreleasePool::current().drain();
    }
    EXPECT_GT(seeds, 40);
}

} // namespace
