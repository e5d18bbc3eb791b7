#include "engine/layout/LayoutBindings.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <cstdlib>

namespace engine {

std::string readableTypeName(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

LayoutBindingTable::LayoutBindingTable(std::string className) : m_className(std::move(className)) {}

LayoutBindingTable::LayoutBindingTable(const LayoutBindingTable& other) = default;

LayoutBindingTable::~LayoutBindingTable() = default;

LayoutBindingTable::Bind LayoutBindingTable::bindMember(Ref& target, const std::string& name, Node* node,
                                                        const std::string& file) const
{
    const Member* member = findMember(name);
    if (!member) return Bind::Unknown;
    if (member->assign(member->place, target, node)) return Bind::Bound;
    const std::string actual = node ? readableTypeName(typeid(*node)) : std::string("nothing");
    logTagged(LogPriority::Error, kGameLogTag, "assertion failed (%s): member \"%s\" is a %s, not a %s", file.c_str(),
              name.c_str(), actual.c_str(), readableTypeName(*member->kind).c_str());
    return Bind::WrongKind;
}

Node* LayoutBindingTable::memberNode(const Ref& target, const std::string& name) const
{
    const Member* member = findMember(name);
    return member ? member->read(member->place, target) : nullptr;
}

std::vector<std::string> LayoutBindingTable::memberNames() const
{
    std::vector<std::string> names;
    for (const Member& member : m_members) names.push_back(member.name);
    return names;
}

ObjectSelector LayoutBindingTable::menuHandler(const std::string& name) const
{
    const auto found = m_menuHandlers.find(name);
    return found == m_menuHandlers.end() ? nullptr : found->second;
}

ControlSelector LayoutBindingTable::controlHandler(const std::string& name) const
{
    const auto found = m_controlHandlers.find(name);
    return found == m_controlHandlers.end() ? nullptr : found->second;
}

void LayoutBindingTable::addMember(Member member)
{
    m_members.push_back(std::move(member));
}

void LayoutBindingTable::addMenuHandler(const char* name, ObjectSelector selector)
{
    m_menuHandlers[name] = selector;
}

void LayoutBindingTable::addControlHandler(const char* name, ControlSelector selector)
{
    m_controlHandlers[name] = selector;
}

const LayoutBindingTable::Member* LayoutBindingTable::findMember(const std::string& name) const
{
    for (const Member& member : m_members) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

} // namespace engine
