#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

enum StoreEnum_GoodsHeroQualityType : int;
enum StoreEnum_GoodsTypeBuf : int;
enum StoreEnum_ToolSubType : int;

// The text description of a goods item.
struct GoodsDetail {
    std::string description;
};

// The seven stats of an equipment item.
struct EquipmentEffect {
    std::int32_t life = 0;
    std::int32_t normalAttack = 0;
    std::int32_t normalDefense = 0;
    std::int32_t trickAttack = 0;
    std::int32_t trickDefense = 0;
    std::int32_t spellAttack = 0;
    std::int32_t spellDefense = 0;
};

// The seven stats of an equipment item and the six of a widget.
struct WidgetEffect : EquipmentEffect {
    std::int32_t crit = 0;
    std::int32_t hit = 0;
    std::int32_t dodge = 0;
    std::int32_t oppVio = 0;
    std::int32_t block = 0;
    std::int32_t tenacity = 0;
};

// What wearing the item asks of its wearer.
struct Condition {
    std::int32_t level = 0;
    std::int32_t stature = 0;
};

// The equipment part of a goods item.
struct GoodsEquipmentDetail {
    std::int32_t exchangeState = 0;
    std::string description;
    // The enhance level as the server names it.
    std::string enhanceName;
    // 0 to 7 colour the name; -1 leaves it as the layout has it.
    std::int32_t quality = -1;
    EquipmentEffect equipmentEffect;
    WidgetEffect widgetEffect;
    Condition condition;
};

// The hero-card part of a goods item.
struct GoodsHero {
    std::string name;
    std::int32_t careerType = -1;
    std::string careerName;
    std::int32_t life = 0;
    std::int32_t force = 0;
    std::int32_t trick = 0;
    std::int32_t spell = 0;
    std::int32_t firstStrike = 0;
    std::string skillName;
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    StoreEnum_GoodsHeroQualityType heroQuality{};
};

// One goods item of the bag or the temporary store (or of an arena award list), as the server
// sent it; nothing in it is computed here. Made by the decoders and owned by the list that holds
// it; its users read and write the fields directly. Main thread only.
class GameGoods : public engine::Ref {
public:
    static GameGoods* create();
    bool init() { return true; }

    // The instance id that Store requests name, and the model (kind) id.
    std::string id;
    std::string modelId;
    std::int32_t count = 0;
    // -1 shows the equipment cell's state mark.
    std::int32_t state = -1;
    std::int32_t equipmentType = -1;
    std::string name;
    StoreEnum_GoodsTypeBuf goodsTypeBuf{};
    StoreEnum_ToolSubType toolSubType{};
    // The picture key in the image table.
    std::int32_t spriteId = 0;
    std::int32_t recyclePrice = 0;
    // How many of a POWER tool may be used at once.
    std::int32_t canEatCount = 0;
    // Milliseconds since the epoch.
    std::int64_t deadline = 0;
    GoodsDetail goodsDetail;
    GoodsEquipmentDetail equipmentDetail;
    GoodsHero goodsHero;

protected:
    GameGoods() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
