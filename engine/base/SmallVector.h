#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace engine {

// A list of plain values that keeps its first N in place: the common entry with one or two values
// needs no block of its own, and a step reaches them without one more hop through memory.
// Emptying it keeps a block it grew, for the next values. Not copied or moved: it lives where
// it was made.
template <class T, std::size_t N>
class SmallVector {
    static_assert(std::is_trivially_copyable<T>::value, "values are moved as bytes");

public:
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() = default;
    ~SmallVector()
    {
        if (m_data != m_inline) delete[] m_data;
    }
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t index) { return m_data[index]; }
    const T& operator[](std::size_t index) const { return m_data[index]; }
    T& back() { return m_data[m_size - 1]; }
    iterator begin() { return m_data; }
    iterator end() { return m_data + m_size; }
    const_iterator begin() const { return m_data; }
    const_iterator end() const { return m_data + m_size; }

    void push_back(const T& value)
    {
        // The value may lie in the block that growing frees.
        const T copy = value;
        if (m_size == m_capacity) grow();
        m_data[m_size++] = copy;
    }
    // Drops [first, last), moving what follows down.
    void erase(iterator first, iterator last)
    {
        std::copy(last, end(), first);
        m_size -= static_cast<std::size_t>(last - first);
    }
    void clear() { m_size = 0; }

private:
    void grow()
    {
        T* grown = new T[m_capacity * 2];
        std::copy(begin(), end(), grown);
        if (m_data != m_inline) delete[] m_data;
        m_data = grown;
        m_capacity *= 2;
    }

    T m_inline[N];
    T* m_data = m_inline;
    std::size_t m_size = 0;
    std::size_t m_capacity = N;
};

} // namespace engine
