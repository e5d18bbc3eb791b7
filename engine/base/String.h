#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

// A boxed text, as property lists and layout custom properties carry it. Numbers read with the
// C library's rules: leading digits count, anything else gives 0. Main thread only.
class String : public Ref {
public:
    static String* create(const std::string& text);
    virtual bool init(const std::string& text);

    const std::string& value() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.size(); }
    int toInt() const;
    float toFloat() const;
    double toDouble() const;
    // "true", "yes" and any non-zero number read as true.
    bool toBool() const;

protected:
    String() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    std::string m_text;
};

} // namespace engine
