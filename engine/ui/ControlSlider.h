#pragma once

#include <string>

#include "engine/ui/Control.h"

namespace engine {

class Sprite;

// A horizontal slider: a track, a progress bar cut to the value and a thumb at the value.
// Setting the value clamps it into [minimum, maximum] and fires value-changed at once on every
// call, even when unchanged. When the maximum is not above the minimum the value stays at the
// minimum and touches change nothing. A touch on the track moves the thumb there and drags it.
// Main thread only.
class ControlSlider : public Control {
public:
    // Null when any image is missing.
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    bool init(Sprite* track, Sprite* progress, Sprite* thumb);
    ~ControlSlider() override;

    // Values
    void setValue(float value);
    float getValue() const { return m_value; }
    void setMinimumValue(float minimum);
    float getMinimumValue() const { return m_minimum; }
    void setMaximumValue(float maximum);
    float getMaximumValue() const { return m_maximum; }

    Sprite* getBackgroundSprite() const { return m_track; }
    Sprite* getProgressSprite() const { return m_progress; }
    Sprite* getThumbSprite() const { return m_thumb; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;

protected:
    ControlSlider() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool hasRange() const { return m_maximum > m_minimum; }
    // The value kept for `value` in the current range; an empty range holds only the minimum.
    float clamped(float value) const;
    float valueForTouch(Touch* touch) const;
    // Places the thumb and cuts the progress bar to the value.
    void layoutToValue();

    Sprite* m_track = nullptr;
    Sprite* m_progress = nullptr;
    Sprite* m_thumb = nullptr;
    float m_progressWidth = 0.0f;
    float m_value = 0.0f;
    float m_minimum = 0.0f;
    float m_maximum = 1.0f;
};

} // namespace engine
