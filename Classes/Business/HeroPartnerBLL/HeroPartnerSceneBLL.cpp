/*
 * Fills the partner screen's widgets from the shared partner data and turns server replies into
 * the next screen, pop-up or tip. For a reply, the overlay is dismissed, the header is checked
 * against the command that belongs to the request type, and the content is decoded here or handed
 * to the screen being opened. Slot types and equipment places are linked by two fixed tables, one
 * for drawing and finding worn items, the other for taps. Replacing the partner screen can delete
 * this object with it, so such a call comes last on its path.
 */
#include "Business/HeroPartnerBLL/HeroPartnerSceneBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/HeroPartnerBLL/HeroPartnerSceneProObj.h"
#include "Data/EquimentItem.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInheritanceData.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Common/CommonTypeJump.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/HeroPartner/HeroPartnerBuyEquiTips.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/HeroPartner/HeroPartnerInEquitment.h"
#include "Scene/HeroPartner/HeroPartnerMessage.h"
#include "Scene/HeroPartner/PartnerPictures.h"
#include "Scene/HeroPartner/HeroPartnerSceneManager.h"
#include "Scene/HeroPartner/HeroPartnerDrug.h"
#include "Scene/HeroPartner/HeroPartnerTrain.h"
#include "Scene/UI/CUITableView.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "EquipmentService.pb.h"
#include "HeroInheritService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <iterator>
#include <string>

namespace {

// The head strip: 420 points wide, 15 points taller than its placeholder, 30 points to its right.
constexpr float kHeadStripWidth = 420.0f;
constexpr float kHeadStripExtraHeight = 15.0f;
constexpr float kHeadStripShiftX = 30.0f;
constexpr float kExperienceBarHeight = 16.0f;
// Below this share of the next level the bar is not shown at all.
constexpr float kHiddenExperienceRatio = 0.01f;

void setNumber(engine::Label* label, long long value)
{
    if (label) label->setString(std::to_string(value).c_str());
}

void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

} // namespace

HeroPartnerSceneBLL* HeroPartnerSceneBLL::create()
{
    return engine::createAutoreleased<HeroPartnerSceneBLL>();
}

// The methods that read partners use this pointer unchecked, so init must have returned true
// before they run.
bool HeroPartnerSceneBLL::init()
{
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_PartnerData != nullptr;
}

// Has to run before the first setEquitmentPlace, while the places still show their loaded
// pictures; cleanEquitment later gives back what was kept here.
void HeroPartnerSceneBLL::copyEquipPlaceFrame(HeroPartnerSceneProObj* holder)
{
    if (holder) PartnerPictures::keepEmptyPlaces(*holder);
}

void HeroPartnerSceneBLL::cleanEquitment(HeroPartnerSceneProObj* holder)
{
    if (holder) PartnerPictures::restoreEmptyPlaces(*holder);
}

void HeroPartnerSceneBLL::setEquitmentPlace(HeroPartnerSceneProObj* holder, int equipType, engine::SpriteFrame* frame)
{
    if (!holder) return;
    if (engine::Sprite* place = holder->equipPlace(placeOfEquipType(equipType))) place->setDisplayFrame(frame);
}

// The slot type is the index into the table, so the order of its entries matters: type 2 (BODY)
// gives place 4, and types 0 and 6 both give 3. Type 7 or -1 fails the range check and gives 0,
// which is no place's number.
int HeroPartnerSceneBLL::placeOfEquipType(int equipType)
{
    // HAND 0, HEAD 1, BODY 2, FOOT 3, WAIST 4, ADORN 5, SPELL_WEAPON 6.
    static constexpr int kPlaces[] = {3, 2, 4, 6, 5, 1, 3};
    if (equipType < 0 || equipType >= static_cast<int>(std::size(kPlaces))) return 0;
    return kPlaces[equipType];
}

