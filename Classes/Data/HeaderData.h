#pragma once

#include "Data/ActivityMenu.h"
#include "Data/AnnouncementMsg.h"

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class CurrentTask;
class ResponseHeader;
class UserInfo;

namespace engine {
class Array;
}

// The state taken from the header of every successful reply: the tip queue, the current task,
// the scrolling announcements and the activity menus; the header's player values go into the
// hub's player record. The server connection applies each header before the reply's content
// reaches its screen. One instance, owned by the game-data hub. Main thread only.
class HeaderData : public engine::Ref {
public:
    static HeaderData* create();
    bool init();
    ~HeaderData() override;

    // Applies one header: clean, player values and the rest, tips, activity menus. Always true.
    bool decodeResponseHeaderProtoData(const ResponseHeader& header);
    // Empties the current task's parameters and the activity menus.
    void cleanHeaderData();
    // Player values, guide trigger, current task and header announcements.
    void updateUserInfo(const ResponseHeader& header);
    // Starts the announced guide type, or files it in a free pending slot.
    void checkPlayerGuidte(UserInfo* player, int flag);
    // Appends the header's tips to the queue, in header order.
    void updateTips(const ResponseHeader& header);
    // Fills the activity menus from the header.
    void updateActivityMenus(const ResponseHeader& header);

    // Retained GameAOPTips, front first; the tip player and the task screen also insert at the
    // front and remove what they played.
    engine::Array* tipsList = nullptr;
    CurrentTask* currentTask = nullptr;
    // Most recent first, at most kMaxAnnouncements: the marquee shows a handful, and a reply may
    // carry any number.
    static constexpr std::size_t kMaxAnnouncements = 300;
    std::deque<AnnouncementMsg> headerAnnouncements;
    // System announcements of the latest header that carried announcements.
    std::int32_t systemAnnouncementCount = 0;
    // The latest header's entries, in header order.
    std::vector<ActivityMenu> activityMenus;

protected:
    HeaderData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    void updateCurrentTask(const ResponseHeader& header);
    void updateAnnouncements(const ResponseHeader& header);
};
