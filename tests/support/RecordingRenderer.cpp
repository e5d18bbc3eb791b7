/*
 * Appends one record per drawn node, copying the clip state at that moment because the shared
 * scissor changes later.
 */
#include "support/RecordingRenderer.h"

#include "engine/scene/Scissor.h"

namespace testsupport {

void RecordingRenderer::draw(engine::Node& node)
{
    const engine::Scissor& scissor = engine::Scissor::instance();
    m_drawn.push_back(Drawn{&node, scissor.isEnabled(), scissor.getRect()});
}

const RecordingRenderer::Drawn* RecordingRenderer::find(const engine::Node* node) const
{
    for (auto entry = m_drawn.rbegin(); entry != m_drawn.rend(); ++entry) {
        // Points into m_drawn, so a later draw or clear can invalidate it.
        if (entry->node == node) return &*entry;
    }
    return nullptr;
}

} // namespace testsupport
