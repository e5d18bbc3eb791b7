/*
 * Turns a path, texture, rectangle or frame name into one sprite frame and keeps the node's
 * content size and picture box in step with it. The create functions that take a source end in
 * createWithSpriteFrame, while setTexture and setTextureRect go through setDisplayFrame, which
 * holds the frame, sets the size and calls placePicture. The flips call placePicture as well, so
 * getDrawnBox can hand back a stored box.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

namespace engine {

Sprite* Sprite::create()
{
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& path)
{
    return createWithTexture(TextureCache::instance().addImage(path));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) log("Sprite: no sprite frame named \"%s\"", name.c_str());
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    // Tested here because the pixel size is read from the texture before the other overload makes
    // its own test.
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, rect));
}

bool Sprite::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

Sprite::~Sprite()
{
    if (m_frame) m_frame->release();
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    assignRetained(m_frame, frame);
    // Only a real frame clears the missing path; emptying the sprite keeps it.
    if (frame) m_missingImage.clear();
    setContentSize(frame ? frame->getOriginalSize() : Size());
    placePicture();
}

void Sprite::setFlipX(bool flip)
{
    m_flipX = flip;
    placePicture();
}

void Sprite::setFlipY(bool flip)
{
    m_flipY = flip;
    placePicture();
}

std::optional<Rect> Sprite::getDrawnBox() const
{
    if (!m_frame) return std::nullopt;
    return m_pictureBox;
}

void Sprite::placePicture()
{
    // Called ahead of the early return, so losing the frame is announced as well.
    drawnBoxChanged();
    if (!m_frame) {
        m_pictureBox = Rect();
        return;
    }
    const Size& picture = m_frame->getRect().size;
    const Size& original = m_frame->getOriginalSize();
    const float offsetX = m_flipX ? -m_frame->getOffset().x : m_frame->getOffset().x;
    const float offsetY = m_flipY ? -m_frame->getOffset().y : m_frame->getOffset().y;
    // Centres the trimmed picture in the original size, then shifts it. An original of 100 x 80, a
    // picture of 60 x 40 and an offset of (10, -5) give x = 20 + 10 = 30 and y = 20 - 5 = 15; with
    // flipX, x = 20 - 10 = 10.
    m_pictureBox = Rect((original.width - picture.width) / 2.0f + offsetX,
                        (original.height - picture.height) / 2.0f + offsetY, picture.width, picture.height);
}

Texture2D* Sprite::getTexture() const
{
    return m_frame ? m_frame->getTexture() : nullptr;
}

void Sprite::setTexture(Texture2D* texture)
{
    if (!texture) {
        setDisplayFrame(nullptr);
        return;
    }
    setDisplayFrame(SpriteFrame::create(texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()))));
}

Rect Sprite::getTextureRect() const
{
    return m_frame ? m_frame->getRect() : Rect();
}

void Sprite::setTextureRect(const Rect& rect)
{
    // An empty sprite has no texture to cut from, so the call does nothing.
    if (!m_frame) return;
    setDisplayFrame(SpriteFrame::create(m_frame->getTexture(), rect));
}

void Sprite::draw(Renderer& renderer)
{
    renderer.drawSprite(*this);
}

} // namespace engine
