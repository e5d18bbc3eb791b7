#pragma once

#include "engine/base/Ref.h"

class HeroInheritanceScene;
class HeroListLayer;
class InheritanceInfo;
class InheritanceResult;

// The inheritance feature's navigation: opens the inheritance screen, the receiver picker and
// the confirm pop-up, and has the shown inheritance screen send the inheritance. It only knows
// them: each registers when made and is forgotten when it leaves the stage, so nothing reaches
// one that has gone. Created on first use and kept for the process. Main thread only.
class HeroInheritManager : public engine::Ref {
public:
    static HeroInheritManager* shareManager();

    // Navigation, each after closing every pop-up and purging the image caches: a new
    // inheritance screen, or a new picker, as the game main scene's content; the confirm pop-up
    // for the record.
    void showInheritanceScene();
    void showHeroList();
    void showInheritanceResult(InheritanceInfo* info);
    // Closes every pop-up and has the inheritance screen send the inheritance; nothing at all
    // while no inheritance screen is shown.
    void sendInheritanceRequest();

    // Registration: a null pointer is ignored; removing forgets only the one registered.
    void setInheritanceScene(HeroInheritanceScene* screen);
    void removeInheritanceScene(HeroInheritanceScene* screen);
    void removeInheritanceResult(InheritanceResult* popup);
    void removeHeroList(HeroListLayer* picker);
    HeroInheritanceScene* getInheritanceScene() const { return m_Scene; }
    InheritanceResult* getInheritanceResult() const { return m_Result; }
    HeroListLayer* getHeroList() const { return m_HeroList; }

protected:
    HeroInheritManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HeroInheritanceScene* m_Scene = nullptr;
    InheritanceResult* m_Result = nullptr;
    HeroListLayer* m_HeroList = nullptr;
};
