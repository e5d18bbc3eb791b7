#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <array>
#include <cstddef>

// The widget kinds that holders keep, declared once for every holder's header.
namespace engine {
class ColorLayer;
class ControlButton;
class Label;
class Menu;
class MenuItemImage;
class NineSliceSprite;
class Sprite;
} // namespace engine

// Base of the records of bound widgets that a screen or row owns and hands to its logic half:
// a holder lists its Retained<> members and nothing else (struct Labels : WidgetHolder<Labels>),
// its owner makes it empty with create() and the owner's layout binding table fills it.
// Main thread only.
template <class Holder>
struct WidgetHolder : engine::Ref {
    // A new empty holder, autoreleased: its owner keeps it in a Retained member.
    static Holder* create()
    {
        auto* holder = new Holder();
        holder->autorelease();
        return holder;
    }
};
