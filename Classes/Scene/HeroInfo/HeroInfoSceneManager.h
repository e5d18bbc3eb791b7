#pragma once

#include "engine/base/Ref.h"

#include <string>

class HeroInfoGodHeadLayer;
class HeroInfoMsg;
class HeroInfoScene;

// Opens the hero-info viewer as the game main scene's content and passes a hero chosen on one of
// its pages to the others. It knows the viewer only while it is on the stage (the viewer forgets
// itself on leaving), so every call without one does nothing. Created on first use and kept for
// the process. Main thread only.
class HeroInfoSceneManager : public engine::Ref {
public:
    static HeroInfoSceneManager* shareManager();

    // The viewer, loaded afresh after the image caches are purged, as the content; nothing when
    // its file does not load.
    void showHeroInfoScene();
    HeroInfoScene* getHeroInfoScene() const { return m_HeroInfoScene; }

    // The viewer's page: the detail page or the god-head page, made anew as the viewer's child
    // in place of the one shown; nothing without a viewer or when the page's file does not load.
    void showHeroInfoMsg();
    void showHeroInfoGodHeadLayer();
    // Takes the pages off the viewer.
    void cleanChildScene();
    HeroInfoMsg* getHeroInfoMsg() const { return m_HeroInfoMsg; }
    HeroInfoGodHeadLayer* getGodHeadLayer() const { return m_GodHeadLayer; }

    // The viewer's head strip brought back to a selection left of its window.
    void moveHeroInfoSceneTableViewSize();
    // Selects head `index` in the viewer; the id form selects, in list order, every hero of the id.
    void updateHeroInfoSceneMsgForHead(int index);
    void updateHeroInfoSceneMsgForHead(const std::string& heroId);
    // The detail page shows hero `index`.
    void updateHeroInfoSceneMsgForImage(int index);
    // The god-head page pages to the hero and shows his god heads.
    void updateGodHeadMsg(const std::string& heroId);

    // The viewer leaving the stage (or going): forgotten when it is the one known, so an old
    // viewer replaced by a new one does not make the manager forget the new one.
    void setHeroPartnerSceneNULL(const HeroInfoScene* leaving);
    // A page leaving the stage, forgotten the same way.
    void setHeroPartnerMsgNULL(const HeroInfoMsg* leaving);
    void setGodHeadSceneNULL(const HeroInfoGodHeadLayer* leaving);

protected:
    HeroInfoSceneManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool init() { return true; }

    HeroInfoScene* m_HeroInfoScene = nullptr;
    HeroInfoMsg* m_HeroInfoMsg = nullptr;
    HeroInfoGodHeadLayer* m_GodHeadLayer = nullptr;
};
