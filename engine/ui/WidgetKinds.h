#pragma once

// The widget kinds that screens and holders keep pointers to, declared for headers that need
// only their names.
namespace engine {
class ColorLayer;
class ControlButton;
class Label;
class Menu;
class MenuItemImage;
class NineSliceSprite;
class Sprite;
} // namespace engine
