#pragma once

#include "Data/HeroPartnerDataManager.h"

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewCell;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct HeroInfoMsgSpriteObj;
struct HeroInfoSceneButtonObj;
struct HeroInfoSceneScale9SpriteObj;
class HeroPartnerHead;
class ResponseHeader;
struct HeroInfoMsgLabelObj;
struct HeroInfoMsgScale9SpriteObj;

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

// The logic half of the hero-info viewer and of its detail page: the head strip and the picture
// strip, their cells, the detail texts and experience bar, the six equipment places, the page
// switches through the viewer's manager and the viewer's god-head reply. It keeps no state: it
// works on the holders the screens pass and on the shared partner list. Each screen owns one.
// Main thread only.
class HeroInfoSceneBLL : public engine::Ref {
public:
    static constexpr float kHeadWidth = 104.0f;
    static constexpr float kHeadHeight = 78.0f;
    static constexpr float kPictureHeight = 216.0f;

    static HeroInfoSceneBLL* create();
    bool init();

    // Head strip of the viewer: 420 points wide and 15 taller than its placeholder, at the
    // placeholder's position; null without a placeholder.
    CUITableView* createHeroInfoSceneTableView(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                               HeroInfoSceneScale9SpriteObj* holder);
    // A head showing hero `index`'s highlighted head when selected and its plain head otherwise;
    // as constructed outside the list.
    HeroPartnerHead* createHeroInfoSceneHead(int index, bool selected);
    // A reused head cell shows hero `index`: its head, or a fresh one in place of what it held.
    // Nothing for a missing cell or an index outside the list.
    void updateHeroInfoSceneHead(CUITableViewCell* cell, int index, bool selected);

    // Tab buttons: above the pages' touches; the god-head and detail tabs back to normal.
    void addButtonTouchPriority(HeroInfoSceneButtonObj* holder);
    void changeNormalButton(HeroInfoSceneButtonObj* holder);

    // Pages: the page shown through the viewer's manager, the open page type following.
    void addHeroInfoMsg();
    void addGodHead();
    // The viewer selects head `index`; the detail page shows the selected hero.
    void updateHeroInfoSceneMsgForHead(int index);
    void updateHeroInfoSceneMsgForImage();
    // After a head was touched the open page shows its hero: the detail page, or the god-head
    // page paged to him; nothing for another page type or an index outside the list.
    void onExecutetableCellTouched(int index);
    // The viewer's reply for its pending request: the god-head list, once it parses, opens the
    // god-head page whatever its result (the page shows what the holder keeps).
    void onExecuteSceneHttpReceiveData(HeroInfo_Request_Type type, ResponseHeader header, std::string content);

    // Picture strip of the detail page: the picture area's window and position, no deceleration
    // (the page snaps it to whole pictures); null without a picture area.
    CUITableView* createHeroInfoSceneImageTableView(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                                    HeroInfoMsgScale9SpriteObj* holder);
    // Hero `index`'s picture, 216 points tall, centred at (125, 125); empty outside the list.
    engine::Sprite* createHeroInfoSceneSprite(int index);
    // Hero `index`'s texts and experience bar; nothing outside the list.
    void updateHeroInfoSceneMsg(int index, HeroInfoMsgScale9SpriteObj* bars, HeroInfoMsgLabelObj* labels);

    // Equipment places: their loaded look kept and given back, the worn items' icons on them.
    void copyFrameFromEquiPlace(HeroInfoMsgSpriteObj* holder);
    void cleanEquiFrame(HeroInfoMsgSpriteObj* holder);
    void updateHeroInfoSceneEquiMsg(HeroInfoMsgSpriteObj* holder, int index);
    // The place of the slot type gets the frame (HAND and SPELL_WEAPON share place 3); any other
    // type is ignored.
    void setEquiPlaceFrame(HeroInfoMsgSpriteObj* holder, int type, engine::SpriteFrame* frame);

    // The bar's share of the frame: experience over upgrade experience in single precision, at
    // most 1; 0 when nothing is gained, full for a gain without a next level.
    static float experienceRatio(long long experience, long long upgradeExperience);
    // Whether a bar of that share is shown: from 0.01 up, compared in double precision.
    static bool showsExperienceBar(float ratio);

protected:
    HeroInfoSceneBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    HeroPartnerDataManager* m_PartnerData = nullptr;
};
