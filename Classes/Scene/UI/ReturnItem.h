#pragma once

#include "engine/base/Selectors.h"

namespace engine {
class MenuItemImage;
class Ref;
} // namespace engine

// The package's return button, the picture that reads 返回 in its normal and pressed states, as the
// screens' layouts name it; for the bars that build their return in code. Null when the pictures
// do not load. Main thread only.
engine::MenuItemImage* createReturnItem(engine::Ref* target, engine::ObjectSelector action);
