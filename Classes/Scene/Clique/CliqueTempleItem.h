#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

// One line of the guild temple's log: a single label at the node's origin, which the temple logic
// writes. Main thread only.
class CliqueTempleItem : public engine::Node {
public:
    static constexpr const char* kFont = "helvetica";
    static constexpr float kFontSize = 18.0f;

    static CliqueTempleItem* create();
    bool init() override;

    engine::Label* getLabel() const { return m_Label; }

protected:
    CliqueTempleItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the item.
    engine::Label* m_Label = nullptr;
};
