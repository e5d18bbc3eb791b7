#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Node.h"

class TaskGoodsData;

namespace engine {
class Label;
}

// One drawn award as it rises over the task screen: the goods' name and count. Read from its
// layout file by the task screen's award animation; main thread only.
class TaskAwardItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiRenWuPart_04.ccbi";
    static constexpr const char* kLayoutClass = "TaskAwardItem";

    static TaskAwardItem* create();

    // The goods' name and the decimal count; nothing for null.
    void updateAwardMessage(const TaskGoodsData* goods);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    TaskAwardItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_GoodsName;
    engine::Retained<engine::Label> m_GoodsCount;
};

class TaskAwardItemLoader : public engine::CustomNodeLoader<TaskAwardItem> {
public:
    static TaskAwardItemLoader* loader();
    // The item; null when the file does not read as one.
    static TaskAwardItem* load();
};
