#pragma once

#include "Scene/GodHead/GodHeadStoneRow.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

class GodHeadData;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The hunting screen's temporary package: twelve slots, each a turning stone picture with its
// name and name background, showing the first twelve stones of the holder. A shown slot picture
// carries its stone as its user object. The screen binds the widgets of its layout into it and
// asks it to redraw after replies. Lives with the hunting screen; main thread only.
class GodHeadTempPackage : public engine::Ref, public GodHeadStoneRow<12> {
public:
    static constexpr int kSlots = 12;

    static GodHeadTempPackage* create(GodHeadData* data);
    bool init(GodHeadData* data);

    // Collects the bound widgets in slot order and starts one turning action per slot picture,
    // once the layout has been read; redrawing never restarts them.
    void onLayoutRead();
    void updateTempPackage();
    void cleanActionList(engine::Array* list);
    void cleanSpriteList(engine::Array* list);
    void cleanNameList(engine::Array* list);
    void cleanNameBGList(engine::Array* list);

    // The slot pictures and their turning actions, slots 0 to 11.
    engine::Array* getSpriteList() const { return spriteList; }
    engine::Array* getActionList() const { return actionList; }


protected:
    GodHeadTempPackage() = default;
    ~GodHeadTempPackage() override;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    GodHeadData* m_Data = nullptr;
    engine::Retained<engine::Array> actionList;
    engine::Retained<engine::Array> spriteList;
    engine::Retained<engine::Array> nameList;
    engine::Retained<engine::Array> nameBGList;
};
