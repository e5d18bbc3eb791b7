#pragma once

#include "engine/base/Retained.h"
#include "engine/base/Selectors.h"
#include "engine/ui/Control.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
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

    // Out of line, with the maps' code: a class's table is made in its own unit, and every
    // screen's unit would compile them again.
    LayoutBindingTable(const LayoutBindingTable& other);
    ~LayoutBindingTable();
    LayoutBindingTable& operator=(const LayoutBindingTable&) = delete;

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
    // Where a member lies in its class (pointers to members, an index), kept as bytes: each kind
    // of member has a pair of plain functions that read it back, not a type-erased callable per
    // member.
    static constexpr std::size_t kPlaceBytes = 32;
    using Place = std::array<unsigned char, kPlaceBytes>;
    struct Member {
        std::string name;
        const std::type_info* kind;
        Place place;
        // Stores the node when it is of the member's kind, else empties the member; true when it was.
        bool (*assign)(const Place& place, Ref& target, Node* node);
        Node* (*read)(const Place& place, const Ref& target);
    };

    explicit LayoutBindingTable(std::string className);
    void addMember(Member member);
    void addMenuHandler(const char* name, ObjectSelector selector);
    void addControlHandler(const char* name, ControlSelector selector);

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
        return add<M>(name, Slot<M>{slot});
    }
    // One element of an array member, for files that number a row of like widgets
    // (m_Slot0, m_Slot1, ...): element `index` of `slots` binds under `name`.
    template <class M, std::size_t N>
    LayoutBindings& member(const std::string& name, std::array<Retained<M>, N> T::*slots, std::size_t index)
    {
        return add<M>(name, ArraySlot<M, N>{slots, index});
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
        return add<M>(name, PartSlot<Holder, P, M>{part, slot});
    }
    // One element of an array member of a part, and a whole numbered row of it.
    template <class Holder, class P, class M, std::size_t N>
    LayoutBindings& member(const std::string& name, Holder T::*part, std::array<Retained<M>, N> P::*slots,
                           std::size_t index)
    {
        return add<M>(name, PartArraySlot<Holder, P, M, N>{part, slots, index});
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
    // The kinds of member place; each finds the member in an owner, or null where a part is missing.
    template <class M>
    struct Slot {
        Retained<M> T::*slot;
        Retained<M>* in(T& owner) const { return &(owner.*slot); }
    };
    template <class M, std::size_t N>
    struct ArraySlot {
        std::array<Retained<M>, N> T::*slots;
        std::size_t index;
        Retained<M>* in(T& owner) const { return &(owner.*slots).at(index); }
    };
    template <class Holder, class P, class M>
    struct PartSlot {
        Holder T::*part;
        Retained<M> P::*slot;
        Retained<M>* in(T& owner) const
        {
            P* held = (owner.*part).get();
            return held ? &(held->*slot) : nullptr;
        }
    };
    template <class Holder, class P, class M, std::size_t N>
    struct PartArraySlot {
        Holder T::*part;
        std::array<Retained<M>, N> P::*slots;
        std::size_t index;
        Retained<M>* in(T& owner) const
        {
            P* held = (owner.*part).get();
            return held ? &(held->*slots).at(index) : nullptr;
        }
    };

    template <class SlotKind>
    static SlotKind slotOf(const Place& place)
    {
        SlotKind slot;
        std::memcpy(static_cast<void*>(&slot), place.data(), sizeof(SlotKind));
        return slot;
    }
    template <class M, class SlotKind>
    static bool assignTo(const Place& place, Ref& target, Node* node)
    {
        M* typed = dynamic_cast<M*>(node);
        T* owner = dynamic_cast<T*>(&target);
        Retained<M>* member = owner ? slotOf<SlotKind>(place).in(*owner) : nullptr;
        if (member) *member = typed;
        return typed != nullptr;
    }
    template <class M, class SlotKind>
    static Node* readFrom(const Place& place, const Ref& target)
    {
        // The owner is only read; the places hand out the member for writing too.
        T* owner = const_cast<T*>(dynamic_cast<const T*>(&target));
        Retained<M>* member = owner ? slotOf<SlotKind>(place).in(*owner) : nullptr;
        return member ? member->get() : nullptr;
    }
    template <class M, class SlotKind>
    LayoutBindings& add(const std::string& name, const SlotKind& slot)
    {
        static_assert(sizeof(SlotKind) <= kPlaceBytes && std::is_trivially_copyable<SlotKind>::value,
                      "a member's place fits the table's bytes");
        Member entry{name, &typeid(M), Place{}, &assignTo<M, SlotKind>, &readFrom<M, SlotKind>};
        std::memcpy(entry.place.data(), static_cast<const void*>(&slot), sizeof(SlotKind));
        addMember(std::move(entry));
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
