#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

namespace engine {
class ControlButton;
}

// One tab of the mall's category strip, built in code: a button captioned with the category's
// title, lit while the category is the chosen one. The strip's table takes the touch, so the
// button takes none. Lives in its table cell; main thread only.
class ShopListItem : public engine::Node {
public:
    static ShopListItem* create();
    bool init() override;

    // Captions the tab with category `index`'s title; an index without a category leaves it blank.
    void updateItemInfo(int index);
    void setButtonHightLight(bool lit);
    engine::ControlButton* getButton() const { return m_Button; }

protected:
    ShopListItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::ControlButton> m_Button;
};
