#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Text conversions that screens share: relative, countdown and chat time texts (milliseconds
// since the epoch, shown in local time), the character checks of account, password and e-mail
// input, and hexadecimal texts. Static, stateless. Main thread only.
class StringUtil {
public:
    // Time texts; each returns true and replaces out.
    static bool getTimeString(std::int64_t ms, std::string& out);
    static bool getDownTimeString(std::int64_t ms, std::string& out);
    // The countdown with another text between hours, minutes and seconds.
    static bool getDownTimeString(std::int64_t ms, std::string& out, const char* separator);
    static bool getChatTimeString(std::int64_t ms, std::string& out);

    // Input checks
    static bool isValidChar(char c);
    static bool isPasswordValid(const std::string& text);
    static bool isEmailValid(const std::string& text);

    // Hexadecimal texts
    static int hex2int(char c);
    static void hex2str(const std::string& hex, std::string& out);
    // "0x", two upper-case digits and a blank per byte; null for null bytes.
    static std::unique_ptr<char[]> ascii2hex(const unsigned char* bytes, std::size_t n);
    // Fills the buffer two digits a byte, skipping non-digits; length gets the complete bytes
    // written, or the bytes needed when the capacity is too small (then nothing is written).
    static void hex2bin(const char* hex, unsigned char* buffer, std::size_t capacity, std::size_t& length);
};
