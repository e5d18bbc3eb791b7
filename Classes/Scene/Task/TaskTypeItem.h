#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

class TaskDataManager;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One cell of the task screen's type strip: the type's icon, plain or highlighted, with its
// count badge; the all-types cell writes its word over its wordless icon. Read from its layout file by the task screen; main thread only.
class TaskTypeItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiRenWuPart_03.ccbi";
    static constexpr const char* kLayoutClass = "TaskTypeItem";

    static TaskTypeItem* create();
    bool init() override;

    // Shows type entry `index`; nothing for an index past the strip. A count below 1 hides the badge.
    void updateTaskTypeItemMessage(int index, bool selected);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TaskTypeItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_Image;
    engine::Retained<engine::Sprite> m_CountBG;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_AllCaption;
    TaskDataManager* taskDataManager = nullptr;
};

class TaskTypeItemLoader : public engine::CustomNodeLoader<TaskTypeItem> {
public:
    static TaskTypeItemLoader* loader();
    // The cell; null when the file does not read as one.
    static TaskTypeItem* load();
};
