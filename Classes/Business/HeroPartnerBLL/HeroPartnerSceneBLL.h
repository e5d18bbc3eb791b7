#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
class HeroPartner;
class HeroPartnerDataManager;
class HeroPartnerEquitment;
class HeroPartnerHead;
class HeroPartnerInEquitment;
struct HeroPartnerSceneProObj;
class ResponseHeader;
enum EquipmentEnum_EquipmentTypeBuf : int;

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

// The request whose reply the partner screen awaits; none until it sends one.
enum HERO_SELECT_TYPE : int {
    HERO_SELECT_NONE = -1,
    HERO_SELECT_EXIT = 0,
    HERO_SELECT_RELOAD = 1,
    HERO_SELECT_MESSAGE = 2,
    HERO_SELECT_DRUG = 3,
    HERO_SELECT_TRAIN = 4,
    HERO_SELECT_EQUIP_DETAIL = 5,
    HERO_SELECT_INHERIT = 6,
    HERO_SELECT_EQUIP_LIST = 7,
};

// The partner screen's logic half: its two strips, the partner texts and experience bar, the six
// equipment places' pictures, and what each reply of the screen opens. It keeps nothing itself:
// everything lives in the screen's widget holder and the partner holder. Owned by the partner
// screen. Main thread only.
class HeroPartnerSceneBLL : public engine::Ref {
public:
    static HeroPartnerSceneBLL* create();
    bool init();

    // Equipment places. The copy keeps the pictures the six places show as loaded; the clean
    // gives them back. A slot type names its place (HAND and SPELL_WEAPON share place 3); any
    // other type changes nothing.
    void copyEquipPlaceFrame(HeroPartnerSceneProObj* holder);
    void cleanEquitment(HeroPartnerSceneProObj* holder);
    void setEquitmentPlace(HeroPartnerSceneProObj* holder, int equipType, engine::SpriteFrame* frame);
    // The place (1 to 6) that shows a slot type; 0 for a type outside HAND 0 to SPELL_WEAPON 6.
    static int placeOfEquipType(int equipType);
    // The slot type a tap on place 1 to 6 asks for: place 3 asks for HAND.
    static EquipmentEnum_EquipmentTypeBuf equipTypeOfPlace(int place);
    // The index in the partner's worn list of the item place 1 to 6 shows: the last one of the
    // place's types, as the drawing leaves it; -1 for an empty place.
    static int wornIndexShownAt(const HeroPartner* partner, int place);

    // The texts and the experience bar of partner `index`; nothing outside the list. The own role
    // hides the dismissal and inheritance buttons.
    void updateMessage(HeroPartnerSceneProObj* holder, int index);
    // Partner `index`'s full figure scaled to `height`, centred at (125, 125); an empty sprite
    // outside the list.
    engine::Sprite* createHeroImage(float height, int index);
    // The highlighted head for the open partner screen's selection, the plain head for the others.
    void updateHeroHeadMessage(HeroPartnerHead* head, int index);

    // The head strip above the picture, and the picture strip: both horizontal, autoreleased,
    // stored in `table` and returned for the screen to add.
    CUITableView* createHeroListTableView(CUITableView*& table, CUITableViewDataSource* source,
                                          CUITableViewDelegate* delegate, HeroPartnerSceneProObj* holder);
    CUITableView* createHeroImageTableView(CUITableView*& table, CUITableViewDataSource* source,
                                           CUITableViewDelegate* delegate, HeroPartnerSceneProObj* holder);

    // A reply of the partner screen for the pending request: the loading overlay goes, a reply of
    // another command is dropped, and an accepted one opens what the request asked for; the
    // detail pop-up and the chooser are the ones the screen made for a worn or an empty place, or
    // null. May replace the partner screen (and so delete its caller).
    void onExecuteHttpReceiveData(HERO_SELECT_TYPE type, ResponseHeader header, std::string content,
                                  HeroPartnerEquitment* detailPopUp, HeroPartnerInEquitment* chooser);

protected:
    HeroPartnerSceneBLL() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // What an accepted equipment list asks to show: the buy prompt for an offer, the jump box
    // into the mystery shop, the chooser (when there is one) for a page of equipment.
    void showEquipListAnswer(HeroPartnerInEquitment* chooser);

    HeroPartnerDataManager* m_PartnerData = nullptr;
};
