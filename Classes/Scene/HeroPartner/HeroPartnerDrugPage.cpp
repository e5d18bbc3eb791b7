/*
 * Implements one page of drug rows for the force, trick and spell kinds, which differ in the
 * request type and icon prefix held by their DrugPageKind. A drug button sends a use request,
 * guarded by the busy flag of the parent screen. An accepted use is applied to the HeroDrug
 * already held, without fetching the list again, and setMessage redraws the rows from it.
 * m_SelectType decides how a reply is decoded: 0 as a drug list, 1 as the result of a use. The
 * page finds the screen through getParent, so it has to be a direct child of it.
 */
#include "Scene/HeroPartner/HeroPartnerDrugPage.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroDrug.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerDrug.h"

#include "engine/base/Array.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroDrugService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstdio>
#include <string>

namespace {

// The table of differences between the three pages.
const DrugPageKind kForceKind{HeroDrugEnum_HeroDrugType_Force, "Texture/NEW/icon_WuLiDan_"};
const DrugPageKind kTrickKind{HeroDrugEnum_HeroDrugType_Trick, "Texture/NEW/icon_JueJiDan_"};
const DrugPageKind kSpellKind{HeroDrugEnum_HeroDrugType_Spell, "Texture/NEW/icon_FaShuDan_"};

// Row i's icon: the prefix, i + 1 in two digits, ".png".
std::string iconOf(const char* prefix, int row)
{
    char number[12]; // any int with its sign
    // Rows count from 0 and pictures from 1, padded to two digits: row 0 of a lit force page
    // becomes "Texture/NEW/icon_WuLiDan_01.png".
    std::snprintf(number, sizeof number, "%02d", row + 1);
    return std::string(prefix) + number + ".png";
}

// Used of most as the bar's share: full past the most, empty when nothing is allowed or used.
float barScaleOf(const HeroDrugConsume& row)
{
    // Handled apart because the division below would have a zero divisor.
    if (row.maxConsumeCount == 0) return row.consumeCount > 0 ? 1.0f : 0.0f;
    // The casts come before the division: 3 of 4 gives 0.75, where whole numbers would give 0. A
    // count of 5 of 4 gives 1.25 and is cut to 1.
    const float ratio = static_cast<float>(row.consumeCount) / static_cast<float>(row.maxConsumeCount);
    return ratio > 1.0f ? 1.0f : ratio;
}

// Gives null for a missing drug, a missing list, a row outside it or an entry of another type, so
// callers need a single test. The negative check comes before the cast, which would turn -1 into a
// huge index.
HeroDrugConsume* consumeAt(const HeroDrug* drug, int row)
{
    if (!drug || !drug->consumeList || row < 0 || static_cast<std::size_t>(row) >= drug->consumeList->count()) {
        return nullptr;
    }
    return dynamic_cast<HeroDrugConsume*>(drug->consumeList->objectAtIndex(static_cast<std::size_t>(row)));
}

// The array length is deduced, so the range check follows the member's size. A valid index still
// gives null when the layout bound nothing there. The caller gets a plain pointer and no
// ownership.
template <class M, std::size_t N>
M* rowMember(const std::array<engine::Retained<M>, N>& row, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? row[static_cast<std::size_t>(index)].get() : nullptr;
}

} // namespace

HeroPartnerDrugPage::~HeroPartnerDrugPage() = default;

bool HeroPartnerDrugPage::init()
{
    if (!engine::Layer::init()) return false;
    m_PartnerData = GameDataManager::shareManager()->getHeroPartnerDataManager();
    return m_PartnerData != nullptr;
}

void HeroPartnerDrugPage::setSelectType(int type)
{
    // Anything other than 1 counts as 0, so an odd value leads to reading a drug list.
    m_SelectType = type == 1 ? 1 : 0;
}

HeroPartnerDrug* HeroPartnerDrugPage::drugScreen() const
{
    // Null while the page has no parent or sits under a node of another class; callers test for
    // both at once.
    return dynamic_cast<HeroPartnerDrug*>(getParent());
}

// Each button has its own handler because the row is not read from the sender. Button n asks for
// quality level n, and readUseReply turns that back into row n - 1.
void HeroPartnerDrugPage::onDrugButton1(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_One);
}

void HeroPartnerDrugPage::onDrugButton2(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Two);
}

void HeroPartnerDrugPage::onDrugButton3(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Three);
}

void HeroPartnerDrugPage::onDrugButton4(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Four);
}

void HeroPartnerDrugPage::onDrugButton5(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Five);
}

void HeroPartnerDrugPage::onDrugButton6(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Six);
}

void HeroPartnerDrugPage::onDrugButton7(engine::Ref*, unsigned int)
{
    sendRequestType(m_SelectHero, HeroDrugEnum_QualityLevel_Seven);
}

