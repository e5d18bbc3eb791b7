#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

// The task the guide and the task screens steer to, as the latest reply headers named it. One
// instance, owned by the reply-header state. Main thread only.
class CurrentTask : public engine::Ref {
public:
    // Before the first header that names a task, state and command hold this value.
    static constexpr std::int32_t kUnset = -1;

    static CurrentTask* create();
    bool init() { return true; }

    // TaskStateTypeBuf.
    std::int32_t state = kUnset;
    // SceneTypeBuf: the screen the task leads to.
    std::int32_t command = kUnset;
    std::string id;
    // The redirect parameters of the latest header's task.
    std::vector<std::string> params;

protected:
    CurrentTask() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
