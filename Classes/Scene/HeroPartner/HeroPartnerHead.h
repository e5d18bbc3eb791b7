#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

// One partner's head picture inside a slot frame: the frame (tag 1) centred on the head's size
// and the picture (tag 2) at the origin. Every strip of partner heads fills its cells with
// these; a head belongs to its cell. Main thread only.
class HeroPartnerHead : public engine::Node {
public:
    enum : int { kFrameTag = 1, kPictureTag = 2 };
    static constexpr const char* kFramePath = "Texture/NEW/icon_GeZi.png";

    static HeroPartnerHead* create();
    bool init() override;

    // Shows the picture of the sprite id; a picture child that has gone is made again.
    void updateHeroHeadMessage(int spriteId);

    // The slot frame's size.
    const engine::Size& getHeadSize() const { return m_Size; }

protected:
    HeroPartnerHead() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Sprite* makePicture();

    engine::Size m_Size;
};