void HeroPartnerDrugPage::sendRequestType(int partnerIndex, int quality)
{
    HeroPartnerDrug* screen = drugScreen();
    // The flag belongs to the screen, so a use also waits for a list request the screen has sent,
    // and the other way round.
    if (!screen || screen->getIsRequesting()) return;
    HeroPartner* partner = m_PartnerData->getHeroPartnerAt(partnerIndex);
    // Checked before the busy flag is set; otherwise a missing partner would leave the whole
    // screen blocked.
    if (!partner) return;
    screen->setIsRequesting(true);
    // These two values are the only record of the request: the first makes the reply decode as a
    // use, the second names the row to count up.
    m_SelectType = 1;
    m_UseQuality = quality;
    ScenesManager::shareManage()->showLoading(kLoadingText);
    HttpConnectManager::shareConnectManager()->sendHeroDrugUseRequest(
        this, HeroDrugEnum_HeroDrugRequestType_Use, static_cast<HeroDrugEnum_HeroDrugType>(m_Kind.drugType),
        static_cast<HeroDrugEnum_QualityLevel>(quality), partner->id);
}

// Called in two ways: by the connection for a use this page sent, and directly by the drug screen
// with a drug list, after it has set the type to 0.
void HeroPartnerDrugPage::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroDrug, header)) {
        if (m_SelectType == 1) {
            readUseReply(content); // may replace the drug screen
        } else {
            showHeroDrugForceMessage(content);
        }
    }
    // The parent is looked up only after the content was read, because reading may have replaced
    // the screen. The flag is cleared for refused replies as well.
    if (HeroPartnerDrug* screen = drugScreen()) screen->setIsRequesting(false);
}

void HeroPartnerDrugPage::showHeroDrugForceMessage(const std::string& content)
{
    // A new object for each list, so no rows of the partner shown before are carried over.
    m_HeroDrug = HeroDrug::create();
    if (m_PartnerData->decodeGetHeroPartnerDrugList(content, m_HeroDrug)) setMessage();
}

void HeroPartnerDrugPage::readUseReply(const std::string& content)
{
    std::string reason;
    // Starts from the current total, so if decoding leaves it untouched the same value is stored
    // back.
    int finalData = m_HeroDrug ? m_HeroDrug->forceAdd : 0;
    if (!m_PartnerData->decodeGetHeroDrugUse(content, reason, finalData)) {
        // A refused use shows the reason and leaves the counts as they were.
        PopTipsView::showPopMessage(this, reason.c_str());
        return;
    }
    if (m_HeroDrug) m_HeroDrug->forceAdd = finalData;
    if (m_UseQuality < HeroDrugEnum_QualityLevel_One || m_UseQuality > HeroDrugEnum_QualityLevel_Seven) return;
    // Levels count from one and rows from zero, so level three updates row 2.
    HeroDrugConsume* row = consumeAt(m_HeroDrug, m_UseQuality - 1);
    if (!row) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces the drug screen and this page
        return;
    }
    row->consumeCount += 1;
    // The count grows by one per accepted use, so equality catches the moment the limit is
    // reached: with a limit of 5, going from 4 to 5 sets canConsume to 0.
    if (row->consumeCount == row->maxConsumeCount) row->canConsume = 0;
    setMessage();
    const std::string done = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kUseSuccessKey);
    PopTipsView::showPopMessage(this, done.c_str());
}

void HeroPartnerDrugPage::onExecuteHttpError(int, const char* text)
{
    // m_SelectType keeps its value after an error; the screen resets it before feeding the next
    // list, and a new use sets it again.
    if (HeroPartnerDrug* screen = drugScreen()) screen->setIsRequesting(false);
    WindowsTips::showTextAfterLoading(text);
}

void HeroPartnerDrugPage::setMessage()
{
    for (int row = 0; row < kRowCount; ++row) {
        const HeroDrugConsume* consume = consumeAt(m_HeroDrug, row);
        // The entries are consecutive, so the first missing one ends the loop, and the rows after
        // it keep their present look.
        if (!consume) break;
        // With 3 used of 5 the bar is scaled to 0.6 and the text beside it reads "3/5".
        if (engine::NineSliceSprite* bar = drugTar(row)) bar->setScaleX(barScaleOf(*consume));
        if (engine::Label* text = drugProgress(row)) {
            text->setString((std::to_string(consume->consumeCount) + "/" + std::to_string(consume->maxConsumeCount)).c_str());
        }
        // Depends on the limit and not on what is left: a row at 5/5 stays lit, while one with a
        // limit of 0 is dark.
        setButtonHight(row, consume->maxConsumeCount != 0);
    }
}

