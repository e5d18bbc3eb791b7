#pragma once

#include "Scene/Clique/CliqueMemberItem.h"

// One row of the friend hub's guild tab: the guild's own member row. Lives in its table cell;
// main thread only.
class FriendCliqueItem : public CliqueMemberItem {
public:
    static FriendCliqueItem* create();

protected:
    FriendCliqueItem() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

class FriendCliqueItemNodeLoader : public engine::CustomNodeLoader<FriendCliqueItem> {
public:
    static FriendCliqueItemNodeLoader* loader();
    // The row; null when the file does not read as one.
    static FriendCliqueItem* load();
};
