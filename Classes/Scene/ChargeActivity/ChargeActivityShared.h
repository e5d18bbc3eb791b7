#pragma once

#include "Scene/UI/CUIScrollView.h"

#include "engine/base/Point.h"

#include <functional>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
class ChargeActivityGiftItemData;

namespace engine {
class Node;
}

// What the recharge and the consume screens share. Main thread only.

// A table of the frame's size and anchor at the frame's place moved by `shift`, rows top-down,
// loaded and not yet added; null without a frame.
CUITableView* createTableOverFrame(engine::Node* frame, CUITableViewDataSource* dataSource,
                                   CUITableViewDelegate* delegate, CUIScrollViewDirection direction,
                                   const engine::Point& shift = engine::Point(0, 0));

// The goods-received box over the running scene with one line per gift item, in order; nothing
// when its file does not load.
void showActivityGoodsBox(int count, const std::function<const ChargeActivityGiftItemData*(int)>& itemAt);
