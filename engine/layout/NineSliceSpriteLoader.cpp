#include "engine/layout/NineSliceSpriteLoader.h"

#include "engine/layout/LayoutImages.h"
#include "engine/ui/NineSliceSprite.h"

namespace engine {

NineSliceSpriteLoader::NineSliceSpriteLoader()
{
    addProperty<NineSliceSprite>("image", [](NineSliceSprite& sprite, const LayoutValue& value, LayoutReader& reader) {
        SpriteFrame* frame = LayoutImages::frameOfFile(value.text(), reader);
        if (!frame) {
            sprite.setMissingImage(value.text());
            return false;
        }
        sprite.setSpriteFrame(frame);
        return true;
    });
    addProperty<NineSliceSprite>("frame", [](NineSliceSprite& sprite, const LayoutValue& value, LayoutReader&) {
        SpriteFrame* frame = LayoutImages::frameNamed(value.text());
        if (!frame) {
            sprite.setMissingImage(value.text());
            return false;
        }
        sprite.setSpriteFrame(frame);
        return true;
    });
    addValueProperty<NineSliceSprite>("insets", &LayoutValue::toRect, &NineSliceSprite::setCapInsets);
    addValueProperty<NineSliceSprite>("preferredSize", &LayoutValue::toSize, &NineSliceSprite::setPreferredSize);
    addColorProperties<NineSliceSprite>();
}

NineSliceSpriteLoader* NineSliceSpriteLoader::loader()
{
    return createAutoreleased<NineSliceSpriteLoader>();
}

Node* NineSliceSpriteLoader::createNode(const LayoutAttributes&, LayoutReader&)
{
    return NineSliceSprite::create();
}

} // namespace engine
