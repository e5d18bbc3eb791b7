/*
 * Keeps up to three child nodes in image slots and shows one of them. Changes to a slot go through
 * replaceImage, and changes of state through the overrides of the base class; both end in
 * updateImagesVisibility, which picks the image anew from isEnabled() and isSelected().
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/ui/Sprite.h"

namespace engine {

namespace {

void tint(Node* image, std::uint8_t opacity, const Color3B& color)
{
    // The cast gives null for a null image as well as for a node without opacity and colour, so
    // empty slots need no check in the callers.
    if (auto* colorable = dynamic_cast<Colorable*>(image)) {
        colorable->setOpacity(opacity);
        colorable->setColor(color);
    }
}

} // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       ObjectSelector selector)
{
    return createAutoreleased<MenuItemSprite>(normal, selected, disabled, target, selector);
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Ref* target, ObjectSelector selector)
{
    // Failing here, before any slot is filled, leaves the given images without a parent.
    if (!normal || !MenuItem::init()) return false;
    setTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image)
{
    if (!image) return;
    replaceImage(m_normal, image);
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(m_selectedImage, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(m_disabled, image);
}

void MenuItemSprite::setNormalSpriteFrame(SpriteFrame* frame)
{
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::setSelectedSpriteFrame(SpriteFrame* frame)
{
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::setDisabledSpriteFrame(SpriteFrame* frame)
{
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemSprite::selected()
{
    // The base call comes first because updateImagesVisibility reads the state back from the base
    // class.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) tint(image, m_opacity, m_color);
}

void MenuItemSprite::setColor(const Color3B& color)
{
    m_color = color;
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) tint(image, m_opacity, m_color);
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image)
{
    // Without this, setting the same image again would remove it with cleanup and then use it. The
    // slot takes no reference of its own: the image stays alive as a child.
    if (slot == image) return;
    if (slot) removeChild(slot, Cleanup::Yes);
    slot = image;
    if (image) {
        image->setAnchorPoint(Point(0, 0));
        image->setPosition(Point(0, 0));
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = m_normal;
    // A disabled item without a disabled image shows the normal one, even while selected, since
    // the second branch asks for an enabled item.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normal, m_selectedImage, m_disabled}) {
        if (image) image->setVisible(image == shown);
    }
}

} // namespace engine
