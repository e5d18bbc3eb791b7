#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One coloured segment of an announcement line; `color` is the header's Color code.
class AnnouncementMsgPart {
public:
    std::string content;
    std::int32_t color = 0;
};

// One scrolling announcement of a reply header: its coloured segments in order, and whether the
// server marked it a system announcement. Kept by value in the reply-header state's list.
class AnnouncementMsg {
public:
    std::vector<AnnouncementMsgPart> parts;
    bool isSys = false;
};
