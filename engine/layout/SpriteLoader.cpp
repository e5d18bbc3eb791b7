/*
 * Registers the sprite's property handlers in the constructor and makes bare sprites, which get
 * their picture when an "image" or "frame" property is applied. Both properties end in
 * setDisplayFrame, so when a layout gives both, the one applied last wins.
 */
#include "engine/layout/SpriteLoader.h"

#include "engine/layout/LayoutImages.h"
#include "engine/ui/Sprite.h"

namespace engine {

SpriteLoader::SpriteLoader()
{
    addProperty<Sprite>("image", [](Sprite& sprite, const LayoutValue& value, LayoutReader& reader) {
        SpriteFrame* frame = LayoutImages::frameOfFile(value.text(), reader);
        if (!frame) {
            // The sprite is told which picture it lacks before the property is refused; its
            // display frame is not touched.
            sprite.setMissingImage(value.text());
            return false;
        }
        sprite.setDisplayFrame(frame);
        return true;
    });
    addProperty<Sprite>("frame", [](Sprite& sprite, const LayoutValue& value, LayoutReader&) {
        // Looked up by frame name alone, without the reader that an image file needs.
        SpriteFrame* frame = LayoutImages::frameNamed(value.text());
        if (!frame) {
            sprite.setMissingImage(value.text());
            return false;
        }
        sprite.setDisplayFrame(frame);
        return true;
    });
    addValueProperty<Sprite>("flipX", &LayoutValue::toBool, &Sprite::setFlipX);
    addValueProperty<Sprite>("flipY", &LayoutValue::toBool, &Sprite::setFlipY);
    addColorProperties<Sprite>();
}

SpriteLoader* SpriteLoader::loader()
{
    return createAutoreleased<SpriteLoader>();
}

Node* SpriteLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return Sprite::create();
}

} // namespace engine
