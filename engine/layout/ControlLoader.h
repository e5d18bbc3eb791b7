#pragma once

#include "engine/layout/LayerLoader.h"

namespace engine {

// Base of the control kinds' loaders: the enabled and selected switches, colour and opacity,
// and control handlers for the events the file names ("touchDown|touchUpInside").
// Main thread only.
class ControlLoader : public LayerLoader {
public:
    ControlLoader();

    bool attachHandler(Node& node, const LayoutHandler& handler, LayoutReader& reader) const override;
    // The mask of the events text; false for an empty text or an unknown event name.
    static bool controlEventsNamed(const std::string& text, unsigned int& mask);
};

} // namespace engine
