#pragma once

namespace engine {

template <class Target, class Entry, class HomeOf>
class TargetIndex;

// A target's own link to its entry in an index (the scheduler's, the action manager's): the
// index finds, pauses and drops the entry without a look-up. Whichever of the two goes first
// unlinks the other, so neither points at freed memory. Main thread only.
class IndexHome {
public:
    IndexHome() = default;
    ~IndexHome()
    {
        if (m_link) m_link->home = nullptr;
    }
    IndexHome(const IndexHome&) = delete;
    IndexHome& operator=(const IndexHome&) = delete;

private:
    template <class Target, class Entry, class HomeOf>
    friend class TargetIndex;

    // The index's side of the link.
    struct Link {
        IndexHome* home = nullptr;
        const void* index = nullptr;
    };

    Link* m_link = nullptr;
};

} // namespace engine
