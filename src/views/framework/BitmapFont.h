#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <vector>

/// The coverage of one character's cell.
struct GlyphBitmap
{
    /// In logical pixels.
    int advance = 0;
    /// In device pixels. The stride is a multiple of 4.
    int height = 0;
    int stride = 0;
    /// 0 ... 255 for each pixel, the bottom row first.
    std::vector<std::uint8_t> bytes;
};

/// Writes short black Latin-1 texts into an OpenGL frame as pixel rectangles. GUI thread only.
class BitmapFont
{
public:
    explicit BitmapFont(const QFont& font);

    /// In logical pixels.
    [[nodiscard]] int textWidth(const QString& text) const;

    /// Prepares the current context, whose canvas has this logical size. The glyphs follow its pixel density.
    void beginGlyphText(int width, int height);
    /// (x, y) is the bottom left corner of the first character's cell, with y growing upwards.
    void drawGlyphText(float x, float y, const QString& text) const;
    /// Restores the matrices and all other state.
    void endGlyphText() const;

private:
    void buildGlyphs(double pixelRatio);

    QFont font_;
    double pixelRatio_ = 0;
    std::vector<GlyphBitmap> glyphs_;
};

/// The program's 9-point font, built on first use.
[[nodiscard]] BitmapFont& bitmapFont();
