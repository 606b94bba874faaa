#pragma once

#include "views/framework/DialGeometry.h"
#include "views/framework/DisplayList.h"

#include <QStringList>

#include <optional>

class GlCanvas;

/// A white dial with a red needle, for a canvas whose y grows upwards. Only draw() calls OpenGL.
class Dial
{
public:
    explicit Dial(QString unit);

    /// One label for each tick, from left to right. A tick with an empty one is drawn shorter.
    void setFace(const DialGeometry& geometry, const QStringList& labels);
    [[nodiscard]] const QStringList& labels() const { return labels_; }

    /// Whether these labels, on this face, would each stand clear of the next.
    [[nodiscard]] static bool labelsStandApart(const DialGeometry& geometry, const QStringList& labels);

    /// Where the needle points: 0 is the leftmost tick and 1 the rightmost. Nothing hides it.
    [[nodiscard]] std::optional<double> reading() const { return reading_; }
    void setReading(std::optional<double> reading) { reading_ = reading; }

    /// During a frame; nothing before the first setFace(). A canvas writes its texts over all else, so those
    /// that the dial `inFront` should hide have to be left out here.
    void draw(GlCanvas& canvas, const Dial* inFront = nullptr);

private:
    void drawFace(const DialGeometry& geometry) const;
    void drawTexts(GlCanvas& canvas, const DialGeometry& geometry, const Dial* inFront) const;
    void drawNeedle(const DialGeometry& geometry, double reading) const;

    QString unit_;
    std::optional<DialGeometry> geometry_;
    QStringList labels_;
    std::optional<double> reading_;
    DisplayList face_;
};
