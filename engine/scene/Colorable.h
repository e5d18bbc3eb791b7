#pragma once

#include "engine/base/Color.h"

#include <cstdint>

namespace engine {

// The kinds that have an opacity and a colour (sprites, labels, colour layers, menu items)
// implement this; fades and tints act on it and leave every other node as it is.
class Colorable {
public:
    virtual ~Colorable() = default;

    virtual std::uint8_t getOpacity() const = 0;
    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual const Color3B& getColor() const = 0;
    virtual void setColor(const Color3B& color) = 0;
};

} // namespace engine
