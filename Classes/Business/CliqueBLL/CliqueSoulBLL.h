#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct CliqueSoulItemProObj;
struct CliqueSoulMenuObj;
struct CliqueSoulPartProObj;
class ResponseHeader;

namespace engine {
class Label;
class Node;
} // namespace engine

// The request whose reply the guild soul screen or its detail dialog awaits.
enum Clique_Soul_Request_Type : int {
    Clique_Soul_Magic_Index = 0,
    Clique_Soul_Knack_Index = 1,
    Clique_Soul_Practice = 2,
    Clique_Soul_Return_Index = 3,
    Clique_Soul_Return_More = 4,
};

// The logic of the guild soul screen, its rows and its detail dialog: builds the list, writes the
// contribution, the rows, the dialog and the tabs from the guild data's soul record, and handles
// every reply they receive. Holds no state; owned by CliqueSceneManager while the soul screen is
// shown. Main thread only.
class CliqueSoulBLL : public engine::Ref {
public:
    CliqueSoulBLL() = default;

    // A vertical table over the frame (its size, anchor and place), not yet added or loaded.
    CUITableView* createCliqueHallTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                            engine::Node* frame);
    // The player's usable contribution, plainly; nothing without a label.
    void updateSceneMessage(engine::Label* label);
    // Row `index` of the soul list; nothing without a holder or past the list's end.
    void updateItemMessage(int index, CliqueSoulItemProObj* holder);
    // The dialog from soul `index`, the bonuses named; its id, or empty (nothing changed) without
    // a holder or past the list's end.
    std::string updatePartMessage(int index, CliqueSoulPartProObj* holder);
    // The dialog from every soul of the list whose id is `id`; nothing when none is.
    void updatePartMessage(const std::string& id, CliqueSoulPartProObj* holder);
    // The tab of the kind shown selected, the other not.
    void showSoulMagic(CliqueSoulMenuObj* holder);
    void showSoulKnack(CliqueSoulMenuObj* holder);
    // A reply the soul screen or its dialog awaits as `pending`; a reply of another service is
    // ignored. A list refreshes the screen and an open dialog; an accepted practise keeps the
    // overlay and has the screen ask for its kind again; the ways back open the map or the more
    // menu (replacing the soul screen). A refusal is toasted.
    void onExecuteSceneHttpReceiveData(Clique_Soul_Request_Type pending, const ResponseHeader& header,
                                       const std::string& content);
};
