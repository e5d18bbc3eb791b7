#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstddef>
#include <string>

class ActivityGiftData;
class TopMenuView;

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
} // namespace engine

// The seven-day login gifts under the activity bar: seven day slots (the gift's picture, name and
// taken mark, with a hint on a reached day's untaken gift) beside six day markers with a progress
// bar and a star at the consecutive login days. A touch on a day slot asks for that day's gift;
// the goods dialog then shows what came. The content of the game main scene, opened after a
// seven-day index reply. Main thread only.
class SevenDayGiftLayer : public engine::Layer, public engine::LayoutBound, public HttpDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/QiRiLi_01.ccbi";
    static constexpr const char* kLayoutClass = "SevenDayGiftLayer";
    static constexpr const char* kHintAnimation = "Animation/TiShi_Ani.ccbi";
    static constexpr std::size_t kDays = 7;
    static constexpr std::size_t kMarkers = 6;
    // The hint over day slot j carries this tag plus j.
    static constexpr int kHintTag = 10001;

    static SevenDayGiftLayer* create();
    bool init() override;

    // Redraws the markers, the bar, the star and the slots from the activity-gift data.
    void updateContent();
    TopMenuView* getTopMenu() const { return m_TopMenu; }

    // The take reply (command 48): read, the goods dialog opens over the redrawn board. A reply
    // of another command or one that does not read shows nothing; an error shows the box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Touches: claimed (and swallowed) only inside the board; the first day slot hit asks for its
    // day's gift, whatever the slot shows. A slot without a record sends nothing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;

    // Stage: the bar and the redraw; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    SevenDayGiftLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void showMarkers(int days);
    void showProgress(std::size_t starMarker);
    void showDaySlot(std::size_t day, int days);

    // The hub's, not owned.
    ActivityGiftData* m_GiftData = nullptr;
    // A child of the board once entered.
    TopMenuView* m_TopMenu = nullptr;

    std::array<engine::Retained<engine::Label>, kDays> m_Name;
    std::array<engine::Retained<engine::Sprite>, kDays> m_GotSprite;
    std::array<engine::Retained<engine::Label>, kMarkers> m_Count;
    std::array<engine::Retained<engine::Sprite>, kDays> m_SpriteBG;
    std::array<engine::Retained<engine::Sprite>, kDays> m_Sprite;
    engine::Retained<engine::Label> m_Days;
    engine::Retained<engine::NineSliceSprite> m_Stick;
    engine::Retained<engine::NineSliceSprite> m_StickBG;
    engine::Retained<engine::Sprite> m_Star;
    std::array<engine::Retained<engine::Sprite>, kMarkers> m_CountSprite;
    std::array<engine::Retained<engine::Sprite>, kDays> m_BG;
};

// Reads the board with a fresh loader registered under its class name.
class SevenDayGiftLayerLoader : public engine::CustomNodeLoader<SevenDayGiftLayer, engine::LayerLoader> {
public:
    static SevenDayGiftLayerLoader* loader();
    // The board; null when the file does not read as one.
    static SevenDayGiftLayer* load();
};
