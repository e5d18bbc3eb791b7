#pragma once

#include <string>

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// How a drawn picture meets what lies under it: over it by its alpha, or added to it (glows).
enum class BlendMode { Normal, Additive };

// A node that shows one sprite frame: a rectangle of a texture. Its content size follows the
// frame's untrimmed size; an empty sprite has no frame and shows nothing. Built by game code,
// the layout reader and labels. Main thread only.
class Sprite : public Node, public Colorable {
public:
    // Creation. Each gives null when its source is missing, so callers can fall back.
    static Sprite* create();
    // Through the texture cache.
    static Sprite* create(const std::string& path);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    // The whole texture, or one rectangle of it (texture pixels).
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    bool init() override;
    ~Sprite() override;

    // The frame shown; null for an empty sprite. Setting null empties the sprite.
    virtual void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return m_frame; }
    // Texture and rectangle; setting the rectangle shows that part of the current texture and
    // makes it the content size.
    Texture2D* getTexture() const;
    virtual void setTexture(Texture2D* texture);
    Rect getTextureRect() const;
    virtual void setTextureRect(const Rect& rect);

    // Look
    void setFlipX(bool flip);
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return m_flipY; }
    // Where the frame's picture lies in the node (empty without a frame): a trimmed picture sits
    // at its offset from the centre of the untrimmed one, mirrored with the flips. Kept here so
    // a sprite outside the window is culled without reading its frame.
    const Rect& getPictureBox() const { return m_pictureBox; }
    // The picture box; none without a frame (a stand-in is drawn by the content size).
    std::optional<Rect> getDrawnBox() const override;
    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }
    void setBlendMode(BlendMode mode) { m_blendMode = mode; }
    BlendMode getBlendMode() const { return m_blendMode; }

    // The package picture this sprite was to show and the package lacks (empty when none): with
    // the developer tools on, a stand-in of the sprite's size is drawn in its place.
    void setMissingImage(const std::string& path) { m_missingImage = path; }
    const std::string& getMissingImage() const { return m_missingImage; }

    void draw(Renderer& renderer) override;

protected:
    Sprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void placePicture();

    SpriteFrame* m_frame = nullptr;
    Rect m_pictureBox;
    bool m_flipX = false;
    bool m_flipY = false;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    BlendMode m_blendMode = BlendMode::Normal;
    std::string m_missingImage;
};

} // namespace engine
