#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Renderer.h"

namespace testsupport {

// A renderer for tests: records every node the visit draws, in order, with the clip that was
// on at that moment. Set it on the director (setRenderer) and step a frame.
class RecordingRenderer : public engine::Renderer {
public:
    struct Drawn {
        const engine::Node* node;
        bool clipped;
        engine::Rect clip;
    };

    void draw(engine::Node& node) override;

    const std::vector<Drawn>& drawn() const { return m_drawn; }
    // The record of the node's last drawing; null when it was not drawn.
    const Drawn* find(const engine::Node* node) const;
    void clear() { m_drawn.clear(); }

private:
    std::vector<Drawn> m_drawn;
};

} // namespace testsupport
