#pragma once

#include <GLES2/gl2.h>

namespace engine {

// The one program every quad is drawn with: design-point positions mapped onto the viewport,
// a texel tinted by the vertex colour. Built on the context current at creation and used on
// it only; a context made anew needs a new shader. Main thread only.
class QuadShader {
public:
    // False (logged) when the program does not compile or link.
    bool build();
    // Deletes the program: only while its context is current.
    void destroy();
    // Forgets the program of a context that is gone, without deleting it.
    void forget() { m_program = 0; }
    bool isBuilt() const { return m_program != 0; }

    // Uses the program, mapping a design area of the given size onto the viewport.
    void use(float designWidth, float designHeight) const;

    GLint positionAttribute() const { return m_position; }
    GLint texCoordAttribute() const { return m_texCoord; }
    GLint colorAttribute() const { return m_color; }

private:
    GLuint m_program = 0;
    GLint m_position = -1;
    GLint m_texCoord = -1;
    GLint m_color = -1;
    GLint m_designToClip = -1;
    GLint m_texture = -1;
};

} // namespace engine
