#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One goods cell of a consume tier's strip, built in code: the frame, the goods' picture at its
// centre and the count at its lower right. Main thread only.
class ConsumePartItem : public engine::Node {
public:
    static ConsumePartItem* create();
    bool init() override;
    // Shrinks the frame and the picture to fit a strip cell of `cell`, the frame centred across
    // it, so neither the picture nor the count runs into the next cell.
    void fitInto(const engine::Size& cell);

    // Shows goods `goodsIndex` of the tier the data's cursor names; nothing past its goods.
    void updateMessage(int goodsIndex);
    engine::Sprite* getFrame() const { return m_Frame; }
    engine::Sprite* getIcon() const { return m_Icon; }
    engine::Label* getCountLabel() const { return m_Count; }

protected:
    ConsumePartItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Children of the cell.
    engine::Sprite* m_Frame = nullptr;
    engine::Sprite* m_Icon = nullptr;
    engine::Label* m_Count = nullptr;
};
