/*
 * Holds a retained sprite frame and cap insets and leaves the cutting to NineSliceGrid and the
 * drawing to the renderer. The factories with a source all end in createWithSpriteFrame, which
 * turns a null frame into a null result. setSpriteFrame is where the frame changes, so the size,
 * the missing picture's name and the drawn box are kept in step there.
 */
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/NineSliceGrid.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

namespace engine {

NineSliceSprite* NineSliceSprite::create()
{
    return createAutoreleased<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(const std::string& path, const Rect& rect, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, rect), capInsets);
}

NineSliceSprite* NineSliceSprite::create(const std::string& path)
{
    Texture2D* texture = TextureCache::instance().addImage(path);
    if (!texture) return nullptr;
    Rect whole(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    return createWithSpriteFrame(SpriteFrame::create(texture, whole));
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (!frame) return nullptr;
    NineSliceSprite* sprite = create();
    sprite->m_capInsets = capInsets;
    sprite->setSpriteFrame(frame);
    return sprite;
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) log("NineSliceSprite: no sprite frame named \"%s\"", name.c_str());
    // A null frame is passed on after the log, and the factory returns null for it.
    return createWithSpriteFrame(frame, capInsets);
}

bool NineSliceSprite::init()
{
    if (!Node::init()) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    return true;
}

NineSliceSprite::~NineSliceSprite()
{
    if (m_frame) m_frame->release();
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame)
{
    // Read before the assignment, which overwrites m_frame. A sprite emptied with null counts as
    // having no frame, so the next frame sets the content size again.
    bool hadFrame = m_frame != nullptr;
    assignRetained(m_frame, frame);
    if (frame) m_missingImage.clear();
    if (!hadFrame && frame) setContentSize(frame->getOriginalSize());
    // The box appears or vanishes with the frame even when the content size stays the same, so the
    // change is reported here.
    drawnBoxChanged();
}

Size NineSliceSprite::getOriginalSize() const
{
    return m_frame ? m_frame->getOriginalSize() : Size();
}

void NineSliceSprite::setCapInsets(const Rect& capInsets)
{
    // The insets move only the inner cuts, not the content rectangle, so no box change is
    // reported.
    m_capInsets = capInsets;
}

Rect NineSliceSprite::getCentreRect() const
{
    // The grid is built afresh on each call, so a change of frame, insets or size needs no cached
    // value refreshed.
    return NineSliceGrid(m_capInsets, getOriginalSize(), getContentSize()).centre();
}

std::optional<Rect> NineSliceSprite::getDrawnBox() const
{
    if (!m_frame) return std::nullopt;
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height);
}

void NineSliceSprite::draw(Renderer& renderer)
{
    renderer.drawNineSlice(*this);
}

} // namespace engine
