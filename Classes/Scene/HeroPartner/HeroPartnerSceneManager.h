#pragma once

#include "engine/base/Ref.h"

#include <string>

class HeroPartnerScene;

// Knows the open partner screen, through which pop-ups and sub-screens read its selection, the
// selected partner's id and the equipment type being worked on. The screen registers when the
// navigator shows it and is forgotten when it leaves the stage, so nothing reaches a screen that
// has gone. Created on first use. Main thread only.
class HeroPartnerSceneManager : public engine::Ref {
public:
    static HeroPartnerSceneManager* shareManager();
    // Releases the singleton; the next shareManager() makes a new one.
    static void deleteHeroPartnerSceneManager();

    // A null screen is ignored.
    void setHeroPartnerScene(HeroPartnerScene* screen);
    // The screen leaving the stage: forgotten when it is the registered one.
    void removeHeroPartnerScene(HeroPartnerScene* screen);
    HeroPartnerScene* getHeroPartnerScene() const { return m_Scene; }

    // The registered screen's values: the empty id, type 0 and selection 0 without one.
    std::string getCurrentHeroId() const;
    int getCurrentEquipType() const;
    int getSelectHero() const;

protected:
    HeroPartnerSceneManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HeroPartnerScene* m_Scene = nullptr;
};
