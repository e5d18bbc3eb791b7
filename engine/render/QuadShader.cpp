/*
 * Compiles one vertex shader, links it with three fragment shaders into three programs, and
 * switches between them. build() must succeed before use(), which sets the mapping from design
 * points to clip space in each program and leaves the tinted one in use. select() then changes
 * only the program and relies on the uniforms use() has set.
 */
#include "engine/render/QuadShader.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

const char* const kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_designToClip;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_designToClip.xy + u_designToClip.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

const char* const kTintedSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The texel times opaque white is the texel: a software rasteriser is spared the product.
const char* const kUntintedSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// A box filled with the colour: the rasteriser samples no texture.
const char* const kColourSource = R"(
precision mediump float;
varying vec4 v_color;
void main()
{
    gl_FragColor = v_color;
}
)";

// Every program takes the vertices at the same places.
constexpr GLuint kPosition = 0;
constexpr GLuint kTexCoord = 1;
constexpr GLuint kColor = 2;

// Returns the shader's name, or 0 after logging the driver's message, cut to the buffer's size;
// the failed shader is deleted here, so the caller has nothing to free.
GLuint compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    char message[512] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log("QuadShader: a shader does not compile: %s", message);
    glDeleteShader(shader);
    return 0;
}

// A program of the vertex shader and the fragment source given, with the attributes at their
// places; 0 (logged) when it does not link.
GLuint link(GLuint vertex, const char* fragmentSource)
{
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fragment) return 0;
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute places take effect at the link, so they are bound before it. With the same places
    // in each program, the vertex pointers stay valid across select().
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);
    // The program still holds the attached shader, so this only marks it: the driver frees it
    // together with the program.
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    log("QuadShader: the program does not link");
    glDeleteProgram(program);
    return 0;
}

} // namespace

bool QuadShader::build()
{
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    if (!vertex) return false;
    m_tinted.program = link(vertex, kTintedSource);
    // Each link is tried only when the one before it succeeded, so the last program being non-zero
    // proves that all three exist.
    m_untinted.program = m_tinted.program ? link(vertex, kUntintedSource) : 0;
    m_colour.program = m_untinted.program ? link(vertex, kColourSource) : 0;
    glDeleteShader(vertex);
    if (!m_colour.program) {
        // Deletes whichever programs did link and zeroes their names, so isBuilt() is false after
        // a failure.
        destroy();
        return false;
    }
    for (Program* program : {&m_tinted, &m_untinted, &m_colour}) {
        program->designToClip = glGetUniformLocation(program->program, "u_designToClip");
        program->texture = glGetUniformLocation(program->program, "u_texture");
    }
    return true;
}

void QuadShader::destroy()
{
    if (m_tinted.program) glDeleteProgram(m_tinted.program);
    if (m_untinted.program) glDeleteProgram(m_untinted.program);
    if (m_colour.program) glDeleteProgram(m_colour.program);
    forget();
}

void QuadShader::forget()
{
    m_tinted.program = 0;
    m_untinted.program = 0;
    m_colour.program = 0;
    // A size of zero matches no real design area, so the first use() after a rebuild sets the
    // uniforms that new programs lack.
    m_designWidth = 0.0f;
    m_designHeight = 0.0f;
}

void QuadShader::use(float designWidth, float designHeight)
{
    // A program keeps its uniform values while another is in use, so for an unchanged size it is
    // enough to put the tinted program back.
    if (designWidth == m_designWidth && designHeight == m_designHeight) {
        glUseProgram(m_tinted.program);
        return;
    }
    m_designWidth = designWidth;
    m_designHeight = designHeight;
    // The tinted program comes last because the loop leaves its last program in use.
    for (const Program* program : {&m_colour, &m_untinted, &m_tinted}) {
        glUseProgram(program->program);
        // Scale in the first two values, offset in the last two: at a width of 800, x = 0 lands on
        // -1, 400 on 0 and 800 on 1.
        glUniform4f(program->designToClip, 2.0f / designWidth, 2.0f / designHeight, -1.0f, -1.0f);
        // The colour program samples nothing, so its location is -1 and is skipped; the others
        // read texture unit 0.
        if (program->texture >= 0) glUniform1i(program->texture, 0);
    }
}

void QuadShader::select(Fill fill) const
{
    switch (fill) {
    case Fill::Tinted:
        glUseProgram(m_tinted.program);
        return;
    case Fill::Texel:
        glUseProgram(m_untinted.program);
        return;
    case Fill::Colour:
        glUseProgram(m_colour.program);
        return;
    }
}

GLint QuadShader::positionAttribute() const
{
    return GLint(kPosition);
}

GLint QuadShader::texCoordAttribute() const
{
    return GLint(kTexCoord);
}

GLint QuadShader::colorAttribute() const
{
    return GLint(kColor);
}

} // namespace engine
