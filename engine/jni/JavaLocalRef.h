#pragma once

#include <jni.h>

namespace engine {

// Owns one JNI local reference and deletes it when it goes, so no path forgets one.
// Used on the thread whose environment made the reference.
template <class T>
class JavaLocalRef {
public:
    JavaLocalRef() = default;
    JavaLocalRef(JNIEnv* env, T reference)
        : m_env(env)
        , m_reference(reference)
    {
    }
    ~JavaLocalRef() { reset(); }
    JavaLocalRef(JavaLocalRef&& other) noexcept
        : m_env(other.m_env)
        , m_reference(other.release())
    {
    }
    JavaLocalRef& operator=(JavaLocalRef&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_env = other.m_env;
            m_reference = other.release();
        }
        return *this;
    }
    JavaLocalRef(const JavaLocalRef&) = delete;
    JavaLocalRef& operator=(const JavaLocalRef&) = delete;

    T get() const { return m_reference; }
    explicit operator bool() const { return m_reference != nullptr; }
    // Gives the reference up without deleting it (to return it to Java).
    T release()
    {
        T reference = m_reference;
        m_reference = nullptr;
        return reference;
    }
    void reset()
    {
        if (m_env && m_reference) m_env->DeleteLocalRef(m_reference);
        m_reference = nullptr;
    }

private:
    JNIEnv* m_env = nullptr;
    T m_reference = nullptr;
};

} // namespace engine
