#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

namespace engine {
class NineSliceSprite;
}

// The first row of the daily list: a fixed explanation read from its layout file. Main thread only.
class TaskDailyDescPart : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/RiChangRenWuPart_02.ccbi";
    static constexpr const char* kLayoutClass = "TaskDailyDescPart";

    static TaskDailyDescPart* create();

    // The size of its frame; zero when the file binds none.
    engine::Size getContentBGSize() const;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TaskDailyDescPart() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::NineSliceSprite> m_ContentBG;
};

class TaskDailyDescPartLoader : public engine::CustomNodeLoader<TaskDailyDescPart> {
public:
    static TaskDailyDescPartLoader* loader();
    // The part; null when the file does not read as one.
    static TaskDailyDescPart* load();
};
