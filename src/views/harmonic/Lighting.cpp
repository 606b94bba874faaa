/*
 * Puts the materials and the single lamp of a scene into OpenGL's fixed-function state, where they
 * hold for whatever is drawn next until they are set again. Grey strengths become opaque RGBA
 * values on the way.
 */
#include "views/harmonic/Lighting.h"

namespace {

constexpr GLfloat lampDiffuse = 0.9F;
constexpr GLfloat lampSpecular = 0.5F;

std::array<GLfloat, 4> opaque(const Rgb& colour)
{
    return {colour.red, colour.green, colour.blue, 1};
}

} // namespace

void setMaterialColour(const Rgb& colour)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, opaque(colour).data());
}

void setMaterialGloss(GLfloat specular, GLfloat shininess)
{
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, opaque(greyOf(specular)).data());
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, shininess);
}

void setLamp(const std::array<GLfloat, 4>& position, GLfloat ambient)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Normals are brought back to unit length after the model-view transform, so a scaled scene
    // keeps its brightness.
    glEnable(GL_NORMALIZE);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);

    glLightfv(GL_LIGHT0, GL_POSITION, position.data());
    glLightfv(GL_LIGHT0, GL_AMBIENT, opaque(greyOf(ambient)).data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, opaque(greyOf(lampDiffuse)).data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, opaque(greyOf(lampSpecular)).data());
}
