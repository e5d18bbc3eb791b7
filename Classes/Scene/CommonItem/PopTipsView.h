#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class BitmapLabel;
class Label;
class NineSliceSprite;
} // namespace engine

// The floating notices: the toast (a text in a box that rises in the lower middle of the screen
// and goes after a second) and the two combat-power floats of the reply-header tips, a simple one
// with the change and a counting one from the old value to the new. Each view removes itself at
// its end. One busy flag, shared by all views, keeps a second counting float out while one runs.
// Main thread only.
class PopTipsView : public engine::Node {
public:
    // 1: box and text, 2: value and difference in the bitmap font, 3: text only; null otherwise.
    static PopTipsView* create(int style);
    bool init(int style);

    // Sets the text; the box, when there is one, grows to the text plus margins.
    void setTextContent(const char* text);

    // The toast over the parent (the running scene when null); nothing for a null text.
    static void showPopMessage(engine::Node* parent, const char* text);
    // A failed request: the loading overlay goes and its text, if any, is toasted over the parent.
    static void showFailure(engine::Node* parent, const char* text);
    // A failed request's toast: its text, or the network time-out text when it brings none.
    static void showErrorMessage(engine::Node* parent, const char* text);
    // The simple float: the combat-power label, "+" for a change of 0 or more, the change.
    static void showPowerChange(engine::Node* parent, std::int64_t difference);
    // The counting float; ignored while another counting float runs.
    static void showPowerChange(engine::Node* parent, int before, int after);

    // End and timer call-backs.
    void showPopEnd();
    void textFlowEnd();
    void powerChange(float dt);

    // A counting float that goes before its end (its screen was replaced) gives the busy flag
    // back, or no counting float would ever show again.
    ~PopTipsView() override;

    // Reading, for the tip player and tests.
    static bool isBusy() { return s_busyView != nullptr; }
    engine::Label* getTextLabel() const { return m_TextLabel; }
    engine::NineSliceSprite* getBackground() const { return m_Background; }
    engine::BitmapLabel* getValueLabel() const { return m_ValueLabel; }
    engine::BitmapLabel* getDifferenceLabel() const { return m_DifferenceLabel; }
    double getShownValue() const { return m_PWValue; }

protected:
    PopTipsView() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    static engine::Node* parentOrRunningScene(engine::Node* parent);
    void showValue(long long value);

    // The counting float under way; null when none (the busy flag is clear).
    static const PopTipsView* s_busyView;

    engine::Label* m_TextLabel = nullptr;
    engine::NineSliceSprite* m_Background = nullptr;
    engine::BitmapLabel* m_ValueLabel = nullptr;
    engine::BitmapLabel* m_DifferenceLabel = nullptr;
    // The count runs in double: a float stops moving once its unit outgrows the step.
    double m_Step = 0.0;
    double m_PWValue = 0.0;
    double m_PWTargetValue = 0.0;
    std::string m_PowerText;
};
