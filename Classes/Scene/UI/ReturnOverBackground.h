#pragma once

namespace engine {
class Node;
} // namespace engine

// Lifts a screen's return menu and the picture behind it to one z-order, the picture first: nodes
// of one z-order draw in the order they were lifted, so the return is drawn over its background.
// Called by the screens as they enter the stage; either node may be missing. Main thread only.
void raiseReturnOverBackground(engine::Node* returnMenu, engine::Node* background, int zOrder);
