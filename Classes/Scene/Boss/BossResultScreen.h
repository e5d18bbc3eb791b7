#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/WidgetKinds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class BossDataManager;

namespace engine {
class Array;
} // namespace engine

// The five goods slots of the boss's result and award screens, bound from the layout by their
// numbered names (0 to 4): background, picture, count and name.
struct BossGoodsSlots {
    static constexpr std::size_t kSlots = 5;

    // The goods (CopyGetGoods) in slot order; a slot without goods is hidden with its background,
    // goods beyond the fifth are not shown.
    void show(const engine::Array* goods) const;

    std::array<engine::Retained<engine::Sprite>, kSlots> backgrounds;
    std::array<engine::Retained<engine::Sprite>, kSlots> pictures;
    std::array<engine::Retained<engine::Label>, kSlots> counts;
    std::array<engine::Retained<engine::Label>, kSlots> names;
};

// What the boss's fight result and damage award screens share: the goods slots, the attack count,
// the damage place text, and the close menu, the way back to the boss screen, which asks for the
// boss's index and opens the boss screen once it decodes. Each is the content of the game main
// scene. Main thread only.
class BossResultScreen : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    // What the reply in flight answers: the index on the way back, or the screen's own request.
    enum PendingRequest : int { kIndex = 0, kOwnRequest = 1 };

    bool init() override;

    // "wu" below place 1, else "di" + the place + "ming".
    static std::string placeText(std::int32_t place);

    // A boss reply goes to onBossReply once the overlay is gone; another command's is ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // The message box with the text, or the time-out text; the screen stays as it was.
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the tables are loaded and the screen filled on entering; leaving gives back the
    // reply slot.
    void onEnter() override;
    void onExit() override;

    PendingRequest getPendingRequest() const { return m_PendingRequest; }

    // Close asks for the index.
    void onClosePressed(engine::Ref* sender);

protected:
    BossResultScreen() = default;

    // The shared widgets and the close handler, added to a screen's table.
    template <class Screen>
    static engine::LayoutBindings<Screen> bindShared(engine::LayoutBindings<Screen> table)
    {
        using Goods = std::unique_ptr<BossGoodsSlots>;
        table.template member<engine::Menu>("m_CloseMenu", &Screen::m_CloseMenu)
            .template member<engine::MenuItemImage>("m_CloseItem", &Screen::m_CloseItem)
            .template row<Goods>("m_GoodsImageBG", &Screen::m_Goods, &BossGoodsSlots::backgrounds)
            .template row<Goods>("m_GoodsImage", &Screen::m_Goods, &BossGoodsSlots::pictures)
            .template row<Goods>("m_GoodsCount", &Screen::m_Goods, &BossGoodsSlots::counts)
            .template row<Goods>("m_GoodsName", &Screen::m_Goods, &BossGoodsSlots::names)
            .template member<engine::Label>("m_AttackCount", &Screen::m_AttackCount)
            .menu("onClosePressed", &Screen::onClosePressed);
        return table;
    }

    // The boss index, on the way back to the boss screen.
    void askForBossIndex();
    // The index reply decoded opens the boss screen, replacing this one.
    void onIndexReply(std::string content);
    virtual void fillViews() = 0;
    virtual void onBossReply(std::string content) = 0;
    static std::string textOf(const char* key);

    BossDataManager* m_BossData = nullptr;
    PendingRequest m_PendingRequest = kIndex;
    std::unique_ptr<BossGoodsSlots> m_Goods = std::make_unique<BossGoodsSlots>();
    engine::Retained<engine::Menu> m_CloseMenu;
    engine::Retained<engine::MenuItemImage> m_CloseItem;
    engine::Retained<engine::Label> m_AttackCount;

private:
    bool m_LoadedTexts = false;
    bool m_LoadedImages = false;
};
