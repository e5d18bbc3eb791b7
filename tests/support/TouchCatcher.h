#pragma once

#include "engine/touch/TouchDelegate.h"

namespace testsupport {

// A swallowing handler beneath the ones under test: registered with the touch dispatcher at the
// priority given for as long as it lives, it claims every touch that reaches it and counts them.
// Hold it on the test's stack; main thread only.
class TouchCatcher : public engine::TouchDelegate {
public:
    explicit TouchCatcher(int priority);
    ~TouchCatcher() override;
    TouchCatcher(const TouchCatcher&) = delete;
    TouchCatcher& operator=(const TouchCatcher&) = delete;

    bool touchBegan(engine::Touch* touch) override;

    int caught() const { return m_caught; }

private:
    int m_caught = 0;
};

} // namespace testsupport
