#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Array.h"
#include "engine/base/Point.h"
#include "engine/base/Retained.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <array>
#include <cstddef>
#include <string>

class CopyDataManager;
class CopyMapNormal;

namespace engine {
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

// One page of the world map of the normal dungeons: a lock over every pass of the page that is
// not open, a tap on a pass asking for its checkpoints and opening the hub, swipes and arrows to
// the neighbouring pages and a return to the map played last. The three pages differ only in
// what PageTraits holds and in their layout bindings. The game main scene's content; main thread only.
class CopyWorldMapPage : public engine::Layer,
                         public engine::LayoutBound,
                         public engine::LayoutMemberAssigner,
                         public engine::LayoutNodeLoadedListener,
                         public HttpDelegate {
public:
    static constexpr int kMostPasses = 6;

    enum class Neighbour { Previous, Next };

    // What differs between the pages.
    struct PageTraits {
        // The entry of the held pass list that button 1 belongs to.
        int firstIndex;
        int passCount;
        bool hasPrevious;
        bool hasNext;
        // Only the first page puts the guide hand on the current pass.
        bool guidesOnEnter;
        // The second page checks the command before it dismisses the loading overlay.
        bool checksCommandFirst;
    };

    bool init() override;

    const PageTraits& getTraits() const { return m_Traits; }
    bool isSwitchingPage() const { return m_SwitchingPage; }

    // Handlers. A pass button asks for pass first index + k - 1, unless the page is switching.
    void onPassMenu(int k);
    void onReturnMapIndexMenu(engine::Ref* sender);
    void onRightMenu(engine::Ref* sender);
    void onLeftMenu(engine::Ref* sender);

    // Touches: a swipe of more than 30 points switches to the neighbour on that side. The page's
    // handler, at 0 and not swallowing, hears a touch before the pass menu at 1.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Replies: the pass's checkpoints open the hub (which replaces this page).
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the locks computed anew; leaving keeps the pass list only while switching.
    void onEnter() override;
    void onExit() override;

    // Layout binding: custom properties are accepted and ignored.
    bool assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    explicit CopyWorldMapPage(const PageTraits& traits);

    // Schedules the page's own switch step for the neighbour, to run on the next frame.
    virtual void scheduleSwitch(Neighbour neighbour) = 0;

    // The members every page binds: its return and pass menus, and a lock and a button for each of
    // its passes, numbered from 1 in the layout.
    template <class T>
    static engine::LayoutBindings<T> pageBindings(int passCount)
    {
        engine::LayoutBindings<T> table;
        table.template member<engine::Menu>("m_OnReturnMapIndexMenu", &T::m_OnReturnMapIndexMenu)
            .template member<engine::Menu>("m_OnCopyMenu", &T::m_OnCopyMenu);
        for (int pass = 0; pass < passCount && pass < kMostPasses; ++pass) {
            const std::string number = std::to_string(pass + 1);
            const auto slot = static_cast<std::size_t>(pass);
            table.template member<engine::Sprite, kMostPasses>("m_CopyLock" + number, &T::m_CopyLock, slot)
                .template member<engine::MenuItemImage, kMostPasses>("m_OnCopyMenu" + number, &T::m_OnCopyMenuItem,
                                                                     slot);
        }
        return table;
    }

    std::array<engine::Retained<engine::Sprite>, kMostPasses> m_CopyLock;
    engine::Retained<engine::Menu> m_OnReturnMapIndexMenu;
    engine::Retained<engine::Menu> m_OnCopyMenu;
    std::array<engine::Retained<engine::MenuItemImage>, kMostPasses> m_OnCopyMenuItem;

private:
    void sendMapIndexRequest(int index);
    bool checkOpen(const CopyMapNormal* pass);
    void hideCopyLock(engine::Array* locks);
    void showCopyLock(engine::Array* locks, int k);
    void checkLevelLess20PlayerGuide();
    void switchTo(Neighbour neighbour);
    engine::MenuItemImage* passButton(int k) const;

    const PageTraits m_Traits;
    engine::Retained<engine::Array> m_LockSprites;
    CopyDataManager* m_DataHolder = nullptr;
    engine::Point m_TouchStart;
    bool m_SwitchingPage = false;
};
