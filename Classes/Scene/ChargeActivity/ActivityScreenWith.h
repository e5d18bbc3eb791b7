#pragma once

#include "Scene/ChargeActivity/ActivityScreen.h"

#include "engine/base/Retained.h"

#include <string>
#include <utility>

// An activity screen over its logic (made with the screen) and its kind of pending request: the
// replies go to the logic with the pending code, and the screen is made here, autoreleased. The
// activity's screen declares no constructor of its own. Main thread only.
template <class Screen, class Logic, class Pending>
class ActivityScreenWith : public ActivityScreen {
public:
    static Screen* create() { return engine::createAutoreleased<Screen>(); }
    bool init() override
    {
        if (!engine::Layer::init()) return false;
        m_Logic = Logic::create();
        return m_Logic.get() != nullptr;
    }

    Logic* getLogic() const { return m_Logic; }
    Pending getPending() const { return m_Pending; }

protected:
    ActivityScreenWith() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void handleReply(const ResponseHeader& header, std::string content) override
    {
        // The logic may replace this screen: it is kept alive through the call.
        engine::Retained<Logic> logic;
        logic = m_Logic.get();
        if (logic) logic->onExecuteSceneHttpReceiveData(this, m_Pending, header, std::move(content));
    }

    engine::Retained<Logic> m_Logic;
    // The first kind, the ranking, until a request is sent.
    Pending m_Pending{};
};
