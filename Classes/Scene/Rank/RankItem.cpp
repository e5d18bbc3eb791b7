/*
 * Fills one list row from either the ranking data or the arena data. Both fills run in the same
 * order: undo what a guild row may have changed, fetch the entry, show its place, then write the
 * columns. Because a row object is used again for other entries, whatever one fill hides or moves
 * has to be set back by the next. Widgets are checked for null before use, so a layout lacking one
 * still fills the rest.
 */
#include "Scene/Rank/RankItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/RankData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "RankService.pb.h"

#include <string>

namespace {

constexpr const char* kTopBackground = "Texture/NEW/TP_PaiHangBang_01.PNG";
constexpr const char* kPlainBackground = "Texture/NEW/TP_PaiHangBang_02.PNG";
constexpr const char* kCrowns[] = {"Texture/NEW/TP_HuangGuan_01.PNG", "Texture/NEW/TP_HuangGuan_02.PNG",
                                   "Texture/NEW/TP_HuangGuan_03.PNG"};
// Has to match the number of pictures in kCrowns, which showPlace indexes by place.
constexpr int kCrownedPlaces = 3;

// Takes over only the display frame; `picture` itself is not added to the stage. When the picture
// or its frame is missing, the target keeps what it showed before.
void showPicture(engine::Sprite* target, engine::Sprite* picture)
{
    if (target && picture && picture->displayFrame()) target->setDisplayFrame(picture->displayFrame());
}

} // namespace

RankItem* RankItem::create()
{
    return engine::createAutoreleased<RankItem>();
}

void RankItem::updateRankItemAtIndex(int index)
{
    const RankData& ranks = *GameDataManager::shareManager()->getRankData();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Runs ahead of the entry check, so even a row without an entry gets its head pictures and
    // name anchor back; its texts stay as they were.
    resetColumns();
    const RankUnit* entry = ranks.getRankItemAtIndex(index);
    if (!entry) return;
    // The entries lie in reverse, best last. With 10 entries, index 9 gives place 1 and index 0
    // gives place 10. This place decides the crown, while the number printed on other rows is the
    // entry's own rank.
    showPlace(ranks.getRankSize() - index, entry->rank);
    // A guild entry has no head picture to show: the name column takes the guild's name, and the
    // last column its membership instead of a guild name.
    if (ranks.currentType == RankEnum_RankRequestType_CLIQUELEVEL) {
        if (m_HeadSprite) m_HeadSprite->setVisible(false);
        if (m_HeadSpriteBG) m_HeadSpriteBG->setVisible(false);
        if (m_Name) {
            m_Name->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_Name->setString(entry->cliqueName.c_str());
        }
        if (m_Level) m_Level->setString(std::to_string(entry->value).c_str());
        if (m_Part) m_Part->setString(std::to_string(entry->cliqueMembership).c_str());
        return;
    }
    showPicture(m_HeadSprite, ToolsUtil::createSpriteFromPng(entry->headSpriteId));
    if (m_Name) m_Name->setString(entry->nick.c_str());
    const bool tower = ranks.currentType == RankEnum_RankRequestType_CLIMBTOWER;
    // The tower list shows its progress text, other lists the number. The temporary from to_string
    // lives until the whole statement ends, so the pointer stays valid during setString.
    if (m_Level) m_Level->setString(tower ? entry->towerProgress.c_str() : std::to_string(entry->value).c_str());
    if (m_Part) m_Part->setString(entry->cliqueName.c_str());
}

void RankItem::updateArenaRankItemAtIndex(int index)
{
    ArenaData* arena = GameDataManager::shareManager()->getArenaData();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    resetColumns();
    const ArenaUser* entry = arena->getRankUserAtIndex(index);
    if (!entry) return;
    // Same reversed order as in the ranking lists: of 50 entries, index 49 is place 1.
    showPlace(arena->getRankUserListSize() - index, entry->place);
    showPicture(m_HeadSprite, ToolsUtil::createSpriteFromPng(entry->headSpriteId));
    if (m_Name) m_Name->setString(entry->nick.c_str());
    if (m_Level) m_Level->setString(std::to_string(entry->level).c_str());
    if (m_Part) m_Part->setString(std::to_string(entry->combatPower).c_str());
}

void RankItem::resetColumns()
{
    if (m_HeadSprite) m_HeadSprite->setVisible(true);
    if (m_HeadSpriteBG) m_HeadSpriteBG->setVisible(true);
    if (m_Name) m_Name->setAnchorPoint(engine::Point(0.0f, 0.5f));
}

void RankItem::showPlace(int place, int placeNumber)
{
    // Both bounds guard the array access below, where place 1 reads kCrowns[0] and place 3 reads
    // kCrowns[2]. Place 4 gets the plain background and the number.
    const bool crowned = place >= 1 && place <= kCrownedPlaces;
    showPicture(m_BackGround, ToolsUtil::createSpriteFromPath(crowned ? kTopBackground : kPlainBackground));
    if (m_Rank) {
        // Crown and number exclude each other, and both are switched on every fill, since the row
        // may have shown the other kind before.
        m_Rank->setVisible(crowned);
        if (crowned) showPicture(m_Rank, ToolsUtil::createSpriteFromPath(kCrowns[place - 1]));
    }
    if (m_RankOut) {
        m_RankOut->setVisible(!crowned);
        if (!crowned) m_RankOut->setString(std::to_string(placeNumber).c_str());
    }
}

const engine::LayoutBindingTable& RankItem::layoutBindings() const
{
    using T = RankItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Rank", &T::m_Rank)
                                  .member("m_RankOut", &T::m_RankOut)
                                  .member("m_BackGround", &T::m_BackGround)
                                  .member("m_HeadSprite", &T::m_HeadSprite)
                                  .member("m_HeadSpriteBG", &T::m_HeadSpriteBG)
                                  .member("m_Name", &T::m_Name)
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Part", &T::m_Part);
    return table;
}

RankItemNodeLoader* RankItemNodeLoader::loader()
{
    return engine::createAutoreleased<RankItemNodeLoader>();
}

RankItem* RankItemNodeLoader::load()
{
    return LayoutLoader::load<RankItem>(loader());
}
