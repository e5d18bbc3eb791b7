#pragma once

class TowerUnit;

namespace engine {
class Sprite;
}

// The pictures the tower map and the floor detail share. Main thread only.

// The sprite takes the display frame of the image table's picture of the id; nothing without a sprite.
void showPicture(engine::Sprite* sprite, int spriteId);
// A passed floor shows its unreach picture, another its reach picture, each only when its id is
// above 0; otherwise the sprite keeps its picture.
void showFloorPicture(engine::Sprite* sprite, const TowerUnit& floor);
