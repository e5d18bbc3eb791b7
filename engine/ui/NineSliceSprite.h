#pragma once

#include <string>

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

// A sprite frame cut into nine parts by cap insets (left, bottom, width and height of the centre
// in frame pixels): at any content size the corners keep their size, the edges stretch along
// and the centre stretches both ways. Backgrounds of buttons, edit boxes and pop-ups.
// Main thread only.
class NineSliceSprite : public Node, public Colorable {
public:
    // Creation; each with a source gives null when it is missing. Zero insets cut the frame
    // in thirds.
    static NineSliceSprite* create();
    static NineSliceSprite* create(const std::string& path, const Rect& rect, const Rect& capInsets);
    static NineSliceSprite* create(const std::string& path);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());
    bool init() override;
    ~NineSliceSprite() override;

    // The frame; a new frame keeps the current content size (an empty sprite takes the
    // frame's size). Setting null empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // The frame's own size.
    Size getOriginalSize() const;
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_capInsets; }
    // The preferred size is the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    // The centre part's rectangle in node space at the current size: the caps keep their size.
    Rect getCentreRect() const;

    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }

    // The package picture the sprite was cut from and the package lacks (empty when none): with
    // the developer tools on, a stand-in of the sprite's size is drawn in its place.
    void setMissingImage(const std::string& path) { m_missingImage = path; }
    const std::string& getMissingImage() const { return m_missingImage; }

    // The content rectangle; none without a frame (a stand-in is drawn).
    std::optional<Rect> getDrawnBox() const override;
    void draw(Renderer& renderer) override;

protected:
    NineSliceSprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    SpriteFrame* m_frame = nullptr;
    Rect m_capInsets;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    std::string m_missingImage;
};

} // namespace engine