// Acts on the kind of answer held in the partner data, so the list must have been decoded before.
// A buy prompt or a jump box is laid over the current screen, while an equipment page replaces it.
void HeroPartnerSceneBLL::showEquipListAnswer(HeroPartnerInEquitment* chooser)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    switch (m_PartnerData->getSelectResType()) {
    case EquipmentEnum_EquipmentSelectResType_BUY:
        if (HeroPartnerBuyEquiTips* prompt = HeroPartnerBuyEquiTipsLoader::load()) navigator->addSubLayer(prompt);
        break;
    case EquipmentEnum_EquipmentSelectResType_MYTERIOUS_SHOP:
        if (CommonTypeJump* jump = CommonTypeJumpLoader::load()) {
            jump->setJumpType(Common_Type_Jump_MysteryMall);
            navigator->addSubLayer(jump);
        }
        break;
    case EquipmentEnum_EquipmentSelectResType_EQUIPMENT_PAGE:
        // Checked before the navigator clears anything: without a chooser the present screen and
        // its sub-layers stay as they are.
        if (!chooser) return;
        navigator->cleanUICache();
        navigator->removeAllSubLayer();
        navigator->replaceMainSceneLayerNotSetPosition(chooser); // replaces the partner screen
        break;
    default: break;
    }
}

// Reverse of placeOfEquipType for a tap: place 4 reads entry 3, BODY, which maps back to place 4.
// It is not a full inverse, as SPELL_WEAPON goes to place 3 and comes back as HAND. A place
// outside 1 to 6 also gives HAND, so the caller can't tell it from place 3.
EquipmentEnum_EquipmentTypeBuf HeroPartnerSceneBLL::equipTypeOfPlace(int place)
{
    static constexpr EquipmentEnum_EquipmentTypeBuf kTypes[] = {
        EquipmentEnum_EquipmentTypeBuf_ADORN, EquipmentEnum_EquipmentTypeBuf_HEAD,  EquipmentEnum_EquipmentTypeBuf_HAND,
        EquipmentEnum_EquipmentTypeBuf_BODY,  EquipmentEnum_EquipmentTypeBuf_WAIST, EquipmentEnum_EquipmentTypeBuf_FOOT,
    };
    if (place < 1 || place > static_cast<int>(std::size(kTypes))) return EquipmentEnum_EquipmentTypeBuf_HAND;
    return kTypes[place - 1];
}

int HeroPartnerSceneBLL::wornIndexShownAt(const HeroPartner* partner, int place)
{
    // Place 0 is refused because placeOfEquipType gives 0 for unknown types, and an item of such a
    // type would otherwise match.
    if (!partner || !partner->equipmentList || place == 0) return -1;
    int shown = -1;
    // Runs to the end without stopping at a match, so the last one wins: with HAND, HEAD and
    // SPELL_WEAPON worn in that order, place 3 gives index 2.
    for (std::size_t i = 0; i < partner->equipmentList->count(); ++i) {
        const auto* item = static_cast<EquimentItem*>(partner->equipmentList->objectAtIndex(i));
        if (placeOfEquipType(item->equipmentType) == place) shown = static_cast<int>(i);
    }
    return shown;
}

