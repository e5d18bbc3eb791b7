#pragma once

namespace engine {
class Label;
}

// The text of a count badge on the hub and the more menu: the number up to 10, "N" above; a zero
// count shows no text, as its background shows none. Nothing for a null label. Main thread only.
void showBadgeCount(engine::Label* label, int count);
