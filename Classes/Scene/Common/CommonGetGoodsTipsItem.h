#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class CommonGoods;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// One row of the goods-received box: the goods' picture, name, count and description. Made by
// the box's table; read from its layout file (kLayoutPath), which records it under its own class
// name. Main thread only.
class CommonGetGoodsTipsItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/HuoDeWuPinTiShiPart.ccbi";
    static constexpr const char* kLayoutClass = "CommonGetGoodsItem";

    static CommonGetGoodsTipsItem* create();

    // Shows the goods; nothing for none.
    void updateMessage(const CommonGoods* goods);

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CommonGetGoodsTipsItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_Count;
    engine::Retained<engine::Label> m_Desc;
    engine::Retained<engine::Sprite> m_Image;
};

// Reads one row with a fresh loader registered under the class name its file records.
class CommonGetGoodsTipsItemLoader : public engine::CustomNodeLoader<CommonGetGoodsTipsItem, engine::NodeLoader> {
public:
    static CommonGetGoodsTipsItemLoader* loader();
    // The row; null when the file does not read as one.
    static CommonGetGoodsTipsItem* load();
};
