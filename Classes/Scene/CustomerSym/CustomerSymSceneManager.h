#pragma once

#include "engine/base/Ref.h"

class CustomerSymSubmit;

// The navigator of the customer-service screens: shows them as the game main scene's content
// and remembers the one shown so that reply results reach it only while it is on the stage.
// Created on first use and kept for the process. Main thread only.
class CustomerSymSceneManager : public engine::Ref {
public:
    static CustomerSymSceneManager* shareManager();

    // The submit screen; nothing, and no screen remembered, when the file gives none.
    void showCustomerSymSubmitScene();
    CustomerSymSubmit* getCustomerSymSubmit() const { return m_Submit; }
    // Called by a leaving submit screen: forgotten only while it is still the one remembered.
    void setCustomerSymSubmitNULL(const CustomerSymSubmit* leaving);

    // Empties the question box of the shown submit screen; nothing without one.
    void reSetCustomerSymSubmitInputBox();

private:
    CustomerSymSceneManager() = default;

    // Borrowed: the scene graph owns the screen, which forgets itself when it leaves.
    CustomerSymSubmit* m_Submit = nullptr;
};
