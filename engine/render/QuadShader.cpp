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

const char* const kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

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

} // namespace

bool QuadShader::build()
{
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentSource);
    if (!vertex || !fragment) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log("QuadShader: the program does not link");
        glDeleteProgram(program);
        return false;
    }
    m_program = program;
    m_position = glGetAttribLocation(program, "a_position");
    m_texCoord = glGetAttribLocation(program, "a_texCoord");
    m_color = glGetAttribLocation(program, "a_color");
    m_designToClip = glGetUniformLocation(program, "u_designToClip");
    m_texture = glGetUniformLocation(program, "u_texture");
    return true;
}

void QuadShader::destroy()
{
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
}

void QuadShader::use(float designWidth, float designHeight) const
{
    glUseProgram(m_program);
    glUniform4f(m_designToClip, 2.0f / designWidth, 2.0f / designHeight, -1.0f, -1.0f);
    glUniform1i(m_texture, 0);
}

} // namespace engine
