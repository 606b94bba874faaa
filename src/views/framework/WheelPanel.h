#pragma once

#include "views/framework/Controls.h"

#include <QWidget>

#include <functional>

/// A canvas in a sunken frame, with vertical wheels to its right and horizontal ones below it.
class WheelPanel : public QWidget
{
    Q_OBJECT

public:
    /// Adopts the canvas.
    explicit WheelPanel(QWidget* canvas, QWidget* parent = nullptr);

    /// Adds a wheel after the others of its orientation. `apply` gets the first value at once and every later
    /// one as the wheel turns, and the canvas is then repainted. The free space after the wheels has a
    /// stretch of 2, so that a wheel with a `stretch` of 1 takes a third of its side.
    void addWheel(const WheelSettings& settings, const std::function<void(double)>& apply, int stretch = 0);

private:
    QWidget* canvas_;
    QVBoxLayout* rightColumn_;
    QHBoxLayout* bottomRow_;
};
