#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

class CustomerSymData;

namespace engine {
class Node;
} // namespace engine

// One message of the thread as a bubble built in code: the speaker's name, the text wrapped to
// the bubble's width, the time, for an answerable staff message the follow-up button, and a
// separator; its size is what the last build measured. Main thread only.
class CustomerSymCheckDescItem : public engine::Layer {
public:
    static constexpr float kWidth = 340.0f;

    static CustomerSymCheckDescItem* create();

    // Builds the bubble of the thread's message at the row, hanging down from the row's top;
    // nothing, and the row kept, for a row outside the thread.
    void updateMessage(int row);
    engine::Size getDescItemContSize() const { return engine::Size(m_Width, m_Height); }

    // The bubble of the message at the row, a staff one for a staff message; null outside.
    engine::Node* createDescItemNode(int row);
    engine::Node* createDescItemNodeByGm(const CustomerSymData& record);
    engine::Node* createDescItemNodeByUser(const CustomerSymData& record);

    // The follow-up button only sounds: the row's tap opens the follow-up box.
    void onAddAskButton(engine::Ref* sender, unsigned int controlEvent);

protected:
    CustomerSymCheckDescItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    enum class Speaker { Staff, Player };
    engine::Node* createBubble(const CustomerSymData& record, Speaker speaker);

    float m_Width = 0.0f;
    float m_Height = 0.0f;
};
