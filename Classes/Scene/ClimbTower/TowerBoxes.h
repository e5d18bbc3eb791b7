#pragma once

#include <initializer_list>

class SubLayer;

namespace engine {
class TouchDelegate;
}

// What the tower's pop-ups share. Main thread only.

// Gives the pop-up's buttons and menus the pop-up's touch priority less one, so that they answer
// before the pop-up swallows the touch; missing ones (null) are skipped.
void liftAbove(const SubLayer& popup, std::initializer_list<engine::TouchDelegate*> items);
