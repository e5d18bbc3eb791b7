#pragma once

#include "engine/base/Ref.h"

namespace engine {

// A boxed int. Main thread only.
class Integer : public Ref {
public:
    static Integer* create(int value) { return createAutoreleased<Integer>(value); }
    bool init(int value)
    {
        m_value = value;
        return true;
    }
    int value() const { return m_value; }

protected:
    Integer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    int m_value = 0;
};

} // namespace engine
