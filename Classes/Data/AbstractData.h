#pragma once

#include "engine/base/Ref.h"

// The reference-counted common base of the feature data holders the game-data hub owns. It has
// no state of its own. Main thread only.
class AbstractData : public engine::Ref {
public:
    ~AbstractData() override;

protected:
    AbstractData() = default;
};
