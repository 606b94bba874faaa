#pragma once

#include <qopengl.h>

#include <array>

/// The materials and the lamp of a lit OpenGL scene. For use during a frame. Strengths are 0 ... 1.

struct Rgb
{
    GLfloat red;
    GLfloat green;
    GLfloat blue;
};

[[nodiscard]] constexpr Rgb greyOf(GLfloat strength)
{
    return {strength, strength, strength};
}

/// The ambient and diffuse colour of both faces.
void setMaterialColour(const Rgb& colour);
void setMaterialGloss(GLfloat specular, GLfloat shininess);

/// Switches on the one white lamp, at a position in the current model-view frame. With a fourth coordinate of
/// 0 it shines from that direction.
void setLamp(const std::array<GLfloat, 4>& position, GLfloat ambient);
