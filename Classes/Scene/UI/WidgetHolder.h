#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstddef>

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
