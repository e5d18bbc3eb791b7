#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

class MenuItemSprite;

// Loader of the "MenuItemSprite" kind and base of the image item's: three pictures (files
// `normal`, `selected`, `disabled` or sheet frames `normalFrame`, ...), the enabled switch,
// colour and opacity, and the menu handler the file names. A missing normal picture leaves an
// empty one (with an error line). Main thread only.
class MenuItemLoader : public NodeLoader {
public:
    MenuItemLoader();
    static MenuItemLoader* loader();

    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
    bool attachHandler(Node& node, const LayoutHandler& handler, LayoutReader& reader) const override;

protected:
    // The item of the kind over its pictures (selected and disabled may be null).
    virtual MenuItemSprite* makeItem(Node* normal, Node* selected, Node* disabled) const;
};

} // namespace engine
