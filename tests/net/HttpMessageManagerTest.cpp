/*
 * Checks the request envelope that HttpMessageManager builds: each test encodes a command with its
 * content, parses the resulting bytes back into a Request, and compares header, body and the key
 * kept on the message. User id, token and the completed-pack flag come from shared GameDataManager
 * records, so the second test fills these before it encodes.
 */
#include "NetFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"

#include "kv.pb.h"
#include "request.pb.h"
#include "requestbody.pb.h"

#include <google/protobuf/message.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Request parse(const HttpMessage* message)
{
    Request request;
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; after a
    // failure the caller goes on with whatever was parsed.
    EXPECT_TRUE(request.ParseFromArray(message->getMessageData(), message->getMessgeSize()));
    return request;
}

std::size_t presentFields(const google::protobuf::Message& message)
{
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    // Lists fields by presence, so one explicitly set to an empty string counts and one never set
    // does not.
    message.GetReflection()->ListFields(message, &fields);
    return fields.size();
}

class HttpMessageManagerTest : public ::testing::Test {
protected:
    HttpMessageManagerTest() { engine::FileUtils::instance().setWritablePath(m_writable.path()); }
    // The tests never release the encoded messages themselves; draining the pool lets them go.
    ~HttpMessageManagerTest() override { engine::AutoreleasePool::current().drain(); }

    testsupport::TempDir m_writable;
    HttpMessageManager m_encoder;
};

TEST_F(HttpMessageManagerTest, BeforeLoginEveryHeaderFieldIsWrittenWithEmptyIdsAndTheKeyEqualsTheContent)
{
    const std::string empty;
    HttpMessage* message = m_encoder.encodeHttpRequestBySContent(RequestEnum_Command_PreLoginService, empty, false, false);
    const Request request = parse(message);
    const RequestHeader& header = request.header();
    // Nine is the number of header fields checked below, so each must be written even when its
    // value is empty or false.
    EXPECT_EQ(9u, presentFields(header));
    EXPECT_EQ("", header.userid());
    EXPECT_EQ("", header.token());
    EXPECT_EQ("url", header.url());
    EXPECT_EQ(RequestEnum_Command_PreLoginService, header.command());
    EXPECT_EQ("1", header.client());
    EXPECT_FALSE(header.needuerinfo());
    EXPECT_TRUE(header.iscompletedpack());
    EXPECT_TRUE(header.has_cachekey());
    EXPECT_EQ("", header.cachekey());
    EXPECT_FALSE(header.asynchronous());
    ASSERT_EQ(1, request.body().kvlist_size());
    EXPECT_EQ("id", request.body().kvlist(0).key());
    EXPECT_EQ("", request.body().kvlist(0).value());
    EXPECT_TRUE(request.body().has_serialized_content());
    EXPECT_EQ("", request.body().serialized_content());
    EXPECT_EQ(0, message->getKeySize());
    EXPECT_EQ(RequestEnum_Command_PreLoginService, message->getRequestCmd());
}

TEST_F(HttpMessageManagerTest, ThePlayerRecordFlagsAndBinaryContentReachTheEnvelope)
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->userId = "10086";
    player->token = "session-token";
    // This is what turns iscompletedpack to false below; without such an entry the test above gets
    // true.
    GameDataManager::shareManager()->getDataInfo()->updateResProperty("res_30_level", false);
    // Five bytes with a zero in second place: code that treated the content as a C string would
    // keep only the first.
    const std::string content("\x08\0\x12\x01z", 5);
    HttpMessage* message = m_encoder.encodeHttpRequestBySContent(RequestEnum_Command_ShopService, content, true, true);
    const Request request = parse(message);
    EXPECT_EQ("10086", request.header().userid());
    EXPECT_EQ("session-token", request.header().token());
    EXPECT_TRUE(request.header().needuerinfo());
    EXPECT_TRUE(request.header().asynchronous());
    EXPECT_FALSE(request.header().iscompletedpack());
    EXPECT_EQ(content, request.header().cachekey());
    EXPECT_EQ(content, request.body().serialized_content());
    EXPECT_EQ("10086", request.body().kvlist(0).value());
    EXPECT_EQ(content, std::string(message->getMessageKey(), static_cast<std::size_t>(message->getKeySize())));
    EXPECT_EQ(RequestEnum_Command_ShopService, message->getRequestCmd());
    EXPECT_TRUE(message->isAsynchronous());
}

} // namespace
