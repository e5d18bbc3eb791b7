#include "engine/layout/SpriteLoader.h"

#include "engine/layout/LayoutImages.h"
#include "engine/ui/Sprite.h"

namespace engine {

SpriteLoader::SpriteLoader()
{
    addProperty<Sprite>("image", [](Sprite& sprite, const LayoutValue& value, LayoutReader& reader) {
        SpriteFrame* frame = LayoutImages::frameOfFile(value.text(), reader);
        if (!frame) return false;
        sprite.setDisplayFrame(frame);
        return true;
    });
    addProperty<Sprite>("frame", [](Sprite& sprite, const LayoutValue& value, LayoutReader&) {
        SpriteFrame* frame = LayoutImages::frameNamed(value.text());
        if (!frame) return false;
        sprite.setDisplayFrame(frame);
        return true;
    });
    addProperty<Sprite>("flipX", [](Sprite& sprite, const LayoutValue& value, LayoutReader&) {
        bool flip = false;
        if (!value.toBool(flip)) return false;
        sprite.setFlipX(flip);
        return true;
    });
    addProperty<Sprite>("flipY", [](Sprite& sprite, const LayoutValue& value, LayoutReader&) {
        bool flip = false;
        if (!value.toBool(flip)) return false;
        sprite.setFlipY(flip);
        return true;
    });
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
