#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

/// Shows widgets, looks at what they draw, and works them as a user would. Needs a display.

/// Shows a window at this size and waits until it is on the screen.
void showAt(QWidget& window, QSize size);

/// Shows a window so that the canvas inside it has this size.
void showCanvasAt(QWidget& window, QWidget& canvas, QSize size);

/// The first control whose tool tip contains a text. Throws when there is none.
template <typename Control>
[[nodiscard]] Control& findControl(const QWidget& window, const QString& toolTip)
{
    for (Control* control : window.findChildren<Control*>()) {
        if (control->toolTip().contains(toolTip))
            return *control;
    }
    throw std::runtime_error("No control has the tool tip " + toolTip.toStdString());
}

/// What the widget draws now, OpenGL canvases and their texts included, in device pixels.
[[nodiscard]] QImage grabPicture(QWidget& widget);

/// Whether a widget on the screen repaints of its own accord after `change`. A grab cannot tell, since it
/// paints afresh.
[[nodiscard]] bool repaintsAfter(QWidget& widget, const std::function<void()>& change);

/// Whether no component differs by more than `tolerance`.
[[nodiscard]] bool isNear(const QColor& a, const QColor& b, int tolerance = 8);

/// The pixels near a colour, row by row. A null area stands for the whole picture.
[[nodiscard]] std::vector<QPoint> findPixels(const QImage& picture, const QColor& colour, QRect area = {},
                                             int tolerance = 8);
[[nodiscard]] int countPixels(const QImage& picture, const QColor& colour, QRect area = {},
                              int tolerance = 8);
/// The smallest rectangle round those pixels; null when there are none.
[[nodiscard]] QRect boundsOfPixels(const QImage& picture, const QColor& colour, QRect area = {},
                                   int tolerance = 8);

// The left mouse button and the wheel, at positions in the widget.

void pressMouse(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers = {});
void moveMouse(QWidget& widget, QPoint position, Qt::MouseButtons held = Qt::NoButton);
void releaseMouse(QWidget& widget, QPoint position);
/// Presses, moves in two steps, and releases.
void dragMouse(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});
/// One notch away from the user has a delta of 120.
void turnWheel(QWidget& widget, QPoint position, int delta, Qt::KeyboardModifiers modifiers = {});
