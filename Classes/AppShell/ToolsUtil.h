#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// Small operations that many screens repeat: texture paths of sprite ids, numbers as texts, the
// text form of the player's pending guide types and the current time. Static, stateless. Main thread only.
class ToolsUtil {
public:
    // Sprites
    static std::string spriteIdToReadImageName(int spriteId, const std::string& imageName);

    // Numbers
    static std::string intToString(int n);
    // The value of a text of decimal digits; -1 for any other character or a value beyond int.
    static int checkStringToInt(const std::string& text);

    // Guide types: the first type, then "!" and the second when it is not -1.
    static void splitGuideType(const std::string& text, int (&types)[2]);
    static std::string pickGuideType(const int (&types)[2]);

    // Time: the engine clock in whole seconds, and its local broken-down form (the C library's
    // shared record, overwritten by the next conversion)
    static std::int64_t getCurrentTime();
    static std::tm* getCurrentTimeInfo();
};
