#pragma once

namespace engine {

// What a keypad handler implements (layers with the keypad switch on). Called by the keypad
// dispatcher on the main thread; a handler may remove its layer from inside.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;

    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

} // namespace engine
