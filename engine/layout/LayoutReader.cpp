/*
 * Parses a layout's XML, builds its node tree in one recursive walk, and only then hands members,
 * custom properties and handlers to their targets. A Read object carries the state of one call:
 * the walk records nodes and tracks in it, and the later binding and loaded passes work from those
 * records. Timelines are read before nodes, because a node's tracks look them up by name.
 * Structural faults abandon the read before binding, while a bad property value or a declined
 * binding is logged and the read goes on. The picture cache and the current file name live on the
 * reader, where loaders reach them during the walk.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutAttributes.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutHandler.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/layout/LayoutTrack.h"
#include "engine/layout/LayoutValue.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/SpriteFrameCache.h"

#include <pugixml.hpp>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

const char* const kTag = "Layout";
const char* const kExtension = ".layout";
// Deeper trees are taken for a damaged file rather than walked.
constexpr int kMaxDepth = 64;

// Structural faults and unknown names are errors; what a target declines is a warning.
void reportList(LogPriority priority, const std::string& file, const char* format, va_list arguments)
    __attribute__((format(printf, 3, 0)));

// Shared end of the variadic reporting functions, which can pass their arguments on only as a
// va_list. The message is cut to 511 characters by the fixed buffer; the file name is added
// afterwards and does not count towards that.
void reportList(LogPriority priority, const std::string& file, const char* format, va_list arguments)
{
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    logTagged(priority, kTag, "%s: %s", file.c_str(), line);
}

void report(LogPriority priority, const std::string& file, const char* format, ...) __attribute__((format(printf, 3, 4)));

void report(LogPriority priority, const std::string& file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    reportList(priority, file, format, arguments);
    va_end(arguments);
}

// The attributes of one <node>, for the loaders that make their node from some of them.
class ElementAttributes : public LayoutAttributes {
public:
    explicit ElementAttributes(const pugi::xml_node& element) : m_element(element) {}
    // An absent attribute gives null and an empty one gives "", so a loader can tell the two
    // apart. The text belongs to the parsed document and is valid only while that document lives.
    const char* find(const char* name) const override
    {
        const pugi::xml_attribute attribute = m_element.attribute(name);
        return attribute ? attribute.value() : nullptr;
    }

private:
    pugi::xml_node m_element;
};

// pugixml gives an empty name for a null handle or a text node, so these simply match no element
// name.
bool isNamed(const pugi::xml_node& element, const char* name)
{
    return std::strcmp(element.name(), name) == 0;
}

} // namespace

// The state of one read: the tree as it is built, then its binding.
struct LayoutReader::Read {
    // Ties a node to the loader that made it and to its XML element, because binding runs after
    // the walk and needs all three again.
    struct Built {
        Node* node;
        NodeLoader* loader;
        pugi::xml_node element;
    };

    // Keeps a reference to the reader's file name rather than a copy, so the reader must outlive
    // the Read.
    Read(LayoutReader& reader, Ref* owner) : reader(reader), file(reader.m_fileName), owner(owner) {}

    bool readDocument(const pugi::xml_document& document);
    bool readTimelines(const pugi::xml_node& layout);
    Node* buildNode(const pugi::xml_node& element, int depth);
    bool readTrack(const pugi::xml_node& animate, Node& node);
    bool readKey(const pugi::xml_node& key, LayoutTrack::Property property, float duration, LayoutKeyframe& out);
    void setProperties(const Built& built);
    void bind();
    Ref* targetOf(const pugi::xml_node& element, const char* what, const char* name);
    void assignMember(const Built& built);
    void assignCustomProperty(const Built& built, const pugi::xml_node& property);
    void attachHandler(const Built& built, const pugi::xml_node& handler);
    void reportNeverBound(Ref* target);
    void notifyLoaded();

    bool fault(const char* format, ...) __attribute__((format(printf, 2, 3)));

    LayoutReader& reader;
    const std::string& file;
    Ref* owner;
    // Borrowed, and must be set before readDocument, since readTimelines dereferences it without a
    // check.
    LayoutAnimationManager* animations = nullptr;
    // Used for name, id and duration only: the copies are stored before the next ids are resolved,
    // so nextId here stays -1.
    std::unordered_map<std::string, LayoutSequence> sequencesByName;
    // Parents come before their children, so the front entry is the root; targetOf and the final
    // listener call rely on that.
    std::vector<Built> built;
    // Indexes into built with children before their parents, the order in which nodes count as
    // loaded.
    std::vector<std::size_t> loadedOrder;
    // Collected during the walk and given to the animation manager only once the whole tree has
    // been read.
    std::vector<LayoutTrack> tracks;
    // The member names the file gave each bound target, for the members it never gives.
    std::unordered_map<Ref*, std::unordered_set<std::string>> namedMembers;
};

// Returns false in every case so that a caller can log and fail in one statement. Where the result
// is dropped, the fault is logged as an error but the read continues.
bool LayoutReader::Read::fault(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    reportList(LogPriority::Error, file, format, arguments);
    va_end(arguments);
    return false;
}

// Checks all top-level elements before loading anything, so an unknown element or a second root is
// refused before any sheet is added. Sheets and timelines then come before the nodes, since
// keyframes look up both sprite frames and timelines. An empty document yields a null element,
// whose name is not "layout", and fails at the first test.
bool LayoutReader::Read::readDocument(const pugi::xml_document& document)
{
    const pugi::xml_node layout = document.document_element();
    if (!isNamed(layout, "layout")) return fault("the top element is not <layout>");
    pugi::xml_node rootElement;
    for (const pugi::xml_node& child : layout.children()) {
        // Text between the elements is no fault; only real elements are judged by name.
        if (child.type() != pugi::node_element) continue;
        if (isNamed(child, "node")) {
            if (rootElement) return fault("more than one root <node>");
            rootElement = child;
        } else if (!isNamed(child, "timeline") && !isNamed(child, "sheet")) {
            return fault("unknown element <%s>", child.name());
        }
    }
    if (!rootElement) return fault("no root <node>");
    for (const pugi::xml_node& sheet : layout.children("sheet")) {
        const char* sheetFile = sheet.attribute("file").value();
        if (!*sheetFile) return fault("a <sheet> names no file");
        // A sheet that cannot be loaded is logged but does not stop the read; the result of fault
        // is dropped on purpose here, unlike the missing file name above.
        if (!SpriteFrameCache::instance().addSpriteFramesWithFile(sheetFile)) fault("sprite sheet \"%s\" cannot be loaded", sheetFile);
    }
    if (!readTimelines(layout)) return false;
    return buildNode(rootElement, 0) != nullptr;
}

// Works in two passes because a timeline may name a later one, or itself, as its next. The manager
// receives the sequences only after every one has been checked, so a fault adds none of them.
bool LayoutReader::Read::readTimelines(const pugi::xml_node& layout)
{
    static const std::unordered_set<std::string> kKnown = {"name", "id", "duration", "autoplay", "next"};
    std::vector<LayoutSequence> sequences;
    std::vector<std::string> nextNames;
    std::unordered_set<int> ids;
    int autoPlayId = -1;
    for (const pugi::xml_node& element : layout.children("timeline")) {
        LayoutSequence sequence;
        sequence.name = element.attribute("name").value();
        const char* name = sequence.name.c_str();
        if (sequence.name.empty()) return fault("a <timeline> has no name");
        if (sequencesByName.count(sequence.name)) return fault("timeline \"%s\" is defined twice", name);
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            if (!kKnown.count(attribute.name())) return fault("timeline \"%s\" has unknown attribute \"%s\"", name, attribute.name());
        }
        // Without an id attribute a timeline takes its position in the file, counting from 0. This
        // can clash with a given id: if the first timeline has id 1 and the second has none, the
        // second also gets 1 and the read fails below.
        sequence.id = static_cast<int>(sequences.size());
        if (element.attribute("id") && (!LayoutValue(element.attribute("id").value()).toInt(sequence.id) || sequence.id < 0)) {
            return fault("timeline \"%s\" has a bad id", name);
        }
        // Tracks and next links refer to timelines by id, so two timelines may not share one.
        if (!ids.insert(sequence.id).second) return fault("timeline \"%s\" repeats id %d", name, sequence.id);
        if (!LayoutValue(element.attribute("duration").value()).toFloat(sequence.duration) || sequence.duration < 0.0f) {
            return fault("timeline \"%s\" has no valid duration", name);
        }
        bool autoPlay = false;
        if (element.attribute("autoplay") && !LayoutValue(element.attribute("autoplay").value()).toBool(autoPlay)) {
            return fault("timeline \"%s\" has a bad autoplay flag", name);
        }
        // Ids are never negative, so -1 can stand for "none found yet" here and for "no autoplay"
        // in the manager.
        if (autoPlay) {
            if (autoPlayId >= 0) return fault("more than one timeline plays on its own");
            autoPlayId = sequence.id;
        }
        sequencesByName[sequence.name] = sequence;
        sequences.push_back(sequence);
        nextNames.push_back(element.attribute("next").value());
    }
    // The three vectors' worth of data line up by index: nextNames holds one entry per sequence,
    // empty when there is no next. With "intro" as id 0 naming "idle" as id 1, intro gets nextId
    // 1; if idle names itself, it also gets 1 and loops.
    for (std::size_t index = 0; index < sequences.size(); ++index) {
        if (nextNames[index].empty()) continue;
        const auto next = sequencesByName.find(nextNames[index]);
        if (next == sequencesByName.end()) {
            return fault("timeline \"%s\" names an unknown next timeline \"%s\"", sequences[index].name.c_str(),
                         nextNames[index].c_str());
        }
        sequences[index].nextId = next->second.id;
    }
    for (const LayoutSequence& sequence : sequences) animations->addSequence(sequence);
    animations->setAutoPlaySequenceId(autoPlayId);
    return true;
}

// Creates the node, sets its properties, then builds and adds its children. Null at any level
// passes up through the callers, so one structural fault deep down fails the whole read.
Node* LayoutReader::Read::buildNode(const pugi::xml_node& element, int depth)
{
    // The root has depth 0, so depth 64 is still built and depth 65 is refused.
    if (depth > kMaxDepth) {
        fault("the node tree is deeper than %d", kMaxDepth);
        return nullptr;
    }
    const std::string kind = element.attribute("kind").value();
    const std::string className = element.attribute("class").value();
    // The class is tried first and the kind is the fallback, so a layout naming an unregistered
    // class still loads as a plain node of its kind, with a warning. The read fails only when
    // neither has a loader.
    NodeLoader* loader = className.empty() ? nullptr : reader.m_library->getNodeLoader(className);
    if (!loader) {
        loader = reader.m_library->getNodeLoader(kind);
        if (!loader) {
            fault("unknown node kind \"%s\"", kind.c_str());
            return nullptr;
        }
        if (!className.empty()) {
            report(LogPriority::Warn, file, "class \"%s\" is not registered; built as a %s", className.c_str(), kind.c_str());
        }
    }
    // The attribute wrapper is a temporary that lives only for this call, so a loader must not
    // keep a reference to it.
    Node* node = loader->createNode(ElementAttributes(element), reader);
    if (!node) {
        fault("the loader of \"%s\" made no node", className.empty() ? kind.c_str() : className.c_str());
        return nullptr;
    }
    // An index rather than a reference is kept, because building the children appends to the same
    // vector and may move its elements.
    const std::size_t index = built.size();
    built.push_back(Built{node, loader, element});
    // Runs before the children are built, so a node has its own properties by the time children
    // are added to it.
    setProperties(built[index]);
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (isNamed(child, "node")) {
            Node* childNode = buildNode(child, depth + 1);
            if (!childNode) return nullptr;
            node->addChild(childNode);
        } else if (isNamed(child, "animate")) {
            // Properties and handlers are accepted here but left for bind; tracks are read now,
            // while a fault can still fail the read.
            if (!readTrack(child, *node)) return nullptr;
        } else if (!isNamed(child, "property") && !isNamed(child, "handler")) {
            fault("unknown element <%s> in a %s", child.name(), kind.c_str());
            return nullptr;
        }
    }
    // Recorded after the children. For a root with two leaf children, built holds root, first,
    // second, while loadedOrder holds 1, 2, 0.
    loadedOrder.push_back(index);
    return node;
}

// Offers the attributes to the loader in file order. An unknown name or a bad value is logged as
// an error, but the node keeps its place and the read goes on.
void LayoutReader::Read::setProperties(const Built& entry)
{
    // These attributes steer the reader itself: the first two choose the loader, the others serve
    // assignMember. A new attribute handled by the reader belongs here too, or the loader will be
    // offered it as a property.
    static const std::unordered_set<std::string> kReserved = {"kind", "class", "member", "target"};
    for (const pugi::xml_attribute& attribute : entry.element.attributes()) {
        if (kReserved.count(attribute.name())) continue;
        switch (entry.loader->setProperty(*entry.node, attribute.name(), LayoutValue(attribute.value()), reader)) {
        case NodeLoader::PropertyResult::Set: break;
        case NodeLoader::PropertyResult::Unknown:
            fault("a %s has no property \"%s\"", entry.element.attribute("kind").value(), attribute.name());
            break;
        case NodeLoader::PropertyResult::BadValue:
            fault("property \"%s\" of a %s cannot take \"%s\"", attribute.name(), entry.element.attribute("kind").value(),
                  attribute.value());
            break;
        }
    }
}

// Checks that the timeline exists, that the property is known and that it suits this node before
// reading the keys. The track is only stored here, holding the timeline's id and a plain pointer
// to the node.
bool LayoutReader::Read::readTrack(const pugi::xml_node& animate, Node& node)
{
    const char* timeline = animate.attribute("timeline").value();
    const auto sequence = sequencesByName.find(timeline);
    if (sequence == sequencesByName.end()) return fault("<animate> names an unknown timeline \"%s\"", timeline);
    LayoutTrack::Property property;
    const char* propertyName = animate.attribute("property").value();
    if (!LayoutTrack::propertyNamed(propertyName, property)) return fault("<animate> of unknown property \"%s\"", propertyName);
    if (!LayoutTrack::appliesTo(property, node)) {
        return fault("a %s cannot animate \"%s\"", animate.parent().attribute("kind").value(), propertyName);
    }
    std::vector<LayoutKeyframe> keys;
    for (const pugi::xml_node& key : animate.children()) {
        if (key.type() != pugi::node_element) continue;
        if (!isNamed(key, "key")) return fault("unknown element <%s> in an <animate>", key.name());
        LayoutKeyframe keyframe;
        if (!readKey(key, property, sequence->second.duration, keyframe)) {
            return fault("timeline \"%s\": a bad key of \"%s\"", timeline, propertyName);
        }
        // Equal times are allowed: keys at 0.5, 0.5 and 1.0 pass, while 0.5 followed by 0.4 fails.
        if (!keys.empty() && keyframe.time < keys.back().time) {
            return fault("timeline \"%s\": keys of \"%s\" go back in time", timeline, propertyName);
        }
        keys.push_back(keyframe);
    }
    if (keys.empty()) return fault("timeline \"%s\": \"%s\" has no keys", timeline, propertyName);
    tracks.emplace_back(&node, property, sequence->second.id, std::move(keys));
    return true;
}

// Converts the key's text according to the property and fills the leading slots of out.values, or
// frameName for a frame. Most failures return false silently, because readTrack then logs the
// timeline and the property.
bool LayoutReader::Read::readKey(const pugi::xml_node& key, LayoutTrack::Property property, float duration,
                                 LayoutKeyframe& out)
{
    // Both ends count: in a timeline of 2 seconds, keys at 0 and at 2 are accepted.
    if (!LayoutValue(key.attribute("time").value()).toFloat(out.time) || out.time < 0.0f || out.time > duration) return false;
    const LayoutValue value(key.attribute("value").value());
    switch (property) {
    case LayoutTrack::Property::Position:
    case LayoutTrack::Property::Scale: {
        Point pair;
        // Scale and position fill the same two slots but parse their text by different LayoutValue
        // rules.
        if (!(property == LayoutTrack::Property::Scale ? value.toScale(pair) : value.toPoint(pair))) return false;
        out.values[0] = pair.x;
        out.values[1] = pair.y;
        return true;
    }
    case LayoutTrack::Property::Rotation: return value.toFloat(out.values[0]);
    case LayoutTrack::Property::Opacity: {
        std::uint8_t opacity = 0;
        if (!value.toByte(opacity)) return false;
        // Stored as the byte's own number, so 128 stays 128 and is not turned into a fraction. The
        // color channels below are stored the same way.
        out.values[0] = opacity;
        return true;
    }
    case LayoutTrack::Property::Color: {
        Color3B color;
        if (!value.toColor(color)) return false;
        out.values[0] = color.r;
        out.values[1] = color.g;
        out.values[2] = color.b;
        return true;
    }
    case LayoutTrack::Property::Visible: {
        bool visible = false;
        if (!value.toBool(visible)) return false;
        out.values[0] = visible ? 1.0f : 0.0f;
        return true;
    }
    case LayoutTrack::Property::Frame:
        out.frameName = value.text();
        if (out.frameName.empty()) return false;
        // An empty frame name fails the key, but a name found in no loaded sheet is only logged
        // and the key is kept.
        if (!SpriteFrameCache::instance().spriteFrameByName(out.frameName)) {
            fault("sprite frame \"%s\" is in no loaded sheet", out.frameName.c_str());
        }
        return true;
    }
    return false;
}

// Walks the nodes in the order they were built, parents first, and within a node assigns its
// member before its properties and handlers. Must run after a successful readDocument, as it takes
// the front of built for the root.
void LayoutReader::Read::bind()
{
    for (const Built& entry : built) {
        if (entry.element.attribute("member")) assignMember(entry);
        for (const pugi::xml_node& child : entry.element.children()) {
            if (isNamed(child, "property")) assignCustomProperty(entry, child);
            if (isNamed(child, "handler")) attachHandler(entry, child);
        }
    }
    // Comes after the loop, when every name the file gives has been recorded. The owner is skipped
    // when it is the root, so that its members are not reported twice; a null owner fails the cast
    // inside and is ignored.
    reportNeverBound(built.front().node);
    if (owner != built.front().node) reportNeverBound(owner);
}

// Applies only to targets with a binding table; other targets have no list of expected members to
// compare against.
void LayoutReader::Read::reportNeverBound(Ref* target)
{
    auto* bound = dynamic_cast<LayoutBound*>(target);
    if (!bound) return;
    const LayoutBindingTable& table = bound->layoutBindings();
    // A target the file never named gets an empty set here, so all of its table's members are
    // reported.
    const std::unordered_set<std::string>& named = namedMembers[target];
    for (const std::string& name : table.memberNames()) {
        if (!named.count(name)) {
            report(LogPriority::Warn, file, "member \"%s\" of %s is never bound", name.c_str(), table.className().c_str());
        }
    }
}

// A missing or empty target attribute means the root. Null tells the caller to skip the binding,
// and the reason has already been logged: a warning for an absent owner, an error for an unknown
// word.
Ref* LayoutReader::Read::targetOf(const pugi::xml_node& element, const char* what, const char* name)
{
    const std::string target = element.attribute("target").value();
    if (target.empty() || target == "root") return built.front().node;
    if (target == "owner") {
        if (!owner) report(LogPriority::Warn, file, "%s \"%s\" binds to the owner, but the read has none", what, name);
        return owner;
    }
    fault("%s \"%s\" has an unknown target \"%s\"", what, name, target.c_str());
    return nullptr;
}

void LayoutReader::Read::assignMember(const Built& entry)
{
    const char* name = entry.element.attribute("member").value();
    Ref* target = targetOf(entry.element, "member", name);
    if (!target) return;
    // A target with a binding table is answered by that table alone; neither its own assigner nor
    // the reader's is asked after it.
    if (auto* bound = dynamic_cast<LayoutBound*>(target)) {
        const LayoutBindingTable& table = bound->layoutBindings();
        if (table.bindMember(*target, name, entry.node, file) == LayoutBindingTable::Bind::Unknown) {
            report(LogPriority::Warn, file, "%s has no member \"%s\"", table.className().c_str(), name);
        } else {
            // Any outcome other than Unknown counts as named, so reportNeverBound does not
            // complain about a member the file did mention.
            namedMembers[target].insert(name);
        }
        return;
    }
    // The target itself has the first say, and the reader's assigner is asked only if the target
    // is no assigner or declines.
    bool assigned = false;
    if (auto* assigner = dynamic_cast<LayoutMemberAssigner*>(target)) assigned = assigner->assignMember(target, name, entry.node);
    if (!assigned && reader.m_memberAssigner) assigned = reader.m_memberAssigner->assignMember(target, name, entry.node);
    if (!assigned) report(LogPriority::Warn, file, "member \"%s\" was not taken", name);
}

// Turns a typed attribute into a LayoutPropertyValue and offers it to the node, then to the
// reader's assigner. Unlike members and handlers it has no target attribute. Each fault drops just
// this property, since the tree is already built.
void LayoutReader::Read::assignCustomProperty(const Built& entry, const pugi::xml_node& property)
{
    // The name and the one typed value, in either order.
    const char* name = property.attribute("name").value();
    pugi::xml_attribute typed;
    int valueCount = 0;
    for (const pugi::xml_attribute& attribute : property.attributes()) {
        if (std::strcmp(attribute.name(), "name") == 0) continue;
        // Every attribute except the name counts as a value. For name="speed" float="0.50", typed
        // ends on the float attribute and the count is 1; adding int="1" makes it 2, which is
        // refused below.
        typed = attribute;
        ++valueCount;
    }
    if (!*name || valueCount != 1) {
        fault("a custom property needs a name and one of string, int, float or bool");
        return;
    }
    using Reading = std::optional<LayoutPropertyValue> (*)(const LayoutValue&);
    // Maps the attribute's name to its parser, with nullopt for text that does not parse. A string
    // is always accepted, even an empty one. A float also passes on its text, so "0.50" keeps that
    // spelling beside the number.
    static const std::unordered_map<std::string, Reading> kTypes = {
        {"string", [](const LayoutValue& text) { return std::optional<LayoutPropertyValue>(LayoutPropertyValue::ofString(text.text())); }},
        {"int", [](const LayoutValue& text) {
             int number = 0;
             return text.toInt(number) ? std::optional<LayoutPropertyValue>(LayoutPropertyValue::ofInt(number)) : std::nullopt;
         }},
        {"float", [](const LayoutValue& text) {
             float real = 0.0f;
             return text.toFloat(real) ? std::optional<LayoutPropertyValue>(LayoutPropertyValue::ofFloat(real, text.text())) : std::nullopt;
         }},
        {"bool", [](const LayoutValue& text) {
             bool flag = false;
             return text.toBool(flag) ? std::optional<LayoutPropertyValue>(LayoutPropertyValue::ofBool(flag)) : std::nullopt;
         }},
    };
    const auto type = kTypes.find(typed.name());
    if (type == kTypes.end()) {
        fault("custom property \"%s\" has an unknown type \"%s\"", name, typed.name());
        return;
    }
    const std::optional<LayoutPropertyValue> value = type->second(LayoutValue(typed.value()));
    if (!value) {
        fault("custom property \"%s\" has a bad %s value \"%s\"", name, typed.name(), typed.value());
        return;
    }
    bool accepted = false;
    if (auto* assigner = dynamic_cast<LayoutMemberAssigner*>(entry.node)) {
        accepted = assigner->assignCustomProperty(entry.node, name, *value);
    }
    if (!accepted && reader.m_memberAssigner) accepted = reader.m_memberAssigner->assignCustomProperty(entry.node, name, *value);
    if (!accepted) report(LogPriority::Warn, file, "custom property \"%s\" was refused", name);
}

// The target comes from the handler element, not from the node, so handlers of one node can go to
// different targets. The loader that made the node decides whether it takes the handler.
void LayoutReader::Read::attachHandler(const Built& entry, const pugi::xml_node& handler)
{
    const char* name = handler.attribute("name").value();
    if (!*name) {
        fault("a <handler> has no name");
        return;
    }
    Ref* target = targetOf(handler, "handler", name);
    if (!target) return;
    if (!entry.loader->attachHandler(*entry.node, LayoutHandler(name, target, handler.attribute("event").value()), reader)) {
        fault("a %s takes no handler \"%s\"", entry.element.attribute("kind").value(), name);
    }
}

// Calls each listening node after its descendants, so a parent can rely on its children having
// been notified. The indexes lead back to the loader paired with each node.
void LayoutReader::Read::notifyLoaded()
{
    for (std::size_t index : loadedOrder) {
        if (auto* listener = dynamic_cast<LayoutNodeLoadedListener*>(built[index].node)) {
            listener->onNodeLoaded(built[index].node, built[index].loader);
        }
    }
    // The reader's own listener is told once, for the root only, after the nodes themselves.
    if (reader.m_nodeLoadedListener) reader.m_nodeLoadedListener->onNodeLoaded(built.front().node, built.front().loader);
}

LayoutReader::LayoutReader(NodeLoaderLibrary* library, LayoutMemberAssigner* memberAssigner,
                           LayoutSelectorResolver* selectorResolver, LayoutNodeLoadedListener* nodeLoadedListener)
    : m_library(library),
      m_memberAssigner(memberAssigner),
      m_selectorResolver(selectorResolver),
      m_nodeLoadedListener(nodeLoadedListener)
{
    // Balanced by the release in the destructor. A null library is tolerated here and reported by
    // readNodeGraphFromFile.
    if (m_library) m_library->retain();
}

LayoutReader::~LayoutReader()
{
    if (m_animationManager) m_animationManager->release();
    if (m_library) m_library->release();
}

// A dot counts as the start of an extension only after the last slash and not directly behind it.
// "Layer.v2/Shop" has its dot at 5 and its slash at 8, so it becomes "Layer.v2/Shop.layout";
// "Layer/.Shop" keeps its whole name too. Only the last extension goes: "Shop.v2.bin" gives
// "Shop.v2.layout".
std::string LayoutReader::packageFileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + kExtension;
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner)
{
    // Set before any check, so that each message below can name the file.
    m_fileName = packageFileName(path);
    if (!m_library) {
        report(LogPriority::Error, m_fileName, "no node-loader library to read with");
        return nullptr;
    }
    std::vector<char> bytes;
    if (path.empty() || !FileUtils::instance().getFileData(m_fileName, bytes)) {
        report(LogPriority::Error, m_fileName, "the layout file is missing or unreadable");
        return nullptr;
    }
    pugi::xml_document document;
    // Parsed in place: the document lives inside the bytes, which outlive it.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(bytes.data(), bytes.size());
    if (!parsed) {
        report(LogPriority::Error, m_fileName, "not a layout file: %s at byte %lld", parsed.description(),
               static_cast<long long>(parsed.offset));
        return nullptr;
    }
    // Declared after the document, and so destroyed before it; the elements stored in built are
    // handles into that document.
    Read read(*this, owner);
    LayoutAnimationManager* animations = LayoutAnimationManager::create();
    // Holds the manager for the whole call, whether or not the read succeeds; the release near the
    // end balances it.
    animations->retain();
    read.animations = animations;
    Node* root = nullptr;
    if (read.readDocument(document)) {
        root = read.built.front().node;
        // The manager gets its root and tracks, and is attached to the root and the reader, before
        // bind. Code called during binding can therefore already obtain this read's manager. On a
        // failed read this block is skipped and the reader keeps the previous manager.
        animations->setRootNode(root);
        for (const LayoutTrack& track : read.tracks) animations->addTrack(track);
        root->setUserObject(animations);
        assignRetained(m_animationManager, animations);
        read.bind();
        // Started after binding but before the loaded calls, so a listener finds the autoplay
        // timeline already started.
        if (animations->getAutoPlaySequenceId() >= 0) animations->runSequence(animations->getAutoPlaySequenceId(), 0.0f);
        read.notifyLoaded();
    }
    animations->release();
    // Done on success and failure alike, so pictures are not carried over to the next read.
    m_pictures.removeAll();
    return root;
}

SpriteFrame* LayoutReader::pictureOfFile(const std::string& path) const
{
    return m_pictures.find(path);
}

void LayoutReader::keepPictureOfFile(const std::string& path, SpriteFrame* frame)
{
    // The first picture kept for a path stays; a later call with the same path changes nothing.
    if (!m_pictures.find(path)) m_pictures.add(path, frame);
}

// Asks a binding table first, and a target that has one gets no fallback. Otherwise the target's
// own resolver is tried, then the reader's. Null means no handler was found, and a warning has
// been logged.
ObjectSelector LayoutReader::resolveMenuItemSelector(const LayoutHandler& handler) const
{
    if (auto* bound = dynamic_cast<LayoutBound*>(handler.getTarget())) {
        const LayoutBindingTable& table = bound->layoutBindings();
        ObjectSelector selector = table.menuHandler(handler.getName());
        if (!selector) report(LogPriority::Warn, m_fileName, "%s has no menu handler \"%s\"", table.className().c_str(), handler.getName().c_str());
        return selector;
    }
    ObjectSelector selector = nullptr;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(handler.getTarget())) {
        selector = resolver->resolveMenuItemSelector(handler.getTarget(), handler.getName().c_str());
    }
    // The reader's resolver still receives the handler's target, so the function it returns must
    // belong to that target's class.
    if (!selector && m_selectorResolver) {
        selector = m_selectorResolver->resolveMenuItemSelector(handler.getTarget(), handler.getName().c_str());
    }
    if (!selector) report(LogPriority::Warn, m_fileName, "menu handler \"%s\" was not resolved", handler.getName().c_str());
    return selector;
}

// Follows the same order as resolveMenuItemSelector but reads the table's control handlers, so a
// name registered only for menus is not found here. A change to the lookup order must be made in
// both methods.
ControlSelector LayoutReader::resolveControlSelector(const LayoutHandler& handler) const
{
    if (auto* bound = dynamic_cast<LayoutBound*>(handler.getTarget())) {
        const LayoutBindingTable& table = bound->layoutBindings();
        ControlSelector selector = table.controlHandler(handler.getName());
        if (!selector) report(LogPriority::Warn, m_fileName, "%s has no control handler \"%s\"", table.className().c_str(), handler.getName().c_str());
        return selector;
    }
    ControlSelector selector = nullptr;
    if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(handler.getTarget())) {
        selector = resolver->resolveControlSelector(handler.getTarget(), handler.getName().c_str());
    }
    if (!selector && m_selectorResolver) {
        selector = m_selectorResolver->resolveControlSelector(handler.getTarget(), handler.getName().c_str());
    }
    if (!selector) report(LogPriority::Warn, m_fileName, "control handler \"%s\" was not resolved", handler.getName().c_str());
    return selector;
}

// Lets loaders log under the current file's name. It does not make the read fail; a loader does
// that by returning no node from createNode.
void LayoutReader::reportError(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    reportList(LogPriority::Error, m_fileName, format, arguments);
    va_end(arguments);
}

void LayoutReader::reportWarning(const char* format, ...) const
{
    va_list arguments;
    va_start(arguments, format);
    reportList(LogPriority::Warn, m_fileName, format, arguments);
    va_end(arguments);
}

} // namespace engine
