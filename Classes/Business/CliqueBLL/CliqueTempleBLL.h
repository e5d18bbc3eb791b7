#pragma once

#include "engine/base/Ref.h"

#include <string>

class CUITableView;
class CUITableViewDataSource;
class CUITableViewDelegate;
struct CliqueTempleProObj;
class ResponseHeader;

namespace engine {
class Label;
}

// The request whose reply the guild temple awaits.
enum Clique_Temple_Request_Type : int {
    Clique_Temple_White_Incense = 0,
    Clique_Temple_Purple_Incense = 1,
    Clique_Temple_Air_Incense = 2,
    Clique_Temple_Return_Index = 3,
    Clique_Temple_Index = 4,
    Clique_Temple_Return_More = 5,
};

// The logic of the guild temple: builds its log table, writes the prosperity, the prices and
// their pictures and each log row from the guild data's temple record, and handles every reply
// the temple receives. Holds no state; owned by CliqueSceneManager while the temple is shown.
// Main thread only.
class CliqueTempleBLL : public engine::Ref {
public:
    CliqueTempleBLL() = default;

    // A vertical table over the holder's log frame (its size, anchor and place), not yet added or
    // loaded; null without a frame.
    CUITableView* createCliqueTempleTableView(CUITableViewDataSource* dataSource, CUITableViewDelegate* delegate,
                                              CliqueTempleProObj* holder);
    // The prosperity in units; price and picture of the first three incense kinds by place, the
    // places without a kind as laid out. Nothing without a holder.
    void updateMessage(CliqueTempleProObj* holder);
    // Log row `index`: the local time of the line, its sender and its text, two spaces apart;
    // nothing without a label or past the log's end.
    void updateChatMessage(int index, engine::Label* label);
    // A reply the temple awaits as `pending`; the loading overlay goes first and a reply of another
    // service is ignored. An offering shows its goods and the new prosperity and has the temple
    // ask for its index on the next frame; an index refreshes the temple; the ways back open the
    // map or the more menu (replacing the temple). A refusal is toasted.
    void onExecuteSceneHttpReceiveData(CliqueTempleProObj* holder, Clique_Temple_Request_Type pending,
                                       const ResponseHeader& header, const std::string& content);
};
