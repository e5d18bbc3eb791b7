#pragma once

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
class GodHeadTempPackage : public engine::Ref {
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

    engine::Retained<engine::Sprite> m_Sprite0;
    engine::Retained<engine::Sprite> m_Sprite1;
    engine::Retained<engine::Sprite> m_Sprite2;
    engine::Retained<engine::Sprite> m_Sprite3;
    engine::Retained<engine::Sprite> m_Sprite4;
    engine::Retained<engine::Sprite> m_Sprite5;
    engine::Retained<engine::Sprite> m_Sprite6;
    engine::Retained<engine::Sprite> m_Sprite7;
    engine::Retained<engine::Sprite> m_Sprite8;
    engine::Retained<engine::Sprite> m_Sprite9;
    engine::Retained<engine::Sprite> m_Sprite10;
    engine::Retained<engine::Sprite> m_Sprite11;
    engine::Retained<engine::Label> m_Name0;
    engine::Retained<engine::Label> m_Name1;
    engine::Retained<engine::Label> m_Name2;
    engine::Retained<engine::Label> m_Name3;
    engine::Retained<engine::Label> m_Name4;
    engine::Retained<engine::Label> m_Name5;
    engine::Retained<engine::Label> m_Name6;
    engine::Retained<engine::Label> m_Name7;
    engine::Retained<engine::Label> m_Name8;
    engine::Retained<engine::Label> m_Name9;
    engine::Retained<engine::Label> m_Name10;
    engine::Retained<engine::Label> m_Name11;
    engine::Retained<engine::Sprite> m_NameBG0;
    engine::Retained<engine::Sprite> m_NameBG1;
    engine::Retained<engine::Sprite> m_NameBG2;
    engine::Retained<engine::Sprite> m_NameBG3;
    engine::Retained<engine::Sprite> m_NameBG4;
    engine::Retained<engine::Sprite> m_NameBG5;
    engine::Retained<engine::Sprite> m_NameBG6;
    engine::Retained<engine::Sprite> m_NameBG7;
    engine::Retained<engine::Sprite> m_NameBG8;
    engine::Retained<engine::Sprite> m_NameBG9;
    engine::Retained<engine::Sprite> m_NameBG10;
    engine::Retained<engine::Sprite> m_NameBG11;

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
