/*
 * Draws the keyboard and the harmonics' walls with fixed-function OpenGL, and keeps the camera
 * that setters, dragging and the mouse wheel change. A frame loads the projection, draws the
 * keyboard with the sounding note pressed, then copies the history, traces it into tracks and
 * thins them by their size on the canvas. Keyboard and walls both start from sceneFrame(), which
 * keeps the walls standing on their keys. Repaints come from the view's slow update or from an
 * explicit update().
 */
#include "views/harmonic/HTrackWidget.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/framework/Controls.h"
#include "views/harmonic/HarmonicTracks.h"
#include "views/harmonic/SoundingNote.h"

#include <QMouseEvent>

#include <utility>

namespace {

constexpr int keyCount = 85;
constexpr int lowestNote = 21;
constexpr int historyChunks = 512;

// In the keyboard's units.
constexpr double nearPlane = 100;
// With the camera 5000 units away and 511 chunks of 5 units behind the keyboard, the oldest chunk
// is about 7555 away, still inside this plane.
constexpr double farPlane = 10000;
constexpr double nearPlaneWidth = 100;
// 164.5 / 12, or about 13.7 units. Pitch is spread evenly, although the keys themselves are not
// evenly spaced.
constexpr double semitoneWidth = KeyboardModel3D::octaveWidth / semitonesPerOctave;
constexpr double fullTrackHeight = 200;
constexpr double chunkDepth = 5;

/// Twenty notches of the mouse wheel halve the distance.
constexpr double wheelDeltaPerHalving = 2400;

constexpr std::array<GLfloat, 4> aboveAndBehind = {0, 2000, -1600, 1};
constexpr std::array<GLfloat, 4> fromTheLeft = {-1, 0, 0, 0};
constexpr GLfloat keyboardAmbient = 0.4F;
constexpr GLfloat trackAmbient = 0.2F;
constexpr std::array<Rgb, 2> trackColours = {{{0.5F, 0.5F, 0.9F}, {0.5F, 0.9F, 0.5F}}};
constexpr QColor timeLineColour(36, 36, 36);
constexpr int outlineWidth = 2;

/// How long a chunk at this z looks on the canvas, at whichever end of the keyboard it looks longer.
double pixelsPerChunk(const QMatrix4x4& trackToCanvas, QSize canvas, int z)
{
    const auto lengthAt = [&](int note) {
        const QVector3D step =
            trackToCanvas.map(QVector3D(note, 0, z)) - trackToCanvas.map(QVector3D(note, 0, z - 1));
        // map() yields coordinates from -1 to 1, so the canvas is 2 wide in them, hence the
        // halving: a step of 0.01 on a canvas of 800 pixels is 4 pixels long.
        return std::hypot(step.x() * canvas.width(), step.y() * canvas.height()) / 2;
    };
    // A turned keyboard has one end nearer to the camera. Going by the longer step stops thinning
    // from coarsening that end.
    return std::max(lengthAt(lowestNote), lengthAt(lowestNote + keyCount));
}

void drawTimeLines(const HarmonicHistory& history)
{
    setGlColour(timeLineColour);
    glBegin(GL_LINES);
    for (const int z : timeLinePositions(history)) {
        glVertex3i(lowestNote, 0, z);
        glVertex3i(lowestNote + keyCount, 0, z);
    }
    glEnd();
}

void drawOutlines(const std::vector<HarmonicTrack>& tracks)
{
    setGlColour(Qt::black);
    for (const HarmonicTrack& track : tracks) {
        for (const TrackRun& outline : track.outlines) {
            glBegin(GL_LINE_STRIP);
            for (const TrackPoint& point : outline)
                glVertex3f(point.pitch, point.height, point.z);
            glEnd();
        }
    }
}

void drawWall(const TrackRun& wall)
{
    // The wall must not be empty. The first point is compared with itself, which gives a normal of
    // (0, 0, 1). Later, a rise in pitch makes x negative and turns the normal towards the lamp on
    // the left.
    TrackPoint previous = wall.front();
    glBegin(GL_QUAD_STRIP);
    for (const TrackPoint& point : wall) {
        // A wall catches the light where its pitch moves.
        glNormal3f(previous.pitch - point.pitch, 0, std::max(1, point.z - previous.z));
        previous = point;
        glVertex3f(point.pitch, point.height, point.z);
        glVertex3f(point.pitch, 0, point.z);
    }
    glEnd();
}

void drawWalls(const std::vector<HarmonicTrack>& tracks)
{
    // With flat shading a slice of the strip takes its colour from its last vertex, and so from
    // the normal of its newer end, which was worked out from the step across that slice.
    glShadeModel(GL_FLAT);
    setLamp(fromTheLeft, trackAmbient);
    for (size_t index = 0; index < tracks.size(); ++index) {
        setMaterialColour(trackColours[index % trackColours.size()]);
        for (const TrackRun& wall : tracks[index].walls)
            drawWall(wall);
    }
}

} // namespace

HTrackWidget::HTrackWidget(QWidget* parent)
    : GlCanvas(Projection::Custom, parent)
    , keyboard_(keyCount, lowestNote)
{
    constexpr int depthBits = 24;
    // Starting from format() keeps the other settings in place. The format has to be set before
    // the OpenGL context is created, hence in the constructor.
    QSurfaceFormat withDepth = format();
    withDepth.setDepthBufferSize(depthBits);
    setFormat(withDepth);

    connect(gdata->view(), &View::onSlowUpdate, this, qOverload<>(&QWidget::update));
}