void HeroPartnerSceneBLL::updateMessage(HeroPartnerSceneProObj* holder, int index)
{
    if (!holder) return;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(index);
    if (!partner) return;
    setText(holder->m_RoleName, partner->name);
    setNumber(holder->m_RoleLevel, partner->level);
    setText(holder->m_RoleExperience, std::to_string(partner->exp) + "/" + std::to_string(partner->upgradeExp));
    setText(holder->m_RoleJob, partner->careerName);
    setNumber(holder->m_RoleLife, partner->life);
    setText(holder->m_RoleTactics, partner->skillName);
    setNumber(holder->m_RolePower, partner->force);
    setNumber(holder->m_RoleSkill, partner->trick);
    setNumber(holder->m_RoleMagic, partner->spell);

    if (holder->m_HeroExperience) {
        // A partner without a next level (0 needed) shows no progress rather than a NaN scale.
        float ratio = partner->upgradeExp > 0
                          ? static_cast<float>(partner->exp) / static_cast<float>(partner->upgradeExp)
                          : 0.0f;
        // Clamping holds the bar within its frame: 300 of 200 gives 1.5 and becomes 1, and a
        // negative experience becomes 0.
        if (ratio > 1.0f) ratio = 1.0f;
        if (ratio < 0.0f) ratio = 0.0f;
        const float fullWidth =
            holder->m_RoleUpExperienceTar ? holder->m_RoleUpExperienceTar->getContentSize().width : 0.0f;
        // Full width first, scale second: 60 of 240 gives 0.25, so a frame 200 wide shows 50
        // points of bar.
        holder->m_HeroExperience->setContentSize(engine::Size(fullWidth, kExperienceBarHeight));
        holder->m_HeroExperience->setScaleX(ratio);
        // Both sides are single precision, so 1 of 100 equals the limit and the bar is shown.
        holder->m_HeroExperience->setVisible(ratio >= kHiddenExperienceRatio);
    }

    // The own role is the partner whose id equals the player's user id. Visibility is set both
    // ways on each update, so the buttons come back when another partner follows the own role.
    const bool ownRole = GameDataManager::shareManager()->getPlayerInfo()->userId == partner->id;
    if (holder->m_OnExitPressed) holder->m_OnExitPressed->setVisible(!ownRole);
    if (holder->m_OnNotOpenButton) holder->m_OnNotOpenButton->setVisible(!ownRole);
}

engine::Sprite* HeroPartnerSceneBLL::createHeroImage(float height, int index)
{
    return PartnerPictures::createFigure(m_PartnerData->getHeroPartnerAt(index), height);
}

// The selection is read from the scene manager at call time, so after it changes both the old and
// the new head need this call to swap their pictures.
void HeroPartnerSceneBLL::updateHeroHeadMessage(HeroPartnerHead* head, int index)
{
    if (!head) return;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(index);
    if (!partner) return;
    const bool selected = index == HeroPartnerSceneManager::shareManager()->getSelectHero();
    head->updateHeroHeadMessage(selected ? partner->highLightSpriteId : partner->headSpriteId);
}

CUITableView* HeroPartnerSceneBLL::createHeroListTableView(CUITableView*& table, CUITableViewDataSource* source,
                                                           CUITableViewDelegate* delegate,
                                                           HeroPartnerSceneProObj* holder)
{
    // Cleared first, so that a failure below leaves the caller's pointer null and not on an
    // earlier strip.
    table = nullptr;
    if (!holder || !holder->m_ShowHeadTar) return nullptr;
    const float height = holder->m_ShowHeadTar->getContentSize().height;
    const engine::Point place = holder->m_ShowHeadTar->getPosition();
    // Stored through the reference before reloadData, so the source can already tell this strip by
    // its pointer when asked for cells.
    table = CUITableView::create(source, engine::Size(kHeadStripWidth, height));
    if (!table) return nullptr;
    table->setViewSize(engine::Size(kHeadStripWidth, height + kHeadStripExtraHeight));
    table->setDelegate(delegate);
    table->setDirection(kCUIScrollViewDirectionHorizontal);
    table->setTouchEnabled(true);
    table->reloadData();
    table->setAnchorPoint(engine::Point(0, 0));
    // Only x is shifted: a placeholder at (50, 200) puts the strip at (80, 200).
    table->setPosition(engine::Point(place.x + kHeadStripShiftX, place.y));
    return table;
}

CUITableView* HeroPartnerSceneBLL::createHeroImageTableView(CUITableView*& table, CUITableViewDataSource* source,
                                                            CUITableViewDelegate* delegate,
                                                            HeroPartnerSceneProObj* holder)
{
    table = holder ? PartnerPictures::createStrip(source, delegate, holder->m_HeroImageBG) : nullptr;
    // Filled only now that the screen holds it, so its cells are asked as pictures, not heads.
    if (table) table->reloadData();
    return table;
}

