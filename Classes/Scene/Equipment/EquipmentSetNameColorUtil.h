#pragma once

namespace engine {
class Label;
}

// Colours an item's name label by its quality, the same way on every equipment screen. One
// instance for the process, made on first use. Main thread only.
class EquipmentSetNameColorUtil {
public:
    static EquipmentSetNameColorUtil* shareManager();

    // Qualities 0 to 7; any other value, or a null label, leaves the colour as it is, so a
    // reused cell keeps the colour it had.
    void setNodeColor(engine::Label* label, int quality);

private:
    EquipmentSetNameColorUtil() = default;
};
