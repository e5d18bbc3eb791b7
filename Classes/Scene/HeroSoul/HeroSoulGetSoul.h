#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/PlayerGuide/PlayerGuideDelegate.h"

#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class HeroSoulData;
class HeroSoulDataManager;
class HeroSoulFlag;
class HeroSoulIndex;
class UserInfo;

namespace engine {
class ControlButton;
class Label;
class Sprite;
} // namespace engine

// The soul draw: star or god soul draws, once or ten at a time, played out as a roulette whose
// glow runs over the eight places, slows down and stops on the drawn soul, which then flies into
// one of ten result slots with its amount under it. Shows the player's souls and free draws and
// adds what is drawn until the next index. The game main scene's content, opened by
// ScenesManager::showHeroSoulGetSoulScene once the draw index is decoded. Main thread only.
class HeroSoulGetSoul : public engine::Layer,
                        public engine::LayoutBound,
                        public HttpDelegate,
                        public PlayerGuideDelegate {
public:
    static constexpr const char* kLayoutPath = "Layer/JiuGuan_02.ccbi";
    static constexpr const char* kLayoutClass = "HeroSoulGetSoul";
    static constexpr int kPlaceCount = 8;
    static constexpr int kSlotCount = 10;

    // What the awaited reply answers.
    enum PendingAction { kReturn = 0, kNone = 1, kStarSoulDraw = 2, kGodSoulDraw = 3 };

    static HeroSoulGetSoul* create();
    bool init() override;

    int getPendingAction() const { return m_PendingAction; }
    bool isBusy() const { return m_Busy; }
    bool isTenMode() const { return m_TenMode; }
    int getStep() const { return m_Step; }
    int getTotalSteps() const { return m_TotalSteps; }
    float getInterval() const { return m_Interval; }
    engine::Sprite* getGlow() const { return m_Glow; }
    HeroSoulFlag* getRevealed() const { return m_Flag; }
    engine::Label* getAmountLabel(int slot) const;
    const engine::Point& getPlacePosition(int place) const { return m_PlacePositions[static_cast<std::size_t>(place)]; }

    // The player's souls and draw counters.
    void initMessage(float dt);
    // Every result slot empty again.
    void cleanStarAndFontFlag();

    // Buttons; while a run is on, only the return works.
    void onGetTenButton(engine::Ref* sender, unsigned int controlEvent);
    void onStarSoulButton(engine::Ref* sender, unsigned int controlEvent);
    void onGodSoulButton(engine::Ref* sender, unsigned int controlEvent);
    // Asks the soul shop's first page; its reply replaces this screen.
    void onReturnMenu(engine::Ref* sender);

    // Replies of the soul-draw and hero services; another command is ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // The run: begins on an accepted draw, steps on its own timer, reveals the results.
    void SoulBegin(float dt);
    void SoulRun(float dt);
    void SoulEnd(float dt);

    // Guide type 6, steps 8 to 10, where it ends.
    void checkPlayerGuideInTheFuture() override;
    void checkPlayerGuide(float dt);

    // Stage: entering makes the amount labels and the revealed record and shows the values;
    // leaving stops the run and gives back the reply slot.
    void onEnter() override;
    void onExit() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    HeroSoulGetSoul() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void sendDraw(PendingAction action, int invination);
    HeroSoulData* draw() const;
    // The drawn soul of result slot `slot` of the current draw, or null.
    HeroSoulIndex* drawnSoulOf(const HeroSoulData& data, int slot) const;
    // The soul the glow stops on: the single draw's, or the last unrevealed result's.
    HeroSoulIndex* soulToStopOn(const HeroSoulData& data) const;
    bool everyDrawnSoulHasAPlace(const HeroSoulData& data) const;
    bool placeShows(std::size_t place, const std::string& id) const;
    // A drawn soul that stands on no place is shown in its slot without a run.
    void revealWithoutRun(HeroSoulData& data);
    // Flies the soul from `from` into the slot, adds its amount and shows it; false when the
    // flown sprites do not match the slots.
    bool revealSlot(HeroSoulData& data, int slot, const HeroSoulIndex& soul, const engine::Point& from);
    void raiseFreeCount(int& freeCount, int totalCount, int soulType);
    void finishReveal();
    float usedInterval() const;
    void stopRun();
    // Missing data during the run: the hub, on the next frame.
    void leaveForMainScene();
    void showGameMainScene(float dt);

    engine::Retained<engine::Label> m_YellowSoulCount;
    engine::Retained<engine::Label> m_OrangerSoulCount;
    engine::Retained<engine::Label> m_YellowFree;
    engine::Retained<engine::Label> m_OrangerFree;
    std::array<engine::Retained<engine::Sprite>, kSlotCount> m_StarPlace;
    std::array<engine::Retained<engine::Sprite>, 8> m_ShowStar;
    engine::Retained<engine::Sprite> m_SelectTrue;
    engine::Retained<engine::ControlButton> m_OnTenButton;
    engine::Retained<engine::ControlButton> m_OnStarSoulButton;
    // The ten result slots in slot order, made on entering and emptied on leaving.
    std::array<engine::Sprite*, kSlotCount> m_SlotList{};
    // Children of the screen, one under each slot, made on entering.
    std::array<engine::Retained<engine::Label>, kSlotCount> m_AmountLabels;
    engine::Retained<HeroSoulFlag> m_Flag;
    HeroSoulDataManager* m_Data = nullptr;
    UserInfo* m_Player = nullptr;
    bool m_TenMode = false;
    int m_PendingAction = kNone;
    std::array<engine::Point, kPlaceCount> m_PlacePositions{};
    // The ids the last draw put on the places, at most kPlaceCount; places beyond hold none.
    std::vector<std::string> m_PlaceIds;
    int m_TotalSteps = 0;
    int m_Step = 0;
    float m_Interval = 0.0f;
    // A child of the screen while a run shows it.
    engine::Sprite* m_Glow = nullptr;
    bool m_Busy = false;
    // Set once missing data sent the player to the hub: the run takes no further step.
    bool m_LeavingForHub = false;
    // A ten-draw raises each kind's free count once, however many results it reveals.
    std::array<bool, 2> m_FreeCountRaised{};
};

class HeroSoulGetSoulLoader : public engine::CustomNodeLoader<HeroSoulGetSoul, engine::LayerLoader> {
public:
    static HeroSoulGetSoulLoader* loader();
    // The soul draw; null when the file does not read as one.
    static HeroSoulGetSoul* load();
};
