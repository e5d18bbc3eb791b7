#pragma once

#include <string>
#include <utility>

namespace engine {

class Ref;

// One handler a layout file names on a node: the name to resolve, the target it resolves on
// (already chosen by the reader) and, for controls, the events as the file spells them
// ("touchUpInside|touchDown"). Value type.
class LayoutHandler {
public:
    LayoutHandler(std::string name, Ref* target, std::string events)
        : m_name(std::move(name)), m_target(target), m_events(std::move(events))
    {
    }

    const std::string& getName() const { return m_name; }
    Ref* getTarget() const { return m_target; }
    const std::string& getEvents() const { return m_events; }

private:
    std::string m_name;
    Ref* m_target;
    std::string m_events;
};

} // namespace engine
