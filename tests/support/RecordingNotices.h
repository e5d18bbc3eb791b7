#pragma once

#include "Data/PlayerNotices.h"

#include <string>
#include <vector>

namespace testsupport {

// Keeps what a data holder shows the player, for the holders' tests to install.
class RecordingNotices : public PlayerNotices {
public:
    void showPopMessage(const char* text) override { toasts.emplace_back(text ? text : "<null>"); }
    void showMessageBox(const char* text) override { boxes.emplace_back(text ? text : "<null>"); }

    std::vector<std::string> toasts;
    std::vector<std::string> boxes;
};

} // namespace testsupport
