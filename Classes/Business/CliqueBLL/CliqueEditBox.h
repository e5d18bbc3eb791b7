#pragma once

class CUIEditBox;

namespace engine {
class Node;
}

// The one-line edit box of the guild forms over its frame (the frame's size and place, anchored
// at its left middle), with the text under `placeholderKey` as its white placeholder; null when
// there is no frame. Main thread only.
CUIEditBox* createCliqueEditBox(engine::Node* frame, const char* placeholderKey);
