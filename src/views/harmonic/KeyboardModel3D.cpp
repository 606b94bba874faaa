/*
 * Works out where piano keys lie and draws them with fixed-function OpenGL. One white and one
 * black shape serve the whole keyboard: drawKeys() moves the shape to a key's place, dips it if
 * pressed and colours it. draw() goes over the keys twice, first as filled faces and then as
 * outlines. Pressed keys stay pressed until clearKeys(), so a caller that shows the current note
 * clears them before pressing it.
 */
#include "views/harmonic/KeyboardModel3D.h"

#include "analysis/MusicTables.h"

#include <QVector3D>

#include <initializer_list>

namespace {

constexpr float whiteKeyWidth = 23.5F;
constexpr float blackKeyWidth = 11;
// The left edges of the keys within an octave. The white ones are 23.5 apart, and seven of them
// make up the octaveWidth of 164.5; a black one overlaps its neighbours.
constexpr std::array<double, semitonesPerOctave> semitoneOffsets = {0,    15.5, 23.5,  43.5,  47,  70.5,
                                                                    85.5, 94,   112.5, 117.5, 139, 141};
/// How far a pressed key turns about its back edge.
constexpr float dipDegrees = 5;

constexpr Rgb ivory = greyOf(0.9F);
constexpr Rgb pressedIvory = {0.9F, 0.9F, 0};
constexpr Rgb ivoryOutline = greyOf(0);
constexpr Rgb ebony = greyOf(0.15F);
constexpr Rgb pressedEbony = {0.5F, 0.5F, 0};
constexpr Rgb ebonyOutline = greyOf(0.35F);
constexpr float keySpecular = 0.2F;
constexpr float keyShininess = 50;

double distanceFromNoteZero(int note)
{
    // Note 21 is one octave and nine semitones up: 164.5 + 117.5 = 282.
    return (noteOctave(note) + 1) * KeyboardModel3D::octaveWidth + semitoneOffsets[pitchClass(note)];
}

void addFace(QVector3D normal, std::initializer_list<QVector3D> vertices)
{
    glNormal3f(normal.x(), normal.y(), normal.z());
    for (const QVector3D& vertex : vertices)
        glVertex3f(vertex.x(), vertex.y(), vertex.z());
}

/// The top, the lip that slants back under it, and the front.
void shapeWhiteKey()
{
    constexpr float right = whiteKeyWidth;
    glBegin(GL_QUAD_STRIP);
    // In a quad strip the first four vertices make a face, and two more add the next one along the
    // shared edge. The shared edge keeps the earlier normal, but flat shading goes by a quad's
    // last vertex, so the shape relies on the GL_FLAT set in draw().
    addFace({0, 1, 0}, {{right, 0, 0}, {0, 0, 0}, {right, 0, 148}, {0, 0, 148}});
    addFace({0, -1, 0.2F}, {{right, -2, 142}, {0, -2, 142}});
    addFace({0, 0, 1}, {{right, -16, 142}, {0, -16, 142}});
    glEnd();
}

/// The left side, the top and the right side, and then the sloping front.
void shapeBlackKey()
{
    constexpr float right = blackKeyWidth;
    glBegin(GL_QUAD_STRIP);
    addFace({-1, 0, 0}, {{0, 0, 0}, {0, 0, 100}, {0, 10, 0}, {0, 10, 94}});
    addFace({0, 1, 0}, {{right, 10, 0}, {right, 10, 94}});
    addFace({1, 0, 0}, {{right, 0, 0}, {right, 0, 100}});
    glEnd();
    glBegin(GL_QUADS);
    addFace({0, 3, 1}, {{right, 0, 100}, {right, 10, 94}, {0, 10, 94}, {0, 0, 100}});
    glEnd();
}

} // namespace

KeyboardModel3D::KeyboardModel3D(int numKeys, int firstKey)
    : firstKey_(firstKey)
    , keyStates_(numKeys)
{}

double KeyboardModel3D::keyboardOffset() const
{
    return distanceFromNoteZero(firstKey_);
}

float KeyboardModel3D::keyOffset(int note) const
{
    return static_cast<float>(distanceFromNoteZero(note) - keyboardOffset());
}

float KeyboardModel3D::width() const
{
    // For 85 keys from note 21 the last is 105, a white key at 1151.5, which makes the width 1175.
    const int lastNote = firstKey_ + numKeys() - 1;
    return keyOffset(lastNote) + (isBlackKey(lastNote) ? blackKeyWidth : whiteKeyWidth);
}

void KeyboardModel3D::pressNote(int note)
{
    const int key = note - firstKey_;
    // Notes below the first key give a negative index, and the vector does not check its bounds.
    if (key >= 0 && key < numKeys())
        keyStates_[key] = true;
}

void KeyboardModel3D::clearKeys()
{
    keyStates_.assign(keyStates_.size(), false);
}

void KeyboardModel3D::draw()
{
    // Saves the polygon mode, the offset, the shade model and the material. Without the matching
    // pop, whatever is drawn next would come out as wire frames.
    glPushAttrib(GL_POLYGON_BIT | GL_LIGHTING_BIT);
    glShadeModel(GL_FLAT);
    setMaterialGloss(keySpecular, keyShininess);

    // The faces are pushed back a little, so that their outlines are not lost in them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 1);
    drawKeys(KeyKind::White, ivory, pressedIvory);
    drawKeys(KeyKind::Black, ebony, pressedEbony);

    // The offset applies to filled polygons alone, so these lines keep their true depth and lie in
    // front of the faces.
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    drawKeys(KeyKind::White, ivoryOutline, ivoryOutline);
    drawKeys(KeyKind::Black, ebonyOutline, ebonyOutline);
    glPopAttrib();
}

void KeyboardModel3D::drawKeys(KeyKind kind, const Rgb& resting, const Rgb& pressed)
{
    const bool black = kind == KeyKind::Black;
    for (int key = 0; key < numKeys(); ++key) {
        if (isBlackKey(firstKey_ + key) != black)
            continue;

        glPushMatrix();
        glTranslatef(keyOffset(firstKey_ + key), 0, 0);
        // The back edge lies on the axis of the turn and stays put, while the front of a white
        // key, at z = 148, sinks by 148 * sin 5°, about 13 units.
        if (keyStates_[key])
            glRotatef(dipDegrees, 1, 0, 0);
        // The colour is set outside the shape, which lets the same shape serve resting and pressed
        // keys and the outlines.
        setMaterialColour(keyStates_[key] ? pressed : resting);
        if (black)
            blackKeyList_.draw(shapeBlackKey);
        else
            whiteKeyList_.draw(shapeWhiteKey);
        glPopMatrix();
    }
}
