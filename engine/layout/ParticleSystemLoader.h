#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loader of the "ParticleSystem" kind: an emitter from its property list (`file`, read when the
// node is made), its duration, particle count and removal when done. Main thread only.
class ParticleSystemLoader : public NodeLoader {
public:
    ParticleSystemLoader();
    static ParticleSystemLoader* loader();

    // An emitter whose file is missing is made empty, with an error line.
    Node* createNode(const LayoutAttributes& attributes, LayoutReader& reader) override;
};

} // namespace engine
