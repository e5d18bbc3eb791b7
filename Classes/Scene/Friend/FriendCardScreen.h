#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/UI/CUITableViewDataSource.h"
#include "Scene/UI/CUITableViewDelegate.h"

#include "engine/scene/Layer.h"

#include <string>

class CUITableView;
enum FriendEnum_FriendRequestType : int;

// What the friend card and blacklist card screens share: FriendData's players one card at a
// time on a horizontal paged table of 480 x 720, moved to friendIndex on entering, with a further
// page asked for as the table nears the list's end. The content layer of the game main scene;
// each screen says its card's size, how a card is made and filled, where paging starts and how
// its page is asked for. Main thread only.
class FriendCardScreen : public engine::Layer,
                         public CUITableViewDataSource,
                         public CUITableViewDelegate,
                         public HttpDelegate {
public:
    bool init() override;

    // The table reloaded, and moved to a card, with paging held off while it reports scrolls.
    void friendListSafeReload();
    void friendListSafeMoveToIndex(int index);

    CUITableView* getTableView() const { return tableView; }
    bool getIsRequesting() const { return isRequesting; }

    // Data source: one card per record of FriendData.
    unsigned int numberOfCellsInTableView(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned int idx) override;
    // Asks for the next page once the offset passes the screen's threshold.
    void scrollViewDidScroll(CUIScrollView* view) override;

    // A page reply of the friend service: new cards shown and the table moved to the card that
    // was last; a failure lets the table page again after its message.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: the table is built on the first entering; leaving gives back the reply slot.
    void onEnter() override;
    void onExit() override;

protected:
    FriendCardScreen() = default;

    // The card of the screen, made and filled for the index with the table it lives on.
    virtual engine::Node* makeCard() = 0;
    virtual void fillCard(engine::Node* card, int index, CUITableView* table) = 0;
    // The list the screen pages (LIST or BLACKLIST_INDEX) and its page request.
    virtual FriendEnum_FriendRequestType listType() const = 0;
    virtual void sendPageRequest(int pageNo) = 0;
    // Paging starts when the offset x is below this value less 480 per card.
    virtual float pagingStart() const = 0;

private:
    CUITableView* tableView = nullptr;
    // Set from construction until the screen has entered, while a page is out and while the
    // screen itself reloads or moves the table.
    bool isRequesting = true;
};
