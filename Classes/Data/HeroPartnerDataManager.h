#pragma once

#include "Data/AbstractData.h"

#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

class HeroDrug;
class HeroPartner;
class HeroPartnerEquipIndex;
class HeroPartnerScaleItem;
class HeroPartnerWearEquitment;
class HeroTrain;
class SalesItem;

namespace engine {
class Array;
}

// The open page of the hero-info viewer, and the viewer's own last action (a god-head request or
// the return home).
enum HeroInfo_Request_Type : int {
    HeroInfo_Request_None = -1,
    HeroInfo_Request_Detail = 0,
    HeroInfo_Request_GodHead = 1,
    HeroInfo_Request_Return = 5,
};

// What the client knows of partners between two replies: the partner list with whose partners
// they are, the chooser's wear list, the buy prompt's sales item and the hero-info viewer's
// selection; and the decoders of the hero, training, drug, equipment and store replies that the
// partner screens and many others use. Owned by the game-data hub. Main thread only.
class HeroPartnerDataManager : public AbstractData {
public:
    static HeroPartnerDataManager* create();
    bool init();

    // Decoders. Each takes a reply's content; empty or unreadable content is logged and gives
    // false with nothing changed. A refused reply keeps every list and caller record as it was.
    // A partner list of the player's own or another player's (the request's otherUserId):
    // SUCCESS and NO_MORE replace the list; any other result toasts the reason.
    bool decodeGetHeroPartnerList(std::string content);
    // The heroes that can be sent to practice; anything but SUCCESS toasts the reason.
    bool decodeGetHeroPartnerPracticeList(std::string content);
    // A dismissal; anything but SUCCESS shows the reason in a message box. The caller removes the partner.
    bool decodeHeroPartnerDropOut(std::string content);
    // The drug rows into the caller's record; Fail shows the reason in a message box.
    bool decodeGetHeroPartnerDrugList(std::string content, HeroDrug* drug);
    // The chooser's first page, or the offer for an empty place: Success and NoMore replace the
    // wear list (an offer leaves it empty and fills the sales item); anything else shows the
    // reason in a message box.
    bool decodeGetHeroGetEquitList(std::string content);
    // A further page in front of the wear list; false, with the list marked at its end, for a
    // page without items; a refusal shows the reason in a message box.
    bool decodeGetHeroAddEquitList(std::string content);
    // Putting on or taking off an item; anything but Success shows the reason in a message box.
    bool decodeGetHeroToEquit(std::string content);
    bool decodeGetHeroStripEquit(std::string content);
    // A training index, save or cancel into the caller's record, with the result in resultType;
    // anything but Success or InTrain shows the reason in a message box.
    bool decodeGetHeroTrainList(std::string content, HeroTrain* train);
    // A training roll: true with the rolled changes. A refused roll hands its reason to the
    // caller; a successful reply without the training data or the changes shows a message box.
    bool decodeGetHeroTrain(std::string content, HeroTrain* train, std::string& reasonOut);
    // An equipment detail into the caller's record, which keeps what the reply lacks.
    bool decodeGetHeroGetEquitIndex(std::string content, HeroPartnerEquipIndex* detail);
    // Role info: only the player's own role reaches the player record.
    bool decodeGetHeroPartnerIndex(std::string content);
    // A drug use: the final value into the caller's number; a refusal hands its reason out.
    bool decodeGetHeroDrugUse(std::string content, std::string& reasonOut, int& finalDataOut);
    // A purchase of equipment; a refusal toasts its reason.
    bool decodeGetBuyEquipmentResult(std::string content);
    // The offer into the sales item.
    bool decodeGetScalesItemData(const SalesItem& item);

    // Partner list. A clean before a rebuild marks a replaced non-empty list; the release a
    // screen makes on leaving then keeps the new list once, so its successor still reads it.
    int getHeroPartnerListSize() const;
    HeroPartner* getHeroPartnerAt(int index) const;
    bool removeHeroPartnerAt(int index);
    void cleanHeroPartnerData();
    void releaseHeroPartnerData();
    // The user whose partners the list holds: the player's own id for the own list.
    const std::string& getPartnerListOwner() const { return partnerListOwner; }
    bool isOwnPartnerList() const;

    // Wear list and sales item. Nothing releases them, so their cleans leave the partner list's
    // mark alone.
    HeroPartnerWearEquitment* getHeroPartnerEquitAt(int index) const;
    void cleanHeroPartnerEquitData();
    HeroPartnerScaleItem* getSalesItemData();
    void cleanSalesItemData();

    // The hero-info viewer's selection, viewed user and page.
    void setSelectHero(int index) { selectHero = index; }
    int getSelectHero() const { return selectHero; }
    std::string getCurrentHeroInfoId() const;
    void setOtherUserId(const std::string& userId) { otherUserId = userId; }
    std::string getOtherUserId() const { return otherUserId; }
    void setHeroInfoReqType(HeroInfo_Request_Type type) { heroInfoReqType = type; }
    HeroInfo_Request_Type getHeroInfoReqType() const { return heroInfoReqType; }
    // What the last equipment-list reply that said so asked to show; -1 before any.
    int getSelectResType() const { return selectResType; }

protected:
    HeroPartnerDataManager() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Rebuilds the partner list from line-up buffers, owned by the user.
    template <class Buffers>
    void rebuildPartnerList(const Buffers& buffers, const std::string& owner);

    engine::Retained<engine::Array> partnerList;
    engine::Retained<engine::Array> wearList;
    engine::Retained<HeroPartnerScaleItem> salesItem;
    std::string otherUserId;
    std::string partnerListOwner;
    bool partnerListJustCleaned = false;
    int selectHero = 0;
    HeroInfo_Request_Type heroInfoReqType = HeroInfo_Request_None;
    int selectResType = -1;
};
