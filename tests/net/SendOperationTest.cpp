/*
 * Runs one row through the facade, then checks which delegate the slot holds, the envelope header,
 * and the content. The content is parsed into a fresh message of the expected type and compared
 * field by field, with differences printed on failure.
 */
#include "SendOperationTest.h"

#include "RequestMessages.h"

#include <google/protobuf/util/message_differencer.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nettest {
namespace {

using google::protobuf::Message;

TEST_P(SendOperationTest, TheServerReceivesTheCommandFlagsAndExactlyTheNamedFields)
{
    const SendCase& row = GetParam();
    // The marker goes in before the send: an asynchronous row must leave it there, while any other
    // row must replace it with the screen.
    slot()->setHttpDelegate(&m_waiting);
    row.send(*facade(), &m_screen);
    EXPECT_EQ(row.asynchronous ? &m_waiting : &m_screen, slot()->getHttpDelegate());

    const testsupport::GameRequest got = received();
    ASSERT_TRUE(got.parsed);
    const RequestHeader& header = got.envelope.header();
    EXPECT_EQ(row.command, header.command());
    EXPECT_EQ(row.needUserInfo, header.needuerinfo());
    EXPECT_EQ(row.asynchronous, header.asynchronous());
    EXPECT_EQ(got.content(), header.cachekey());

    const std::unique_ptr<Message> expected = row.expected();
    const std::unique_ptr<Message> actual(expected->New());
    ASSERT_TRUE(actual->ParseFromString(got.content())) << expected->GetTypeName();
    google::protobuf::util::MessageDifferencer fields;
    std::string differences;
    fields.ReportDifferencesToString(&differences);
    EXPECT_TRUE(fields.Compare(*expected, *actual)) << differences;
    // The stand-in server reads each request as the message its command sends.
    EXPECT_EQ(expected->GetDescriptor(), standin::requestMessageOf(row.command)) << expected->GetTypeName();
}

} // namespace
} // namespace nettest
