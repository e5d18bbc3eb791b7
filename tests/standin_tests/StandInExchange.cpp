#include "StandInExchange.h"

#include "request.pb.h"
#include "requestbody.pb.h"

#include <httplib.h>

namespace standintest {

Exchange post(const standin::StandInServer& server, int command, const std::string& path, const std::string& content)
{
    Request request;
    RequestHeader* header = request.mutable_header();
    header->set_userid("7");
    header->set_token("t");
    header->set_url("service");
    header->set_command(static_cast<RequestEnum_Command>(command));
    header->set_client("test");
    request.mutable_body()->set_serialized_content(content);
    const std::string endpoint = server.endpoint();
    // The search starts at index 7, past the scheme's own slashes, so the cut falls at the first
    // slash of the path.
    const std::string host = endpoint.substr(0, endpoint.find('/', std::string("http://").size()));
    httplib::Client client(host);
    Exchange exchange;
    const auto result = client.Post(path, request.SerializeAsString(), "application/octet-stream;");
    // With no HTTP answer at all, `httpStatus` stays -1 and `parsed` false.
    if (!result) return exchange;
    exchange.httpStatus = result->status;
    exchange.parsed = exchange.response.ParseFromString(result->body);
    return exchange;
}

} // namespace standintest
