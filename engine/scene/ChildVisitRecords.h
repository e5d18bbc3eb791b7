#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What the visit of a node with many children kept of each, in the children's order: whether the
// child can be left out without reading it (hidden, or a still leaf whose world box lies outside
// the window) and that box; and, for the shown part of the window of the last frame, the children
// that cannot. A frame under the same window visits only those, whatever the count of idle ones.
// Its node forgets them whenever a child or the list changes. Main thread only.
class ChildVisitRecords {
public:
    // How a child may be left out: never, when its box lies outside the window, or always.
    enum class Pass : std::uint8_t { Never, WhenOutside, Always };

    // Forgets every record; the next ones are written for `count` children.
    void restart(std::size_t count)
    {
        m_records.assign(count, Record{});
        m_behind = 0;
        m_visitedKnown = false;
    }
    std::size_t size() const { return m_records.size(); }
    void record(std::size_t index, Pass pass, const Rect& worldBox) { m_records[index] = Record{worldBox, pass}; }
    // The children with a negative z-order, visited before their parent draws.
    void setBehind(std::size_t count) { m_behind = count; }

    // The places of the children to visit under the shown part of the window, in order; the
    // first visitedBehind() of them come before the parent draws.
    const std::vector<std::size_t>& visitedIn(const Rect& shown)
    {
        if (m_visitedKnown && shown == m_shown) return m_visited;
        m_visited.clear();
        m_visitedBehind = 0;
        for (std::size_t index = 0; index < m_records.size(); ++index) {
            const Record& record = m_records[index];
            const bool leftOut = record.pass == Pass::Always
                                 || (record.pass == Pass::WhenOutside && Renderer::misses(record.worldBox, shown));
            if (leftOut) continue;
            m_visited.push_back(index);
            if (index < m_behind) ++m_visitedBehind;
        }
        m_shown = shown;
        m_visitedKnown = true;
        return m_visited;
    }
    std::size_t visitedBehind() const { return m_visitedBehind; }

private:
    struct Record {
        Rect worldBox;
        Pass pass = Pass::Never;
    };

    std::vector<Record> m_records;
    std::size_t m_behind = 0;
    std::vector<std::size_t> m_visited;
    std::size_t m_visitedBehind = 0;
    Rect m_shown;
    bool m_visitedKnown = false;
};

} // namespace engine
