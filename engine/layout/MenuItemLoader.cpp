#include "engine/layout/MenuItemLoader.h"

#include "engine/layout/LayoutHandler.h"
#include "engine/layout/LayoutImages.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

namespace engine {

namespace {

const char* const kPictureKeys[][2] = {
    {"normal", "normalFrame"}, {"selected", "selectedFrame"}, {"disabled", "disabledFrame"}};

} // namespace

MenuItemLoader::MenuItemLoader()
{
    for (const auto& keys : kPictureKeys) {
        addCreationProperty(keys[0]);
        addCreationProperty(keys[1]);
    }
    addValueProperty<MenuItem>("enabled", &LayoutValue::toBool, &MenuItem::setEnabled);
    addColorProperties<MenuItemSprite>();
}

MenuItemLoader* MenuItemLoader::loader()
{
    return createAutoreleased<MenuItemLoader>();
}

Node* MenuItemLoader::createNode(const LayoutAttributes& attributes, LayoutReader& reader)
{
    Node* pictures[3] = {nullptr, nullptr, nullptr};
    for (int index = 0; index < 3; ++index) {
        SpriteFrame* frame = LayoutImages::frameOf(attributes, kPictureKeys[index][0], kPictureKeys[index][1], reader);
        if (frame) pictures[index] = Sprite::createWithSpriteFrame(frame);
    }
    if (!pictures[0]) {
        reader.reportError("a menu item has no normal picture");
        pictures[0] = Sprite::create();
    }
    return makeItem(pictures[0], pictures[1], pictures[2]);
}

bool MenuItemLoader::attachHandler(Node& node, const LayoutHandler& handler, LayoutReader& reader) const
{
    auto* item = dynamic_cast<MenuItem*>(&node);
    if (!item) return false;
    if (!handler.getEvents().empty()) reader.reportError("menu handler \"%s\" takes no events", handler.getName().c_str());
    ObjectSelector selector = reader.resolveMenuItemSelector(handler);
    if (selector) item->setTarget(handler.getTarget(), selector);
    return true;
}

MenuItemSprite* MenuItemLoader::makeItem(Node* normal, Node* selected, Node* disabled) const
{
    return MenuItemSprite::create(normal, selected, disabled);
}

} // namespace engine
