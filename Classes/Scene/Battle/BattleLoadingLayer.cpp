/*
 * Shows a random tip and a progress bar while a battle is prepared. Loading the layout binds the
 * labels, sprites and bar and stores maxLength; onNodeLoaded then chooses the tip and sets the bar
 * to zero width. From then on updatePercent alone moves the bar. Each step checks for the widget
 * or data it needs and skips its part when that is absent, leaving what the layout shows.
 */
#include "Scene/Battle/BattleLoadingLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compared with the texture's width in pixels: 200 keeps the sprite's scale, 201 sets it to 0.7.
constexpr int kWidePicture = 200;
constexpr float kWidePictureScale = 0.7f;

// A tip's level, name and description; null texts where the entry lacks them.
struct Tip {
    // The tip's key in the dictionary, which also serves as its key in the image table and as its
    // sprite id. The texts below are borrowed from the dictionary, so a Tip must not outlive it.
    std::string key;
    const engine::String* level = nullptr;
    const engine::String* name = nullptr;
    const engine::String* desc = nullptr;
};

// Null for a missing array, an index past its end or an entry that is not a string, so short or
// mistyped tips need no checks of their own.
const engine::String* textAt(const engine::Array* values, std::size_t index)
{
    return values && index < values->count() ? dynamic_cast<const engine::String*>(values->objectAtIndex(index)) : nullptr;
}

} // namespace

BattleLoadingLayer* BattleLoadingLayer::create()
{
    return engine::createAutoreleased<BattleLoadingLayer>();
}

void BattleLoadingLayer::updatePercent(int percent)
{
    engine::log("[BattleLoadingLayer] updatePercent : %d", percent);
    if (m_Percent) m_Percent->setString((std::to_string(percent) + "%").c_str());
    // Widened to 64 bits so that the product cannot overflow an int. With a maxLength of 345, 50 %
    // gives 17250 / 100 = 172. The percent is used as passed, so keeping it within 0 to 100 is up
    // to the caller.
    setBarWidth(static_cast<float>(static_cast<std::int64_t>(m_MaxLength) * percent / 100));
}

const engine::LayoutBindingTable& BattleLoadingLayer::layoutBindings() const
{
    // Built once and shared by all layers, as it holds member pointers and not the members of one
    // layer.
    static const auto table = engine::LayoutBindings<BattleLoadingLayer>()
                                  .member("m_UnitImage", &BattleLoadingLayer::m_UnitImage)
                                  .member("m_Name", &BattleLoadingLayer::m_Name)
                                  .member("m_Desc", &BattleLoadingLayer::m_Desc)
                                  .member("m_Percent", &BattleLoadingLayer::m_Percent)
                                  .member("m_ProgessBar", &BattleLoadingLayer::m_ProgessBar)
                                  .member("m_ProgressBG", &BattleLoadingLayer::m_ProgressBG);
    return table;
}

bool BattleLoadingLayer::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    // Compared as std::string, so the text counts and not the pointer.
    if (target != this || std::string(name) != "maxLength") return false;
    m_MaxLength = value.intValue();
    return true;
}

void BattleLoadingLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    engine::log("[BattleLoadingLayer] onNodeLoaded");
    showTip();
    setBarWidth(0.0f);
}

void BattleLoadingLayer::showTip()
{
    engine::Dictionary* tips = engine::PropertyList::readDictionary(kTipsFile);
    if (!tips) return;
    // A level 30 player has a limit of 30, a level 31 player one of 60.
    const int limit = tipLevelLimit(GameDataManager::shareManager()->getPlayerInfo()->level);
    std::vector<Tip> suited;
    for (const std::string& key : tips->allKeys()) {
        const auto* values = dynamic_cast<const engine::Array*>(tips->objectForKey(key));
        Tip tip{key, textAt(values, 0), textAt(values, 1), textAt(values, 2)};
        // A level that does not read as a number (or passes int) may be any level: not shown.
        const int level = tip.level ? ToolsUtil::checkStringToInt(tip.level->value()) : 0;
        // At a limit of 30, a tip of level 25 stays and one of level 45 is dropped. A tip without
        // a level counts as 0 and stays.
        if (level < 0 || level > limit) continue;
        suited.push_back(tip);
    }
    // Also keeps the remainder below from dividing by zero.
    if (suited.empty()) return;
    // The remainder turns the draw into an index: 17 with five suited tips picks index 2.
    const Tip& tip = suited[static_cast<std::size_t>(engine::RandomSource::current().next()) % suited.size()];
    if (tip.name && m_Name) m_Name->setString(tip.name->value().c_str());
    if (tip.desc && m_Desc) m_Desc->setString(tip.desc->value().c_str());
    showTipPicture(tip.key);
}

void BattleLoadingLayer::showTipPicture(const std::string& key)
{
    DataInfoFile& tables = *GameDataManager::shareManager()->getDataInfo();
    const bool loaded = tables.loadImageInfoData();
    const char* found = tables.getImageNameAtKey(key);
    // Copied before the table is released, as the found text may belong to it.
    const std::string name = found ? found : "";
    if (loaded) tables.releaseImageInfoData();
    // Table values may come from a downloaded pack: only plain package names are opened.
    if (name.empty() || !engine::FileUtils::isSafeRelativeName(name) || !m_UnitImage) return;
    // A key that does not read as a sprite id gives the default picture, as id 0 does.
    const int spriteId = std::max(ToolsUtil::checkStringToInt(key), 0);
    const std::string path = ToolsUtil::spriteIdToReadImageName(spriteId, name);
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(path);
    if (!texture) return;
    m_UnitImage->setTexture(texture);
    // The rectangle is set to the whole new texture, so the picture is not cut to the area used
    // for the previous one.
    m_UnitImage->setTextureRect(engine::Rect(0.0f, 0.0f, texture->getContentSize().width, texture->getContentSize().height));
    if (texture->getPixelsWide() > kWidePicture) m_UnitImage->setScale(kWidePictureScale);
}

// Changes the width only; the height stays as the bar has it.
void BattleLoadingLayer::setBarWidth(float width)
{
    if (!m_ProgessBar) return;
    m_ProgessBar->setPreferredSize(engine::Size(width, m_ProgessBar->getPreferredSize().height));
}

BattleLoadingLayerLoader* BattleLoadingLayerLoader::loader()
{
    return engine::createAutoreleased<BattleLoadingLayerLoader>();
}

// By the time this returns a layer, its tip has been chosen, so each load draws anew.
BattleLoadingLayer* BattleLoadingLayerLoader::load()
{
    return LayoutLoader::load<BattleLoadingLayer>(loader());
}
