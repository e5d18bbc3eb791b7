#pragma once

#include <string>

namespace engine {
class Node;
}

// The server's reason for a refusal as a toast over the parent (the running scene when null). A
// reply without a reason shows nothing: an empty box would tell the player nothing either.
void showReasonToast(engine::Node* parent, const std::string& reason);
