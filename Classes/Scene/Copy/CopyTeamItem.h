#pragma once

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class CopyDataManager;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// One team of a team dungeon in the list of teams: the captain's head, name and level and the
// member count. Made by the list's table. Main thread only.
class CopyTeamItem : public engine::Node, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/FuBenPart_05";
    static constexpr const char* kLayoutClass = "CopyTeamItem";

    static CopyTeamItem* create();
    bool init() override;

    // Shows listed team `index`; a team whose captain is not among its members gets only the
    // captain's name, the rest keeping what the row showed.
    void updateCopyTeamItem(int index);
    // The row's size is this frame's.
    engine::NineSliceSprite* getBackContent() const { return m_BackContent; }

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyTeamItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<engine::Sprite> m_HeroImage;
    engine::Retained<engine::Label> m_CopyTeamName;
    engine::Retained<engine::Label> m_CopyTeamLevel;
    engine::Retained<engine::Label> m_CopyTeamMember;
    engine::Retained<engine::NineSliceSprite> m_BackContent;
    CopyDataManager* m_CopyData = nullptr;
};

class CopyTeamItemLoader : public engine::CustomNodeLoader<CopyTeamItem, engine::NodeLoader> {
public:
    static CopyTeamItemLoader* loader();
    // The row; null when the file does not read as one.
    static CopyTeamItem* load();
};
