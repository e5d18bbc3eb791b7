#pragma once

#include "engine/scene/Colorable.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class SpriteFrame;

// A menu item showing one of three images: the disabled one while disabled (when given), the
// selected one while selected (when given), else the normal one. The images are children at
// the item's origin; the item's size is the normal image's. Opacity and colour reach every
// image that has them. Main thread only.
class MenuItemSprite : public MenuItem, public Colorable {
public:
    // Null without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Ref* target = nullptr,
                                  ObjectSelector selector = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled, Ref* target, ObjectSelector selector);

    // Images; null removes one (the normal image can only be replaced).
    void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled; }
    // Each makes a sprite of the frame for that image; a null frame changes nothing.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override;
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override;

protected:
    MenuItemSprite() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // Swaps a child image slot: the old image leaves, the new one joins at the origin.
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* m_normal = nullptr;
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
};

} // namespace engine
