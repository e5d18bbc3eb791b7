/*
 * Builds the partner picker's table and fills its rows on demand. A row is drawn from the partner
 * at the same index of the partner list, and the practice manager adds which index is selected and
 * which kind of gain to show. Row numbers and the selection are list indexes, so the list must
 * keep its order while the picker is open.
 */
#include "Business/HeroPracticeBLL/HeroPracticeSelectPartnerBLL.h"

#include "AppShell/ToolsUtil.h"
#include "Business/HeroPracticeBLL/HeroPracticeSelectItemProObj.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"

#include <string>

namespace {

// Borrows only the picture's frame, so the target keeps its own place and size settings. A missing
// picture leaves the former frame.
void showFrameOf(engine::Sprite* target, engine::Sprite* picture)
{
    if (target && picture) target->setDisplayFrame(picture->displayFrame());
}

} // namespace

HeroPracticeSelectPartnerBLL* HeroPracticeSelectPartnerBLL::create()
{
    return engine::createAutoreleased<HeroPracticeSelectPartnerBLL>();
}

CUITableView* HeroPracticeSelectPartnerBLL::createHeroListTableView(CUITableViewDataSource* source,
                                                                    CUITableViewDelegate* delegate,
                                                                    engine::NineSliceSprite* background)
{
    // The background supplies both the size and the position of the table, so there is nothing to
    // build without it.
    if (!background) return nullptr;
    CUITableView* table = CUITableView::create(source, background->getContentSize());
    if (!table) return nullptr;
    table->setDelegate(delegate);
    table->setDirection(kCUIScrollViewDirectionVertical);
    table->setTouchEnabled(true);
    table->setAnchorPoint(engine::Point(0, 0));
    table->setPosition(background->getPosition());
    return table;
}

void HeroPracticeSelectPartnerBLL::updateItemMessage(HeroPracticeSelectItemProObj* widgets, int index)
{
    GameDataManager* hub = GameDataManager::shareManager();
    HeroPartner* partner = hub->getHeroPartnerDataManager()->getHeroPartnerAt(index);
    if (!widgets || !partner) return;
    HeroPracticeDataManager* practice = hub->getHeroPracticeDataManager();
    // Set on every draw, for true and false alike, so redrawing a row that lost the selection also
    // takes its mark away.
    if (widgets->m_Selected) widgets->m_Selected->setVisible(index == practice->getSelectHero());

    // Stays null for a practice type without a case below. The row then keeps its former gain icon
    // and count, while picture, name and level are still drawn.
    const char* icon = nullptr;
    std::string count;
    // The type picks the icon and the matching partner field together: for MONEY and a partner
    // with money 250 the row shows the TP_TongQian picture and "250".
    switch (practice->getHeroPracticeType()) {
    case HeroPracticeEnum_HeroPracticeType_EXP:
        icon = "Texture/Common/TP_JingYan.png";
        count = std::to_string(partner->exp);
        break;
    case HeroPracticeEnum_HeroPracticeType_MONEY:
        icon = "Texture/Common/TP_TongQian.png";
        count = std::to_string(partner->money);
        break;
    case HeroPracticeEnum_HeroPracticeType_SPIRIT:
        icon = "Texture/Common/TP_XianQi.png";
        count = std::to_string(partner->spirit);
        break;
    }
    if (icon) {
        if (widgets->m_Count) widgets->m_Count->setString(count.c_str());
        showFrameOf(widgets->m_GetTypeImage, ToolsUtil::createSpriteFromPath(icon));
    }
    showFrameOf(widgets->m_Image, ToolsUtil::createSpriteFromPng(partner->headSpriteId));
    if (widgets->m_Name) widgets->m_Name->setString(partner->name.c_str());
    if (widgets->m_Level) widgets->m_Level->setString(("Lv." + std::to_string(partner->level)).c_str());
}
