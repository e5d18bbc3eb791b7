#pragma once

#include <string>

namespace engine {

// The font names the game's files and labels ask for, in one table, each with the face that
// shows it: the Latin families ("Helvetica", "Helvetica-Bold", "Arial", "Courier", "Chalkduster")
// are drawn with the Latin letters of the package's face on purpose. Names match
// case-insensitively; any other name (misspelt or empty) shows the default face, and a misspelt
// one is logged whenever a label asks for it. Every face is drawn with the package's one font,
// which carries both Latin letters and Chinese. Main thread only.
class FontNames {
public:
    enum class Face { Default, Latin };

    static Face faceOf(const std::string& fontName);
};

} // namespace engine
