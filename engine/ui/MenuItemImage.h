#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace engine {

// A menu item whose three images are read from files or taken from sprite frames.
// Main thread only.
class MenuItemImage : public MenuItemSprite {
public:
    // Null when the normal image is missing; a missing selected or disabled file leaves that
    // state without its own image. Empty names are not read.
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Ref* target = nullptr,
                                 ObjectSelector selector = nullptr);
    static MenuItemImage* createWithSpriteFrames(SpriteFrame* normal, SpriteFrame* selected,
                                                 SpriteFrame* disabled = nullptr, Ref* target = nullptr,
                                                 ObjectSelector selector = nullptr);

protected:
    MenuItemImage() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
