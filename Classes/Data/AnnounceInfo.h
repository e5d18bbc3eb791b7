#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One news page: its title picture, title and text, and where its jump button leads. Created by
// the hub's announcement decoder and kept by the announcement list. Main thread only.
class Announce : public engine::Ref {
public:
    // jumpTarget until a reply names a screen.
    static constexpr std::int32_t kNoJumpTarget = 0;

    static Announce* create();
    bool init() { return true; }

    // Sent back when the player opens the page.
    std::string id;
    // The title picture, downloaded by the announcement screens.
    std::string imgUrl;
    std::string title;
    std::string content;
    bool isRead = false;
    std::string jumpTitle;
    // AnnouncementBuf.Jumpto.Target: the screen the jump button opens.
    std::int32_t jumpTarget = kNoJumpTarget;

protected:
    Announce() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The announcements of the latest decoded reply, login or in-game, with the results of both
// services. A plain record owned by the game-data hub; the login board and the announcement
// screens read it. Main thread only.
class AnnounceInfo {
public:
    AnnounceInfo();
    ~AnnounceInfo();
    AnnounceInfo(const AnnounceInfo&) = delete;
    AnnounceInfo& operator=(const AnnounceInfo&) = delete;

    // The list, releasing its records.
    void cleanAnnounceList();
    int getAnnounceListSize() const;
    // Null for an index outside 0 .. size - 1.
    Announce* getAnnounceAtIndex(int index) const;

    // AnnouncementResultType of the last in-game reply: SUCCESS 0, FAIL 1, NO_MORE 2.
    std::int32_t announcementResult = 0;
    // PreLoginResultType of the last pre-login announcement reply; the splash asks again on 1.
    std::int32_t loginAnnouncementResult = 0;
    std::string reason;
    // Retained Announce records, in reply order.
    engine::Array* announceList = nullptr;
};
