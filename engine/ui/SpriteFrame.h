#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

namespace engine {

class Texture2D;

// A rectangle of a texture shown by a sprite: the rect in texture pixels, whether the sheet
// stored it rotated, and the trimmed-away offset and untrimmed original size. Retains its
// texture; sprites, the frame cache and animations retain frames. Main thread only.
class SpriteFrame : public Ref {
public:
    // The original size is the rect's size, with no offset.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    // The size of the picture before the sheet trimmed its transparent border.
    const Size& getOriginalSize() const { return m_originalSize; }

    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

protected:
    SpriteFrame() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

} // namespace engine
