#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <array>
#include <string>

class GodHeadData;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The hunting screen's five places: each place's picture, lit when it can be hunted and dim when
// its count is below 1, and its count. The screen binds the widgets of its layout into it and
// asks it to redraw after replies. Lives with the hunting screen; main thread only.
class GodHeadFairyLand : public engine::Ref {
public:
    static constexpr int kPlaces = 5;

    static GodHeadFairyLand* create(GodHeadData* data);
    bool init(GodHeadData* data);

    // Collects the bound pictures and labels in place order, once the layout has been read.
    void onLayoutRead();
    // Redraws the first five places of the holder; a place without a record keeps what it shows.
    void updateFairyLand();
    void cleanSpriteList(engine::Array* list);
    void cleanCountList(engine::Array* list);

    // The place pictures, Sea to PengLai (places 0 to 4).
    engine::Array* getSpriteList() const { return spriteList; }

    // The places' counts, bound as m_Time1 to m_Time5.
    std::array<engine::Retained<engine::Label>, kPlaces> m_Time;
    engine::Retained<engine::Sprite> m_Sea;
    engine::Retained<engine::Sprite> m_Square;
    engine::Retained<engine::Sprite> m_Fuso;
    engine::Retained<engine::Sprite> m_KunLun;
    engine::Retained<engine::Sprite> m_PengLai;

protected:
    GodHeadFairyLand() = default;
    ~GodHeadFairyLand() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadData* m_Data = nullptr;
    engine::Retained<engine::Array> spriteList;
    engine::Retained<engine::Array> countList;
    std::array<std::string, kPlaces> litIconPaths;
    std::array<std::string, kPlaces> dimIconPaths;
};
