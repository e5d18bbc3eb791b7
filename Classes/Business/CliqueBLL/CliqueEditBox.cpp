#include "Business/CliqueBLL/CliqueEditBox.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/NineSliceSprite.h"

namespace {

constexpr const char* kInputBackground = "Texture/NEW/UI_ShuRuKuang.png";
constexpr const char* kInputFont = "helvetica";
const engine::Color3B kWhite(255, 255, 255);

} // namespace

CUIEditBox* createCliqueEditBox(engine::Node* frame, const char* placeholderKey)
{
    if (!frame) return nullptr;
    CUIEditBox* box = CUIEditBox::create(frame->getContentSize(), engine::NineSliceSprite::create(kInputBackground));
    if (!box) return nullptr;
    box->setAnchorPoint(engine::Point(0.0f, 0.5f));
    box->setPosition(frame->getPosition());
    box->setPlaceHolder(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(placeholderKey).c_str());
    box->setPlaceholderFontName(kInputFont);
    box->setPlaceholderFontColor(kWhite);
    box->setInputMode(kEditBoxInputModeSingleLine);
    return box;
}
