#pragma once

#include <string>

class HttpDelegate;
class ResponseHeader;
enum RankEnum_RankRequestType : int;

// The ways into the ranking screen from other screens. Main thread only.
namespace RankOpening {

// Readies the ranking data to open on `list`, kept as found and at the top, with that list
// emptied, and asks for its first page on the asker's behalf.
void askFirstPageOf(RankEnum_RankRequestType list, HttpDelegate* asker);

// A ranking page's reply: when it is one and decodes, the ranking screen replaces the content
// layer (the asker may then be freed at the end of the frame). A reply of another command or one
// that does not decode changes nothing.
void openOnReply(const ResponseHeader& header, const std::string& content);

} // namespace RankOpening
