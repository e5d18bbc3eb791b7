#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A boxed bool. Main thread only.
class Bool : public Ref {
public:
    static Bool* create(bool value) { return createAutoreleased<Bool>(value); }
    bool init(bool value)
    {
        m_value = value;
        return true;
    }
    bool value() const { return m_value; }

protected:
    Bool() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    bool m_value = false;
};

} // namespace engine
