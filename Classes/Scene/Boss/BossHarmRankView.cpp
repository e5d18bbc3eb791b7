/*
 * Builds the damage ranking in code: a list panel, a bar for the player's own row, a title and a
 * row for each ranked unit. init reads the boss data as it stands at that moment, so the ranking
 * and the user data must be in place before the view is initialised. Without a ranking the panel
 * and the bar stay empty under a different title. The text table is loaded in init and given back
 * in the destructor.
 */
#include "Scene/Boss/BossHarmRankView.h"

#include "AppShell/DataInfoFile.h"
#include "Data/BossData.h"
#include "Data/BossDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include <string>

namespace {

constexpr const char* kBoldFont = "Helvetica-Bold";
constexpr const char* kPlainFont = "Helvetica";
constexpr float kTitleSize = 22.0f;
constexpr float kRowTextSize = 18.0f;
constexpr float kPlaceX = 15.0f;
constexpr float kNickX = 100.0f;
// The damage stands this far right of the middle.
constexpr float kDamageFromMiddle = 100.0f;

const engine::Color3B kWhite(255, 255, 255);
// A light red: a pure one barely stands out from the blue stripes and the own row's bar.
const engine::Color3B kNameRed(255, 140, 140);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kYellow(255, 255, 0);

DataInfoFile& tables()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

engine::NineSliceSprite* panelPart(const char* path, const engine::Size& size, const engine::Point& anchor,
                                   const engine::Point& position, std::uint8_t opacity)
{
    engine::NineSliceSprite* part = engine::NineSliceSprite::create(path);
    // A picture that cannot be loaded gives an empty part instead of null, so init can size it,
    // place it and add children to it without a check.
    if (!part) part = engine::NineSliceSprite::create();
    part->setPreferredSize(size);
    part->setAnchorPoint(anchor);
    part->setPosition(position);
    part->setOpacity(opacity);
    part->setColor(kWhite);
    return part;
}

// A label of the row text size, vertically centred on y, its centre at x.
void addRowLabel(engine::Node* row, const std::string& text, const char* font, const engine::Color3B& colour, float x,
                 float y)
{
    engine::Label* label = engine::Label::create(text.c_str(), font, kRowTextSize);
    // Without a label only this one text is left out; the rest of the row is still built.
    if (!label) return;
    label->setColor(colour);
    label->setOpacity(255);
    label->setPosition(engine::Point(x, y));
    row->addChild(label);
}

} // namespace

BossHarmRankView* BossHarmRankView::create()
{
    return engine::createAutoreleased<BossHarmRankView>();
}

bool BossHarmRankView::init()
{
    if (!engine::ColorLayer::init()) return false;
    // Has to come before the first text lookup below. The result is kept so that the destructor
    // knows whether there is something to release.
    m_LoadedTexts = tables().loadChineseInfoData();
    m_ListBG = panelPart("Texture/NEW/UI_0033.png", engine::Size(380, 284), engine::Point(0.5f, 0.5f),
                         engine::Point(215, 407), 100);
    addChild(m_ListBG);
    m_OwnRowBar = panelPart("Texture/NEW/TP_ShiJieBOSS_01.png", engine::Size(378, 33), engine::Point(0.5f, 0.0f),
                            engine::Point(215, 266), 255);
    addChild(m_OwnRowBar);

    const engine::Size size = m_ListBG->getContentSize();
    const engine::Array* ranking = GameDataManager::shareManager()->getBossDataManager()->harmRankList;
    // A null list and an empty one are treated alike.
    const bool ranked = ranking && recordCount(ranking) > 0;
    // The temporary string lives until the whole call has returned, so its c_str() stays valid
    // inside create.
    engine::Label* title = engine::Label::create(
        tables().copyChineseNameAtKey(ranked ? "BossHarmRankTitle" : "BossNoRankTips").c_str(), kBoldFont, kTitleSize);
    if (title) {
        title->setOpacity(255);
        title->setColor(kYellow);
        title->setAnchorPoint(engine::Point(0.5f, 1.0f));
        // The anchor is the middle of the title's top edge, so for a panel 380 by 284 it hangs
        // from (190, 284).
        title->setPosition(engine::Point(size.width / 2, size.height));
        m_ListBG->addChild(title);
    }
    // An empty ranking is a valid view, not a failed init; the player's own row is left out too.
    if (!ranked) return true;
    addRows(size.width, size.height);
    addOwnRow();
    return true;
}

BossHarmRankView::~BossHarmRankView()
{
    // Releases only when init's load succeeded, which keeps loads and releases paired.
    if (m_LoadedTexts) tables().releaseChineseInfoData();
}

void BossHarmRankView::addRows(float width, float height)
{
    const engine::Array* ranking = GameDataManager::shareManager()->getBossDataManager()->harmRankList;
    for (int i = 0; i < recordCount(ranking); ++i) {
        const BossRankUnit* unit = recordAt<BossRankUnit>(ranking, i);
        // Rows 0, 2, 4 get the blue stripe. The odd ones have alpha 0 but are still needed as
        // parents that place their labels.
        const bool striped = i % 2 == 0;
        engine::ColorLayer* row = striped ? engine::ColorLayer::create(engine::Color4B(29, 90, 138, 80), width, kRowHeight)
                                          : engine::ColorLayer::create(engine::Color4B(255, 255, 255, 0), width, kRowHeight);
        // Skipping a row leaves a gap and does not shift the others, since each position is worked
        // out from i.
        if (!row) continue;
        // y grows upwards, so later rows are subtracted further: row 2 lies two row heights below
        // row 0.
        row->setPosition(engine::Point(0, height - kFirstRowBelowTop - kRowHeight * static_cast<float>(i)));
        m_ListBG->addChild(row);
        const float middle = kRowHeight / 2;
        addRowLabel(row, std::to_string(unit->place), kBoldFont, kWhite, kPlaceX, middle);
        addRowLabel(row, unit->nick, kBoldFont, kNameRed, kNickX, middle);
        addRowLabel(row, std::to_string(unit->damage), kPlainFont, kGreen, width / 2 + kDamageFromMiddle, middle);
    }
}

void BossHarmRankView::addOwnRow()
{
    const BossUserData& own = *GameDataManager::shareManager()->getBossDataManager()->userData;
    const engine::Size bar = m_OwnRowBar->getContentSize();
    const float middle = bar.height / 2;
    // A place of 0 or less means unranked and shows the table's "wu" text; a place of 3 shows "3".
    const std::string place = own.place > 0 ? std::to_string(own.place) : tables().copyChineseNameAtKey("wu");
    addRowLabel(m_OwnRowBar, place, kBoldFont, kWhite, kPlaceX, middle);
    addRowLabel(m_OwnRowBar, GameDataManager::shareManager()->getPlayerInfo()->name, kBoldFont, kNameRed, kNickX, middle);
    // Measured from the middle because bar and panel differ in width but are both centred at x
    // 215: 189 + 100 in a bar of 378 and 190 + 100 in a panel of 380 fall on the same column.
    addRowLabel(m_OwnRowBar, std::to_string(own.damage), kPlainFont, kGreen, bar.width / 2 + kDamageFromMiddle, middle);
}
