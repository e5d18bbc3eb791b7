/*
 * Draws one row of the board from an announcement and its downloaded picture. Loading the layout
 * creates a hidden new mark; updateTitleAtIndex then sets picture, title and mark from the list,
 * and setNewMarkVisible also lets the board clear the mark when the row is opened.
 */
#include "Scene/Announcement/AnnounceListItem.h"

#include "AppShell/LayoutLoader.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Net/FileDownloader.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr const char* kFolder = "announce/";
const engine::Point kNewMarkPlace(16.0f, 60.0f);

} // namespace

AnnounceListItem* AnnounceListItem::create()
{
    return engine::createAutoreleased<AnnounceListItem>();
}

// An address ending in notice3.png gives announce/notice3.png. Just the file name is kept, so two
// addresses with the same file name share one local file.
std::string AnnounceListItem::localNameOf(const std::string& imageUrl)
{
    return kFolder + FileDownloader::fileNameFromUrl(imageUrl);
}

void AnnounceListItem::updateTitleAtIndex(int index)
{
    const Announce* announce = GameDataManager::shareManager()->getAnnounceInfo()->getAnnounceAtIndex(index);
    if (!announce) return;
    // Must lead to the same file the board downloaded; both sides build the name with localNameOf.
    const std::string path = engine::FileUtils::instance().getWritablePath() + localNameOf(announce->imgUrl);
    // A picture that has not arrived (or does not read) leaves the layout's background.
    engine::Sprite* picture = engine::Sprite::create(path);
    // A sprite without a frame counts as no picture, so the title label stays visible.
    const bool pictured = m_ItemBG && picture && picture->displayFrame();
    if (pictured) m_ItemBG->setSpriteFrame(picture->displayFrame());
    // The picture carries the title; a row without it writes the title itself.
    if (Title) {
        Title->setString(announce->title.c_str());
        // Set in both directions, because the same row may be filled again once its picture has
        // arrived.
        Title->setVisible(!pictured);
    }
    setNewMarkVisible(!announce->isRead);
}

void AnnounceListItem::setNewMarkVisible(bool visible)
{
    if (m_newMark) m_newMark->setVisible(visible);
}

const engine::LayoutBindingTable& AnnounceListItem::layoutBindings() const
{
    using T = AnnounceListItem;
    static const auto table = engine::LayoutBindings<T>().member("Title", &T::Title).member("m_ItemBG", &T::m_ItemBG);
    return table;
}

void AnnounceListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Stops a second load notice from adding a second mark.
    if (m_newMark) return;
    m_newMark = engine::Sprite::create(kNewMarkImage);
    // An empty sprite stands in when the image cannot be made, so the pointer used below is valid.
    if (!m_newMark) m_newMark = engine::Sprite::create();
    m_newMark->setPosition(kNewMarkPlace);
    // Hidden until the row is filled and its read state is known.
    m_newMark->setVisible(false);
    addChild(m_newMark, 1);
}

AnnounceListItemNodeLoader* AnnounceListItemNodeLoader::loader()
{
    return engine::createAutoreleased<AnnounceListItemNodeLoader>();
}

AnnounceListItem* AnnounceListItemNodeLoader::load()
{
    return LayoutLoader::load<AnnounceListItem>(loader());
}
