/*
 * Fills one row of the question list from the shared question data. The loader reads the layout,
 * whose nodes reach m_Flag and m_Title through the binding table, and updateMessage then writes
 * the title and swaps the mark, so a row can be filled again for another question.
 */
#include "Scene/CustomerSym/CustomerSymCheckItem.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Data/CustomerSymData.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "CustomerServiceSystemService.pb.h"

namespace {

constexpr const char* kDoneMark = "Texture/NEW/ZT_YiChuLi.png";
constexpr const char* kOpenMark = "Texture/NEW/ZT_JinXingZhong.png";

} // namespace

CustomerSymCheckItem* CustomerSymCheckItem::create()
{
    return engine::createAutoreleased<CustomerSymCheckItem>();
}

void CustomerSymCheckItem::updateMessage(int row)
{
    const CustomerSymData* question = CustomerSymShared::questionAt(row);
    if (!question) return;
    if (m_Title) m_Title->setString(question->title.c_str());
    // Any deal value but NONE counts as processed.
    const bool done = question->deal != CustomerServiceSystemEnum_DealStatusType_NONE;
    // A throwaway sprite, made only for its frame: the layout's own m_Flag stays in place and just
    // changes its picture.
    engine::Sprite* mark = ToolsUtil::createSpriteFromPath(done ? kDoneMark : kOpenMark);
    if (m_Flag && mark) m_Flag->setDisplayFrame(mark->displayFrame());
}

const engine::LayoutBindingTable& CustomerSymCheckItem::layoutBindings() const
{
    using T = CustomerSymCheckItem;
    // Built once and shared by all rows, as it holds member pointers and no instance.
    static const auto table = engine::LayoutBindings<T>().member("m_Flag", &T::m_Flag).member("m_Title", &T::m_Title);
    return table;
}

CustomerSymCheckItemLoader* CustomerSymCheckItemLoader::loader()
{
    return engine::createAutoreleased<CustomerSymCheckItemLoader>();
}

CustomerSymCheckItem* CustomerSymCheckItemLoader::load()
{
    return LayoutLoader::load<CustomerSymCheckItem>(loader());
}
