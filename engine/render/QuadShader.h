#pragma once

#include <GLES2/gl2.h>

namespace engine {

// The programs every quad is drawn with: design-point positions mapped onto the viewport, a
// texel tinted by the vertex colour, the texel alone for quads in opaque white, or the vertex
// colour alone for quads that fill a box with a colour. Built on the
// context current at creation and used on it only; a context made anew needs a new shader. Main
// thread only.
class QuadShader {
public:
    // False (logged) when a program does not compile or link.
    bool build();
    // Deletes the programs: only while their context is current.
    void destroy();
    // Forgets the programs of a context that is gone, without deleting them.
    void forget();
    bool isBuilt() const { return m_tinted.program != 0; }

    // What a program draws: the texel tinted, the texel alone, or the vertex colour alone.
    enum class Fill { Tinted, Texel, Colour };

    // Maps a design area of the given size onto the viewport; the tinted program is in use after.
    void use(float designWidth, float designHeight);
    void select(Fill fill) const;

    // The same in both programs.
    GLint positionAttribute() const;
    GLint texCoordAttribute() const;
    GLint colorAttribute() const;

private:
    struct Program {
        GLuint program = 0;
        GLint designToClip = -1;
        GLint texture = -1;
    };

    Program m_tinted;
    Program m_untinted;
    Program m_colour;
    // The design area both programs map, none until the first use: a frame of the same size
    // sets nothing again.
    float m_designWidth = 0.0f;
    float m_designHeight = 0.0f;
};

} // namespace engine