void HTrackWidget::setDistanceAway(double distance)
{
    // The new value is stored before the signal goes out, so a listener that sets the same value
    // again causes no second signal.
    if (std::exchange(camera_.distanceAway, distance) != distance)
        emit distanceAwayChanged(distance);
}

void HTrackWidget::setViewAngleHorizontal(double angle)
{
    if (std::exchange(camera_.viewAngleHorizontal, angle) != angle)
        emit viewAngleHorizontalChanged(angle);
}

void HTrackWidget::setViewAngleVertical(double angle)
{
    if (std::exchange(camera_.viewAngleVertical, angle) != angle)
        emit viewAngleVerticalChanged(angle);
}

void HTrackWidget::home()
{
    const Camera start;
    // The setters come first because they announce the changes. Had the whole camera been assigned
    // before them, they would find nothing changed and stay silent. The assignment after them
    // brings back the pan.
    setDistanceAway(start.distanceAway);
    setViewAngleVertical(start.viewAngleVertical);
    setViewAngleHorizontal(start.viewAngleHorizontal);
    camera_ = start;
    peakThreshold_ = homePeakThreshold;
    update();
}

void HTrackWidget::mousePressEvent(QMouseEvent* event)
{
    dragPosition_ = event->pos();
}

void HTrackWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragPosition_)
        return;
    const QPoint moved = event->pos() - *dragPosition_;
    dragPosition_ = event->pos();
    camera_.translateX += moved.x();
    // Qt counts y downwards and the pan upwards.
    camera_.translateY -= moved.y();
    update();
}

void HTrackWidget::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    dragPosition_.reset();
}

void HTrackWidget::wheelEvent(QWheelEvent* event)
{
    // A factor rather than a step, so zooming feels alike at all distances: a delta of 120 gives
    // 2^-0.05, which takes 1500 to about 1449.
    setDistanceAway(distanceAway() * std::exp2(-wheelDelta(*event) / wheelDeltaPerHalving));
    update();
    event->accept();
}

void HTrackWidget::drawFrame()
{
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection().constData());
    // Both draw methods load their own frame and rely on this mode being in force.
    glMatrixMode(GL_MODELVIEW);
    drawKeyboard();
    drawHistory();
}

QMatrix4x4 HTrackWidget::projection() const
{
    // Panning slides the window over the near plane, so the picture follows the mouse pixel for pixel.
    const double unitsPerPixel = nearPlaneWidth / std::max(1, width());
    // On a canvas of 800 by 600 a pixel is 0.125 units. With no sideways pan, left is -50; a
    // translateY of -60 makes bottom (-300 + 60) * 0.125 = -30, so the scene's origin appears 60
    // pixels below the middle.
    const double left = (-width() / 2.0 - camera_.translateX) * unitsPerPixel;
    const double bottom = (-height() / 2.0 - camera_.translateY) * unitsPerPixel;
    QMatrix4x4 matrix;
    matrix.frustum(left, left + nearPlaneWidth, bottom, bottom + height() * unitsPerPixel, nearPlane,
                   farPlane);
    return matrix;
}

QMatrix4x4 HTrackWidget::sceneFrame() const
{
    QMatrix4x4 matrix;
    // The calls act on a point in reverse order: it is turned, then tilted, then moved away. The
    // minus sign makes a vertical angle of -90 tip the keys' tops towards the camera.
    matrix.translate(0, 0, -camera_.distanceAway);
    matrix.rotate(-camera_.viewAngleVertical, 1, 0, 0);
    matrix.rotate(camera_.viewAngleHorizontal, 0, 1, 0);
    return matrix;
}

QMatrix4x4 HTrackWidget::trackFrame() const
{
    QMatrix4x4 matrix = sceneFrame();
    // Pitch 21 lands at 21 * 13.7 = 288 units from note 0, and the key of note 21 begins at 282,
    // so the wall rises behind its key.
    matrix.translate(-keyboard_.width() / 2 - keyboard_.keyboardOffset(), 0, 0);
    matrix.scale(semitoneWidth, fullTrackHeight, chunkDepth);
    return matrix;
}

void HTrackWidget::drawKeyboard()
{
    keyboard_.clearKeys();
    if (const std::optional<SoundingNote> sounding = soundingNote())
        keyboard_.pressNote(sounding->note);

    glLoadMatrixf(sceneFrame().constData());
    setLamp(aboveAndBehind, keyboardAmbient);
    glTranslatef(-keyboard_.width() / 2, 0, 0);
    keyboard_.draw();
}

void HTrackWidget::drawHistory() const
{
    // Starting 512 chunks back and taking 512 ends the history at the chunk before the current
    // one.
    const HarmonicHistory history = copyHarmonicHistory(historyChunks, historyChunks);
    std::vector<HarmonicTrack> tracks = traceTracks(history, peakThreshold_);
    thinOutTracks(tracks, history, std::bind_front(pixelsPerChunk, projection() * trackFrame(), size()));

    glLoadMatrixf(trackFrame().constData());
    glDisable(GL_LIGHTING);
    drawTimeLines(history);
    setLineWidth(outlineWidth);
    // Outlines go before walls, since under OpenGL's default depth test a wall at equal depth does
    // not paint over them.
    drawOutlines(tracks);
    drawWalls(tracks);
}
