#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

class UserInfo;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The hub's player summary: the summary widgets the hub centre layer's layout binds into it, and
// their filling from the player record. Owned by that layer; main thread only.
class MainRoleInfo : public engine::Ref {
public:
    static constexpr int kLabelZOrder = 20;
    // A bar at or below this share of its maximum is hidden.
    static constexpr double kHiddenBarRatio = 0.01;

    static MainRoleInfo* create();
    bool init();

    // Head, name, level, reputation, ingots, coins, combat power, experience and stamina from the
    // record.
    void setSelfInfo();
    // The label shows the current value only; the bar is scaled by current over maximum, at most 1.
    void setProgressSlider(engine::NineSliceSprite* bar, engine::Label* label, double current, double maximum);

    // Bound by the hub centre layer's layout under these names.
    engine::Retained<engine::Label> m_Name;
    engine::Retained<engine::Label> m_HeroName;
    engine::Retained<engine::Sprite> m_Profession;
    engine::Retained<engine::Label> m_Level;
    engine::Retained<engine::Label> m_ExpProgress;
    engine::Retained<engine::Label> m_BodyProgress;
    engine::Retained<engine::Label> m_Popularity;
    engine::Retained<engine::Label> m_Gold;
    engine::Retained<engine::Label> m_Ingot;
    engine::Retained<engine::Label> m_Power;
    engine::Retained<engine::Label> m_WholePower;
    engine::Retained<engine::Label> m_FriendCount;
    engine::Retained<engine::NineSliceSprite> m_ExpSlider;
    engine::Retained<engine::NineSliceSprite> m_BodySlider;
    engine::Retained<engine::NineSliceSprite> m_ExpTar;
    engine::Retained<engine::NineSliceSprite> m_BodyTar;

protected:
    MainRoleInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // The player's head in the portrait square, scaled to the square's height whatever its size.
    void showHead();

    UserInfo* m_Player = nullptr;
};
