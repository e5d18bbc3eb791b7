#pragma once

#include "Business/CliqueBLL/CliqueHallRequestType.h"

#include <string>

class HttpDelegate;

// The creation form's and the search's way back: a new hall over its first page, asked as the
// hall was reached (the guild index from the hub, the guild ranking from the more menu).
namespace CliqueHallBackToHall {

// Shows the loading overlay and asks for the first page; the return type is read, not reset.
void send(HttpDelegate* delegate);
// Decodes the first page as it was asked and opens a new hall, which replaces the asking screen;
// false, with nothing opened, when the decoder refuses the reply.
bool open(const std::string& content);

} // namespace CliqueHallBackToHall