void HeroPartnerDrugPage::setButtonHight(int row, bool lit)
{
    engine::ControlButton* button = drugButton(row);
    if (!button) return;
    const std::string path = iconOf(lit ? m_Kind.litIconPrefix : kDarkIconPrefix, row);
    engine::Sprite* picture = ToolsUtil::createSpriteFromPath(path);
    // Without a picture the frame is null and both states get an empty sprite, so the button still
    // receives valid backgrounds.
    engine::SpriteFrame* frame = picture ? picture->displayFrame() : nullptr;
    engine::NineSliceSprite* normal =
        frame ? engine::NineSliceSprite::createWithSpriteFrame(frame) : engine::NineSliceSprite::create();
    // A second sprite from the same frame, because each button state needs a node of its own.
    engine::NineSliceSprite* highlighted =
        frame ? engine::NineSliceSprite::createWithSpriteFrame(frame) : engine::NineSliceSprite::create();
    button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
    button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    // The button takes the size of the picture just set, so it follows a change between lit and
    // dark icons.
    button->setPreferredSize(normal->getContentSize());
}

engine::Label* HeroPartnerDrugPage::drugProgress(int row) const
{
    return rowMember(m_DrugProgress, row);
}

engine::NineSliceSprite* HeroPartnerDrugPage::drugTar(int row) const
{
    return rowMember(m_ProgressTar, row);
}

engine::ControlButton* HeroPartnerDrugPage::drugButton(int row) const
{
    return rowMember(m_OnDrugButton, row);
}

void HeroPartnerDrugPage::onExit()
{
    // The page is the receiver for its own use requests, apart from the screen, so it has to
    // withdraw itself when it leaves.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPartnerDrugPage::layoutBindings() const
{
    using P = HeroPartnerDrugPage;
    // One table, built on the first call, serves the pages of all three kinds, so their layouts
    // have to use the same names.
    static const auto table = engine::LayoutBindings<P>()
                                  .row("m_DrugProgress", &P::m_DrugProgress, 1)
                                  .member("m_forceAdd", &P::m_forceAdd)
                                  .row("m_ProgressTar", &P::m_ProgressTar, 1)
                                  .row("m_OnDrugButton", &P::m_OnDrugButton, 1)
                                  .control("onDrugButton1", &P::onDrugButton1)
                                  .control("onDrugButton2", &P::onDrugButton2)
                                  .control("onDrugButton3", &P::onDrugButton3)
                                  .control("onDrugButton4", &P::onDrugButton4)
                                  .control("onDrugButton5", &P::onDrugButton5)
                                  .control("onDrugButton6", &P::onDrugButton6)
                                  .control("onDrugButton7", &P::onDrugButton7);
    return table;
}

// The kind is fixed at construction. A further kind would need its own DrugPageKind, a class like
// this one, a loader, and a case and slot in HeroPartnerDrug.
HeroPartnerDrugForce::HeroPartnerDrugForce() : HeroPartnerDrugPage(kForceKind) {}

HeroPartnerDrugForce* HeroPartnerDrugForce::create()
{
    return engine::createAutoreleased<HeroPartnerDrugForce>();
}

HeroPartnerDrugTrick::HeroPartnerDrugTrick() : HeroPartnerDrugPage(kTrickKind) {}

HeroPartnerDrugTrick* HeroPartnerDrugTrick::create()
{
    return engine::createAutoreleased<HeroPartnerDrugTrick>();
}

HeroPartnerDrugSpell::HeroPartnerDrugSpell() : HeroPartnerDrugPage(kSpellKind) {}

HeroPartnerDrugSpell* HeroPartnerDrugSpell::create()
{
    return engine::createAutoreleased<HeroPartnerDrugSpell>();
}

HeroPartnerDrugForceLoader* HeroPartnerDrugForceLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerDrugForceLoader>();
}

// HeroPartnerDrug::buildPage checks the result for null and then leaves the kind without a page;
// the trick and spell loaders are used the same way.
HeroPartnerDrugForce* HeroPartnerDrugForceLoader::load()
{
    return LayoutLoader::load<HeroPartnerDrugForce>(loader());
}

HeroPartnerDrugTrickLoader* HeroPartnerDrugTrickLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerDrugTrickLoader>();
}

HeroPartnerDrugTrick* HeroPartnerDrugTrickLoader::load()
{
    return LayoutLoader::load<HeroPartnerDrugTrick>(loader());
}

HeroPartnerDrugSpellLoader* HeroPartnerDrugSpellLoader::loader()
{
    return engine::createAutoreleased<HeroPartnerDrugSpellLoader>();
}

HeroPartnerDrugSpell* HeroPartnerDrugSpellLoader::load()
{
    return LayoutLoader::load<HeroPartnerDrugSpell>(loader());
}
