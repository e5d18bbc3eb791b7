#include "engine/layout/LayoutTrack.h"

#include "engine/scene/Colorable.h"
#include "engine/scene/Node.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

std::uint8_t toByte(float value)
{
    const long rounded = std::lround(value);
    return static_cast<std::uint8_t>(rounded < 0 ? 0 : (rounded > 255 ? 255 : rounded));
}

bool isDiscrete(LayoutTrack::Property property)
{
    return property == LayoutTrack::Property::Visible || property == LayoutTrack::Property::Frame;
}

} // namespace

bool LayoutTrack::propertyNamed(const std::string& name, Property& property)
{
    static const std::unordered_map<std::string, Property> kNames = {
        {"position", Property::Position}, {"scale", Property::Scale},     {"rotation", Property::Rotation},
        {"opacity", Property::Opacity},   {"color", Property::Color},     {"visible", Property::Visible},
        {"frame", Property::Frame},
    };
    const auto found = kNames.find(name);
    if (found == kNames.end()) return false;
    property = found->second;
    return true;
}

bool LayoutTrack::appliesTo(Property property, Node& node)
{
    if (property == Property::Opacity || property == Property::Color) return dynamic_cast<Colorable*>(&node) != nullptr;
    if (property == Property::Frame) return dynamic_cast<Sprite*>(&node) || dynamic_cast<NineSliceSprite*>(&node);
    return true;
}

LayoutTrack::LayoutTrack(Node* node, Property property, int sequenceId, std::vector<LayoutKeyframe> keys)
    : m_node(node), m_property(property), m_sequenceId(sequenceId), m_keys(std::move(keys))
{
}

void LayoutTrack::apply(float time) const
{
    if (m_keys.empty() || time < m_keys.front().time) return;
    std::size_t index = 0;
    while (index + 1 < m_keys.size() && m_keys[index + 1].time <= time) ++index;
    const LayoutKeyframe& from = m_keys[index];
    if (index + 1 == m_keys.size() || isDiscrete(m_property)) {
        applyValues(from);
        return;
    }
    const LayoutKeyframe& to = m_keys[index + 1];
    const float progress = (time - from.time) / (to.time - from.time);
    LayoutKeyframe between = from;
    for (int i = 0; i < 3; ++i) between.values[i] = from.values[i] + (to.values[i] - from.values[i]) * progress;
    applyValues(between);
}

void LayoutTrack::captureStart()
{
    Colorable* colorable = dynamic_cast<Colorable*>(m_node);
    switch (m_property) {
    case Property::Position:
        m_start.values[0] = m_node->getPosition().x;
        m_start.values[1] = m_node->getPosition().y;
        break;
    case Property::Scale:
        m_start.values[0] = m_node->getScaleX();
        m_start.values[1] = m_node->getScaleY();
        break;
    case Property::Rotation: m_start.values[0] = m_node->getRotation(); break;
    case Property::Opacity:
        if (colorable) m_start.values[0] = colorable->getOpacity();
        break;
    case Property::Color:
        if (colorable) {
            m_start.values[0] = colorable->getColor().r;
            m_start.values[1] = colorable->getColor().g;
            m_start.values[2] = colorable->getColor().b;
        }
        break;
    case Property::Visible:
    case Property::Frame: break;
    }
}

void LayoutTrack::applyTween(float progress) const
{
    if (m_keys.empty()) return;
    const LayoutKeyframe& first = m_keys.front();
    if (isDiscrete(m_property)) {
        if (progress >= 1.0f) applyValues(first);
        return;
    }
    LayoutKeyframe between = first;
    for (int i = 0; i < 3; ++i) between.values[i] = m_start.values[i] + (first.values[i] - m_start.values[i]) * progress;
    applyValues(between);
}

void LayoutTrack::applyValues(const LayoutKeyframe& key) const
{
    const float* values = key.values;
    Colorable* colorable = dynamic_cast<Colorable*>(m_node);
    switch (m_property) {
    case Property::Position: m_node->setPosition(Point(values[0], values[1])); break;
    case Property::Scale:
        m_node->setScaleX(values[0]);
        m_node->setScaleY(values[1]);
        break;
    case Property::Rotation: m_node->setRotation(values[0]); break;
    case Property::Opacity:
        if (colorable) colorable->setOpacity(toByte(values[0]));
        break;
    case Property::Color:
        if (colorable) colorable->setColor(Color3B(toByte(values[0]), toByte(values[1]), toByte(values[2])));
        break;
    case Property::Visible: m_node->setVisible(values[0] != 0.0f); break;
    case Property::Frame: {
        // A frame the cache lacks shows nothing.
        SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(key.frameName);
        if (auto* sprite = dynamic_cast<Sprite*>(m_node)) sprite->setDisplayFrame(frame);
        if (auto* nineSlice = dynamic_cast<NineSliceSprite*>(m_node)) nineSlice->setSpriteFrame(frame);
        break;
    }
    }
}

} // namespace engine
