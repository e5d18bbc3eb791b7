#pragma once

#include <string>

// The two distribution identifiers shipped in the package: the channel id ("channel.txt") and
// the package id ("packageId.txt"), each the text after the first "=" of a one-line file.
// Static, stateless. Main thread only.
class FileUtil {
public:
    // Each fills out with the identifier, line end included; an empty text when the file is
    // missing, holds no "=" or is longer than an identifier file may be.
    static void getChannel(std::string& out);
    static void getPubChannel(std::string& out);
};
