#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
}

// One row of a private conversation: one left-aligned label with the time, the speaker and the
// text. Lives in its table cell; main thread only.
class MessagePrivateDetailItem : public engine::Node {
public:
    static constexpr float kRowWidth = 340.0f;
    static constexpr float kLineHeight = 22.0f;
    // Bytes of composed text per line when a row's height is measured.
    static constexpr int kLineBytes = 48;

    static MessagePrivateDetailItem* create();
    bool init() override;

    // Shows the conversation's message at the index; nothing for an index without one.
    void updateMessagePrivateDetailItemAtIndex(int index);
    void clearMessagePrivateDetailItem();

    // "(time)speaker:content" of the conversation's message at the index, the speaker written as
    // given for the partner or the player; empty for an index without a message.
    static std::string composeText(int index, const std::string& partnerWord, const std::string& playerWord);
    // The row's size: 340 wide, 22 high per started line of 48 bytes of the text measured with
    // "TA" and "WO", at least one line.
    static engine::Size rowSizeAtIndex(int index);

    engine::Label* getLabel() const { return m_label; }

protected:
    MessagePrivateDetailItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the row.
    engine::Label* m_label = nullptr;
};
