#pragma once

#include <string>

class HttpDelegate;

// What the guild's mine, temple and soul screens share of their requests and replies: the way
// back to where they were opened from, and the goods a dig or an offering gained. Main thread only.
namespace CliqueFunctionReplies {

// Where the back button leads: the more menu over its counts asked afresh, or the guild map.
enum class WayBack { More, Index };

// Reads the return type, which goes back to the map for the next visit.
WayBack takeWayBack();
// The return sound, "Loading..." and the way back's request.
void sendWayBack(HttpDelegate* delegate, WayBack way);
// Decodes the way back's reply and opens the more menu or the map, which replaces the asking
// screen; a refused reply (a MORE whose result is not SUCCESS too) is toasted and opens nothing.
void openWayBack(WayBack way, const std::string& content);

// The goods of the last dig or offering, in list order, in a goods box without a title.
void showGainedGoods();

} // namespace CliqueFunctionReplies
