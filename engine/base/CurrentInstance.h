#pragma once

namespace engine {

// Which instance of a replaceable service is in use: the one installed (borrowed, never owned),
// else the built-in one. Clock and RandomSource keep theirs here so tests can install their own.
// Main thread only.
template <class T>
class CurrentInstance {
public:
    static T& get(T& builtIn) { return s_installed ? *s_installed : builtIn; }

    // Installs `instance` (null restores the built-in one) and returns the previous one.
    static T* install(T* instance)
    {
        T* previous = s_installed;
        s_installed = instance;
        return previous;
    }

    // For an instance that goes: if it is the installed one, the built-in one takes over.
    static void forget(const T* instance)
    {
        if (s_installed == instance) s_installed = nullptr;
    }

private:
    inline static T* s_installed = nullptr;
};

} // namespace engine
