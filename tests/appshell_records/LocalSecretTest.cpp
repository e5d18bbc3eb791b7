/*
 * Seals a short text under a fixed key and opens it again, whole and damaged. A value with the
 * sealed prefix that cannot be opened must give an empty text and one log line. A value without
 * that prefix must give an empty text and no line, which the captured log shows.
 */
#include "AppShell/LocalSecret.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LocalSecretTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_key.fill(3);
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
    }
    // The sink captures the fixture, so it must be gone before the fixture is.
    void TearDown() override { engine::setLogSink(m_previousSink); }

    KeyStore::Key m_key{};
    engine::LogSink m_previousSink;
    std::vector<std::string> m_log;
};

TEST_F(LocalSecretTest, ASealedTextOpensWithItsKey)
{
    const std::string sealed = LocalSecret::seal(m_key, "token");
    std::string out;
    EXPECT_TRUE(LocalSecret::open(m_key, sealed, out));
    EXPECT_EQ("token", out);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(LocalSecretTest, AnEmptyCutOrAlteredSealedValueOpensAsEmptyAndIsLogged)
{
    std::string altered = LocalSecret::seal(m_key, "token");
    // Index 10 lies past the four-character prefix, and the swap always changes the character
    // there.
    altered[10] = altered[10] == 'A' ? 'B' : 'A';
    const std::string whole = LocalSecret::seal(m_key, "token");
    const std::string cases[] = {"zs1:", "zs1:=", "zs1:!!!!", "zs1:AAAA", whole.substr(0, whole.size() - 8), altered};
    for (const std::string& sealed : cases) {
        m_log.clear();
        // A leftover value shows that a failed open clears the output.
        std::string out = "old";
        EXPECT_FALSE(LocalSecret::open(m_key, sealed, out)) << sealed;
        EXPECT_EQ("", out) << sealed;
        ASSERT_EQ(1u, m_log.size()) << sealed;
        EXPECT_EQ(std::string::npos, m_log[0].find("token"));
    }
}

TEST_F(LocalSecretTest, AValueNotOfTheSealedFormatDoesNotOpenAndIsNotLogged)
{
    for (const std::string& value : {std::string(), std::string("zs1"), std::string("plain-token")}) {
        std::string out = "old";
        EXPECT_FALSE(LocalSecret::open(m_key, value, out)) << value;
        EXPECT_EQ("", out);
    }
    EXPECT_TRUE(m_log.empty());
}

} // namespace
