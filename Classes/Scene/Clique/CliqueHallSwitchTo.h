#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"

class CliqueHallItem;

// The search's cell content: holds one hall row, read on first use and refilled for each index
// the cell shows. Main thread only.
class CliqueHallSwitchTo : public engine::Node {
public:
    static CliqueHallSwitchTo* create();

    // Shows the row of guild `index` of the hall list.
    void showCliqueItem(int index);
    CliqueHallItem* getRow() const { return m_Row; }

protected:
    CliqueHallSwitchTo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Retained<CliqueHallItem> m_Row;
};
