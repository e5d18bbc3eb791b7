/*
 * Checks that HttpMessage starts out empty with command -1 and copies data and key by their given
 * length, zero bytes included.
 */
#include "Net/HttpMessage.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HttpMessageTest : public ::testing::Test {
protected:
    ~HttpMessageTest() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(HttpMessageTest, AFreshMessageHoldsNothingAndNoCommand)
{
    HttpMessage* message = HttpMessage::create();
    EXPECT_EQ(0, message->getMessgeSize());
    EXPECT_EQ(0, message->getKeySize());
    EXPECT_EQ(-1, message->getRequestCmd());
}

TEST_F(HttpMessageTest, BytesWithZerosInsideAreCopiedWithTheirLength)
{
    std::string data("a\0b\0c", 5);
    const std::string key("\0\1", 2);
    HttpMessage* message = HttpMessage::create();
    message->setMessageData(data.data(), static_cast<int>(data.size()));
    message->setMessageKey(key.data(), static_cast<int>(key.size()), 22);
    // Changes the source after it was handed over; the message must still begin with 'a', which
    // proves that it holds its own copy.
    data[0] = 'z';

    EXPECT_EQ(5, message->getMessgeSize());
    EXPECT_EQ(std::string("a\0b\0c", 5), std::string(message->getMessageData(), 5));
    EXPECT_EQ(2, message->getKeySize());
    EXPECT_EQ(key, std::string(message->getMessageKey(), 2));
    EXPECT_EQ(22, message->getRequestCmd());

    // A null key of length 0 clears the earlier key, while the command still changes from 22 to 5.
    message->setMessageKey(nullptr, 0, 5);
    EXPECT_EQ(0, message->getKeySize());
    EXPECT_EQ(5, message->getRequestCmd());
}

} // namespace