void HeroPartnerSceneBLL::onExecuteHttpReceiveData(HERO_SELECT_TYPE type, ResponseHeader header, std::string content,
                                                   HeroPartnerEquitment* detailPopUp, HeroPartnerInEquitment* chooser)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Done ahead of the switch, so a dropped reply, a failed decode and a type without a case
    // dismiss the overlay too.
    navigator->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    switch (type) {
    case HERO_SELECT_EXIT:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (!m_PartnerData->decodeHeroPartnerDropOut(content)) return;
        // The reply has been accepted by now, so the selected partner leaves the local list before
        // the partner screen is opened again at index 0.
        m_PartnerData->removeHeroPartnerAt(HeroPartnerSceneManager::shareManager()->getSelectHero());
        navigator->showPartnerScene(0); // replaces the partner screen
        break;
    case HERO_SELECT_RELOAD:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        // Without the player's own list the screen would act on another player's heroes.
        if (!m_PartnerData->decodeGetHeroPartnerList(content)) {
            navigator->showGameMainScene(); // replaces the partner screen
            return;
        }
        navigator->showPartnerScene(0); // replaces the partner screen
        break;
    case HERO_SELECT_MESSAGE: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        // Unlike the reload case, a list that does not decode here ends quietly and the partner
        // screen stays.
        if (!m_PartnerData->decodeGetHeroPartnerList(content)) return;
        HeroPartnerMessage* page = HeroPartnerMessageLoader::load();
        if (!page) return;
        page->setSelectHero(HeroPartnerSceneManager::shareManager()->getSelectHero());
        navigator->showPartnerMessageScene(page); // replaces the partner screen
        break;
    }
    case HERO_SELECT_DRUG: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_HeroDrug, header)) return;
        HeroPartnerDrug* drugs = HeroPartnerDrugLoader::load();
        if (!drugs) return;
        drugs->setSelectType(0);
        drugs->setSelectHero(HeroPartnerSceneManager::shareManager()->getSelectHero());
        // The drug screen hands the force list to its force page, as its first request's.
        drugs->onExecuteHttpReceiveData(header, content);
        navigator->showPartnerDrugScene(drugs); // replaces the partner screen
        break;
    }
    case HERO_SELECT_TRAIN: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_HeroTrain, header)) return;
        HeroPartnerTrain* training = HeroPartnerTrainLoader::load();
        if (!training) return;
        training->setSelectHero(HeroPartnerSceneManager::shareManager()->getSelectHero());
        // The training screen reads the index reply itself, as its first request's.
        training->onExecuteHttpReceiveData(header, content);
        navigator->showPartnerTrainScene(training); // replaces the partner screen
        break;
    }
    case HERO_SELECT_EQUIP_DETAIL:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Store, header) || !detailPopUp) return;
        if (!m_PartnerData->decodeGetHeroGetEquitIndex(content, detailPopUp->getEquipIndex())) return;
        navigator->addSubLayer(detailPopUp);
        break;
    case HERO_SELECT_INHERIT: {
        if (!connection->checkCommandForHeader(RequestEnum_Command_HeroInheritService, header)) return;
        GameDataManager* hub = GameDataManager::shareManager();
        // Zero ends the case with nothing shown. Otherwise result and reason are read from the
        // shared inheritance data: success opens the inheritance screen, another result shows its
        // reason as a tip, and one without a reason shows nothing.
        if (hub->decodeHeroInheritanceProtoData(content) == 0) return;
        const HeroInheritanceData& inheritance = *hub->getHeroInheritData();
        if (inheritance.resultType == HeroInheritEnum_HeroInheritResultType_Success) {
            navigator->showHeroInheritanceScene(); // replaces the partner screen
        } else if (!inheritance.reason.empty()) {
            PopTipsView::showPopMessage(nullptr, inheritance.reason.c_str());
        }
        break;
    }
    case HERO_SELECT_EQUIP_LIST:
        if (!connection->checkCommandForHeader(RequestEnum_Command_Equipment, header)) return;
        // Decoding comes first, since showEquipListAnswer reads the kind of answer from the
        // partner data and not from the content.
        if (!m_PartnerData->decodeGetHeroGetEquitList(content)) return;
        showEquipListAnswer(chooser);
        break;
    default: break;
    }
}
