#pragma once

#include "engine/base/Array.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class MaterialPlace;

// Where the material a screen asks about can be obtained: the places of the last successful
// MaterialService reply, and the material itself as the asking screen wrote it. Owned by the
// game-data hub; the material-source pop-up reads it. Main thread only.
class MaterialData : public engine::Ref {
public:
    static MaterialData* create();
    bool init();
    ~MaterialData() override;

    // A MaterialService reply (command 38). Success replaces the places (none is a valid list);
    // a refusal hands its reason to `failReason` and gives false with the places kept; empty or
    // unreadable content logs and gives false with nothing changed.
    bool decodeMaterialProtoData(std::string content, std::string* failReason);

    int getMaterialPlaceSize() const;
    // The place at the index; past the end a new empty place that lives until the frame ends.
    MaterialPlace* getMateialPlaceAtIndex(int index) const;
    void cleanPlaceList();
    void cleanMaterialData();

    // The material asked about, written by the screen that asks.
    std::string materialName;
    std::int32_t materialSpriteId = 0;
    std::string materialDescription;

private:
    MaterialData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    engine::Retained<engine::Array> placeList;
};
