#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
} // namespace engine

// A one-second countdown of the first online gift's time left on a label: it lowers the record's
// own value, so every reader sees the count. When the time is up it puts the ready mark on the
// host and shows the claim button, or the ready text on the label. It counts only while it is on
// the stage. Main thread only.
class DownTimeCounter : public engine::Node {
public:
    static constexpr const char* kReadyAnimation = "Animation/TiShi_Ani_02.ccbi";
    static constexpr int kReadyTag = 10001;
    static constexpr float kTickSeconds = 1.0f;
    // Each tick takes a second off; the gift is ready at a second or less.
    static constexpr long long kTickMs = 1000;

    // The three nodes are borrowed: the counter's owner keeps them. The button may be null.
    static DownTimeCounter* create(engine::Node* host, engine::Label* label, engine::ControlButton* button);
    bool init(engine::Node* host, engine::Label* label, engine::ControlButton* button);

    // Shows the time left and starts the count; ready at once with a second or less; nothing
    // without an online gift.
    void downTimeCounterBegin();
    void downTimeCounterEnd(float dt);
    // Ends the count, leaving the label as it is.
    void stopCounter();

protected:
    DownTimeCounter() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showReady();

    engine::Label* m_Label = nullptr;
    engine::ControlButton* m_Button = nullptr;
    engine::Node* m_Host = nullptr;
    std::string m_ReadyText;
};
