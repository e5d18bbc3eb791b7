#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// The readable name of a type ("engine::Label"), for the lines of the layout reader.
std::string readableTypeName(const std::type_info& type);

// The members and handlers that the layout files of one class name, each listed once: what the
// reader binds by name and reports on (a name the class does not list, a member a file never
// binds). Built once per class through LayoutBindings<T>; read by the reader and by tests that
// look a widget up by its layout name. Main thread only.
class LayoutBindingTable {
public:
    enum class Bind { Bound, WrongKind, Unknown };

    const std::string& className() const { return m_className; }

    // Members. A node of another kind than the member's leaves the member empty and writes an
    // assertion line naming the file, the member and both kinds.
    Bind bindMember(Ref& target, const std::string& name, Node* node, const std::string& file) const;
    // What the member holds; null when it is empty or not listed.
    Node* memberNode(const Ref& target, const std::string& name) const;
    std::vector<std::string> memberNames() const;

    // Handlers; null when the class lists none of that name.
    ObjectSelector menuHandler(const std::string& name) const;
    ControlSelector controlHandler(const std::string& name) const;

protected:
    struct Member {
        std::string name;
        const std::type_info* kind;
        // Stores the node when it is of the member's kind, else empties the member; true when it was.
        std::function<bool(Ref& target, Node* node)> assign;
        std::function<Node*(const Ref& target)> read;
    };

    explicit LayoutBindingTable(std::string className) : m_className(std::move(className)) {}
    void addMember(Member member);
    void addMenuHandler(const char* name, ObjectSelector selector) { m_menuHandlers[name] = selector; }
    void addControlHandler(const char* name, ControlSelector selector) { m_controlHandlers[name] = selector; }

private:
    const Member* findMember(const std::string& name) const;

    std::string m_className;
    std::vector<Member> m_members;
    std::unordered_map<std::string, ObjectSelector> m_menuHandlers;
    std::unordered_map<std::string, ControlSelector> m_controlHandlers;
};

// The table of class T, written as a list in the class's own layoutBindings():
//     static const auto table = engine::LayoutBindings<YesNoBox>()
//                                   .member("m_Question", &YesNoBox::m_Question)
//                                   .control("onConfirmPressed", &YesNoBox::onConfirmPressed);
//     return table;
// Members are Retained<> data members of T, so they are released when T goes.
template <class T>
class LayoutBindings : public LayoutBindingTable {
public:
    LayoutBindings() : LayoutBindingTable(readableTypeName(typeid(T))) {}

    template <class M>
    LayoutBindings& member(const char* name, Retained<M> T::*slot)
    {
        addMember(Member{name, &typeid(M),
                         [slot](Ref& target, Node* node) {
                             M* typed = dynamic_cast<M*>(node);
                             if (T* owner = dynamic_cast<T*>(&target)) owner->*slot = typed;
                             return typed != nullptr;
                         },
                         [slot](const Ref& target) -> Node* {
                             const T* owner = dynamic_cast<const T*>(&target);
                             return owner ? (owner->*slot).get() : nullptr;
                         }});
        return *this;
    }
    // One element of an array member, for files that number a row of like widgets
    // (m_Slot0, m_Slot1, ...): element `index` of `slots` binds under `name`.
    template <class M, std::size_t N>
    LayoutBindings& member(const std::string& name, std::array<Retained<M>, N> T::*slots, std::size_t index)
    {
        addMember(Member{name, &typeid(M),
                         [slots, index](Ref& target, Node* node) {
                             M* typed = dynamic_cast<M*>(node);
                             if (T* owner = dynamic_cast<T*>(&target)) (owner->*slots).at(index) = typed;
                             return typed != nullptr;
                         },
                         [slots, index](const Ref& target) -> Node* {
                             const T* owner = dynamic_cast<const T*>(&target);
                             return owner ? (owner->*slots).at(index).get() : nullptr;
                         }});
        return *this;
    }
    // A numbered row of like widgets, element i bound under `prefix` and the number first + i.
    template <class M, std::size_t N>
    LayoutBindings& row(const std::string& prefix, std::array<Retained<M>, N> T::*slots, std::size_t first = 0)
    {
        for (std::size_t i = 0; i < N; ++i) member(prefix + std::to_string(first + i), slots, i);
        return *this;
    }
    // A member of a part the class owns and holds through `part` (a Retained<> or unique_ptr<>
    // data member), bound under the class's name for it.
    template <class Holder, class P, class M>
    LayoutBindings& member(const char* name, Holder T::*part, Retained<M> P::*slot)
    {
        return partMember<M>(name, part, [slot](P& held) -> Retained<M>& { return held.*slot; });
    }
    // One element of an array member of a part, and a whole numbered row of it.
    template <class Holder, class P, class M, std::size_t N>
    LayoutBindings& member(const std::string& name, Holder T::*part, std::array<Retained<M>, N> P::*slots,
                           std::size_t index)
    {
        return partMember<M>(name, part, [slots, index](P& held) -> Retained<M>& { return (held.*slots).at(index); });
    }
    template <class Holder, class P, class M, std::size_t N>
    LayoutBindings& row(const std::string& prefix, Holder T::*part, std::array<Retained<M>, N> P::*slots,
                        std::size_t first = 0)
    {
        for (std::size_t i = 0; i < N; ++i) member(prefix + std::to_string(first + i), part, slots, i);
        return *this;
    }
    // A menu item's handler takes the sender.
    LayoutBindings& menu(const char* name, void (T::*method)(Ref*))
    {
        addMenuHandler(name, objectSelector(method));
        return *this;
    }
    // A control's handler takes the sender and the event that fired.
    LayoutBindings& control(const char* name, void (T::*method)(Ref*, unsigned int))
    {
        addControlHandler(name, controlSelector(method));
        return *this;
    }

private:
    // `slotOf` finds the member's place in the part, which may be missing.
    template <class M, class Holder, class SlotOf>
    LayoutBindings& partMember(const std::string& name, Holder T::*part, SlotOf slotOf)
    {
        addMember(Member{name, &typeid(M),
                         [part, slotOf](Ref& target, Node* node) {
                             M* typed = dynamic_cast<M*>(node);
                             T* owner = dynamic_cast<T*>(&target);
                             if (owner && (owner->*part).get()) slotOf(*(owner->*part).get()) = typed;
                             return typed != nullptr;
                         },
                         [part, slotOf](const Ref& target) -> Node* {
                             const T* owner = dynamic_cast<const T*>(&target);
                             auto* held = owner ? (owner->*part).get() : nullptr;
                             return held ? slotOf(*held).get() : nullptr;
                         }});
        return *this;
    }
};

// Implemented by every class of the game that a layout file binds (screens, pop-ups, rows, and
// the owners of a read): the reader binds the members and handlers that target it through its
// table alone.
class LayoutBound {
public:
    virtual ~LayoutBound() = default;

    virtual const LayoutBindingTable& layoutBindings() const = 0;
};

} // namespace engine
