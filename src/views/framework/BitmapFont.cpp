/*
 * Renders characters into 8-bit coverage cells with Qt and paints them with glDrawPixels.
 * beginGlyphText has to come first: it rebuilds the cells when the pixel density has changed, then
 * saves the OpenGL state and sets up a projection in logical pixels. drawGlyphText relies on those
 * cells and that state, and endGlyphText must follow to pop what was pushed.
 */
#include "views/framework/BitmapFont.h"

#include "analysis/Numeric.h"

#include <QImage>
#include <QPainter>
#include <qopengl.h>

#include <algorithm>
#include <array>

namespace {

// Codes 0 ... 254. drawGlyphText skips characters beyond them, without advancing.
constexpr int glyphCount = 255;
/// In logical pixels. Whatever a character has beyond this is cut off.
constexpr int largestCell = 32;
constexpr int strideUnit = 4;

GlyphBitmap renderGlyph(QChar character, const QFont& font, double pixelRatio)
{
    const QFontMetrics metrics(font);
    GlyphBitmap glyph;
    glyph.advance = std::max(0, metrics.horizontalAdvance(character));
    glyph.height = ceilToInt(metrics.height() * pixelRatio);
    // An advance of 7 at a ratio of 1.5 needs 10.5 device pixels, which become a stride of 12.
    glyph.stride = ceilToInt(glyph.advance * pixelRatio / strideUnit) * strideUnit;

    QImage cell(glyph.stride, glyph.height, QImage::Format_Alpha8);
    // A character without advance gives a null image. It keeps no bytes, and its stride of 0 draws
    // nothing.
    if (cell.isNull())
        return glyph;
    cell.setDevicePixelRatio(pixelRatio);
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, largestCell, largestCell), Qt::AlignLeft, character);
    painter.end();

    // QImage keeps the top row first, while glDrawPixels builds a rectangle from the bottom up.
    for (int y = glyph.height - 1; y >= 0; --y)
        glyph.bytes.insert(glyph.bytes.end(), cell.constScanLine(y), cell.constScanLine(y) + glyph.stride);
    return glyph;
}

/// Device pixels for each logical one on the canvas that is being drawn.
double currentPixelRatio(int logicalWidth)
{
    // The viewport is rounded to whole pixels, which must not count as a change of density.
    constexpr double stepsPerUnit = 8;
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    // A viewport of 1501 pixels for a width of 1000 gives 12.008 steps, rounded to 12, hence a
    // ratio of 1.5.
    return std::max(1.0, std::rint(stepsPerUnit * viewport[2] / std::max(1, logicalWidth)) / stepsPerUnit);
}

} // namespace

BitmapFont::BitmapFont(const QFont& font)
    : font_(font)
{}

void BitmapFont::buildGlyphs(double pixelRatio)
{
    pixelRatio_ = pixelRatio;
    glyphs_.clear();
    for (int code = 0; code < glyphCount; ++code)
        glyphs_.push_back(renderGlyph(QChar(code), font_, pixelRatio));
}

int BitmapFont::textWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

void BitmapFont::beginGlyphText(int width, int height)
{
    // pixelRatio_ starts at 0 and the ratio is at least 1, so the first call builds the glyphs.
    if (const double pixelRatio = currentPixelRatio(width); pixelRatio != pixelRatio_)
        buildGlyphs(pixelRatio);

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    for (const GLenum capability : {GL_TEXTURE_1D, GL_TEXTURE_2D, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void BitmapFont::drawGlyphText(float x, float y, const QString& text) const
{
    for (const QChar character : text) {
        if (character.unicode() >= glyphs_.size())
            continue;
        const GlyphBitmap& glyph = glyphs_[character.unicode()];
        // Set anew for each glyph, because glDrawPixels does not move the raster position.
        glRasterPos2f(x, y);
        // GL_ALPHA supplies coverage alone; the other components become 0, which makes the text
        // black.
        glDrawPixels(glyph.stride, glyph.height, GL_ALPHA, GL_UNSIGNED_BYTE, glyph.bytes.data());
        x += glyph.advance;
    }
}

void BitmapFont::endGlyphText() const
{
    // glPopAttrib does not bring back matrices, so each stack is popped here. It does restore the
    // matrix mode, and therefore comes last.
    for (const GLenum stack : {GL_MODELVIEW, GL_PROJECTION}) {
        glMatrixMode(stack);
        glPopMatrix();
    }
    glPopClientAttrib();
    glPopAttrib();
}

BitmapFont& bitmapFont()
{
    static BitmapFont instance([] {
        QFont font;
        font.setPointSize(9);
        font.setStyleStrategy(QFont::PreferAntialias);
        return font;
    }());
    return instance;
}
