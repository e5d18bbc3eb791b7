#pragma once

#include "Scene/ChargeActivity/ActivityRankDialog.h"

#include "engine/base/Retained.h"

#include <string>
#include <utility>

// An activity's ranking dialog over its logic (made when missing) and its row kind: the rows, the
// own row and the award reply go to them, and the dialog is made here, autoreleased. The
// activity's dialog adds which ranking, which award and what leaving lets go, and declares no
// constructor of its own. Main thread only.
template <class Dialog, class Logic, class Row>
class ActivityRankWith : public ActivityRankDialog {
public:
    static Dialog* create() { return engine::createAutoreleased<Dialog>(); }

protected:
    ActivityRankWith() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    Logic* logic()
    {
        if (!m_Logic) m_Logic = Logic::create();
        return m_Logic;
    }

    engine::Node* createRow(int position) override
    {
        Row* row = Row::create();
        if (row) row->updateMessage(position);
        return row;
    }
    void refillRow(engine::Node* row, int position) override
    {
        if (auto* cell = dynamic_cast<Row*>(row)) cell->updateMessage(position);
    }
    void updateOwnRow() override { logic()->updateRankSceneMessage(getLabelObject()); }
    void handleReply(int pending, const ResponseHeader& header, std::string content) override
    {
        // The logic outlives this dialog when the reply closes it.
        engine::Retained<Logic> kept;
        kept = logic();
        kept->onExecuteSceneHttpReceiveData(pending, header, std::move(content));
    }

    engine::Retained<Logic> m_Logic;
};
