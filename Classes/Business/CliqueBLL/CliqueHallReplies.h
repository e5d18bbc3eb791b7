#pragma once

#include <string>

class HttpDelegate;
class ResponseHeader;

// What the guild's hall screens share of their replies, and the creation form's and the search's
// way back: a new hall over its first page, asked as the hall was reached (the guild index from
// the hub, the guild ranking from the more menu). Main thread only.
namespace CliqueHallReplies {

// Dismisses the loading overlay; true when the reply is the guild service's.
bool isGuildReply(const ResponseHeader& header);
// The reason the guild data kept, as a toast over the running scene.
void toastRefusal();

// Shows the loading overlay and asks for the first page; the return type is read, not reset.
void sendBackToHall(HttpDelegate* delegate);
// Decodes the first page as it was asked and opens a new hall, which replaces the asking screen;
// a refused reply is toasted and opens nothing.
void openBackToHall(const std::string& content);

} // namespace CliqueHallReplies
