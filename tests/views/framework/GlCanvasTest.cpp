/*
 * Paints small sketches through a GlCanvas and checks the pixels of the grabbed picture.
 * SketchCanvas hands each frame to a function that the test supplies, so a test can change what is
 * drawn between two grabs. Each test runs at two scale factors: drawing uses logical pixels, while
 * expected positions in the picture are multiplied by the scale.
 */
#include "views/framework/GlCanvas.h"

#include "support/AppFixture.h"
#include "support/Pictures.h"
#include "views/framework/BitmapFont.h"
#include "views/framework/DisplayList.h"
#include "views/framework/VertexBatch.h"

namespace {

class SketchCanvas : public GlCanvas
{
public:
    using GlCanvas::GlCanvas;
    // Must be set before the canvas is first painted, because calling an empty std::function
    // throws.
    std::function<void()> sketch;

protected:
    void drawFrame() override { sketch(); }
};

void fillRect(const QRectF& rect, const QColor& colour)
{
    VertexBatch batch(GL_QUADS, colour);
    batch.addRect(rect);
    batch.draw();
}

/// Runs on an ordinary and on a high-density screen.
struct ScreenDensity : testing::WithParamInterface<int>
{
    ScreenDensity() { qputenv("QT_SCALE_FACTOR", QByteArray::number(GetParam())); }
};

// Bases are constructed in the order listed, so the scale factor is in the environment before
// AppFixture is built. Qt reads it when the application object is created, and a later change
// would have no effect.
class GlCanvasTest : public ScreenDensity, public AppFixture
{
};

INSTANTIATE_TEST_SUITE_P(Densities, GlCanvasTest, testing::Values(1, 2));

TEST_P(GlCanvasTest, LinesAndTextsLieOnTheirLogicalPixels)
{
    const int scale = GetParam();
    for (const auto projection : {GlCanvas::Projection::YDown, GlCanvas::Projection::YUp}) {
        SketchCanvas canvas(projection);
        canvas.sketch = [&] {
            VertexBatch line(GL_LINES, Qt::red);
            line.addLine({0, 20}, {100, 20});
            line.draw();
            canvas.drawText({50, 30}, "H", {}, Qt::blue);
        };
        showAt(canvas, {100, 100});
        const QImage picture = grabPicture(canvas);
        const bool up = projection == GlCanvas::Projection::YUp;

        const QRect line = boundsOfPixels(picture, Qt::red);
        // Logical row 20 counted from the bottom of 100 rows is row 99 - 20 = 79 from the top.
        EXPECT_EQ(line.top(), (up ? 79 : 20) * scale);
        EXPECT_EQ(line.height(), scale);
        const QRect text = boundsOfPixels(picture, Qt::blue, {}, 80);
        EXPECT_NEAR(text.left(), 51 * scale, 2 * scale);
        // The H has no descender, so its lowest ink marks the baseline, 30 from the top or 100 -
        // 30 = 70. It hangs upright above it in both projections.
        EXPECT_NEAR(text.bottom(), (up ? 70 : 30) * scale, scale);
    }
}

TEST_P(GlCanvasTest, NoStateOutlastsAFrame)
{
    SketchCanvas canvas(GlCanvas::Projection::YDown);
    bool untidy = false;
    canvas.sketch = [&] {
        fillRect({10, 10, 50, 50}, QColor(0, 0, 0, 128));
        canvas.drawText({10, 80}, "Text");
        // The state is spoilt after everything is drawn, so it can only show in a later frame.
        // That is why the untidy picture is grabbed twice below.
        if (untidy) {
            glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
            glEnable(GL_LIGHTING);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
            glTranslatef(30, 0, 0);
        }
    };
    showAt(canvas, {100, 100});
    const QImage tidy = grabPicture(canvas);
    // Black at an alpha of 128 leaves about half of the background, which is what darker(200)
    // computes.
    EXPECT_TRUE(isNear(tidy.pixelColor(40, 40), gdata->backgroundColor().darker(200), 2));

    untidy = true;
    EXPECT_EQ(grabPicture(canvas), tidy);
    EXPECT_EQ(grabPicture(canvas), tidy);
}

TEST_P(GlCanvasTest, ADisplayListIsRecordedOnlyWhenInvalidAndSurvivesAMove)
{
    // Declared before the canvas so that it is destroyed after it: the canvas lives on the stack
    // and must leave its parent before the parent deletes its children.
    QWidget window;
    SketchCanvas canvas(GlCanvas::Projection::YDown);
    auto list = std::make_unique<DisplayList>();
    QColor colour = Qt::red;
    canvas.sketch = [&] { list->draw([&] { fillRect({0, 0, 50, 50}, colour); }); };
    const auto shown = [&] { return grabPicture(canvas).pixelColor(20, 20); };
    showAt(canvas, {100, 100});

    colour = Qt::blue;
    // The list still replays the red it recorded; the new colour shows only after invalidate().
    EXPECT_EQ(shown(), Qt::red);
    list->invalidate();
    EXPECT_EQ(shown(), Qt::blue);

    // Moving into another top-level window can give the widget a new OpenGL context, in which the
    // old recording does not exist.
    canvas.setParent(&window);
    showAt(window, {100, 100});
    EXPECT_EQ(shown(), Qt::blue);

    list.reset();
    // glIsList asks the current context, so the canvas's own must be made current first.
    canvas.makeCurrent();
    EXPECT_FALSE(glIsList(1));
}

TEST_P(GlCanvasTest, BitmapTextIsUprightAndLeavesTheSceneAlone)
{
    const int scale = GetParam();
    SketchCanvas canvas(GlCanvas::Projection::YDown);
    canvas.sketch = [&] {
        bitmapFont().beginGlyphText(100, 100);
        bitmapFont().drawGlyphText(3, 20, QString::fromUtf8("Lÿ♯L"));
        bitmapFont().endGlyphText();
        fillRect({60, 10, 10, 10}, Qt::red);
    };
    showAt(canvas, {100, 100});
    const QImage picture = grabPicture(canvas);
    EXPECT_NEAR(boundsOfPixels(picture, Qt::red).top(), 10 * scale, 1);

    QFont font;
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    const auto ink = [&](QRect area) { return countPixels(picture, Qt::black, area, 150); };
    const QRect text = boundsOfPixels(picture, Qt::black, {}, 150);
    // The text was placed 20 above the bottom, at row 80. That is the lower edge of its cell, so
    // the baseline lies one descent higher.
    EXPECT_NEAR(text.bottom(), (80 - metrics.descent()) * scale, 2 * scale);
    // The two characters between the Ls take up no width.
    EXPECT_NEAR(text.right(), (3 + metrics.horizontalAdvance("LL")) * scale, 2 * scale);
    EXPECT_NEAR(text.height(), metrics.capHeight() * scale, 2 * scale);
    // An L has its foot at the bottom, so its lowest row holds more ink than its highest unless
    // the glyphs are upside down.
    EXPECT_GT(ink({text.bottomLeft(), text.bottomRight()}), ink({text.topLeft(), text.topRight()}));
}

} // namespace
