/*
 * Sends made-up mouse and wheel events straight to a widget, and turns what widgets draw into
 * images whose pixels can be searched by colour. Events are delivered before the call returns,
 * without moving the real pointer. The searches all rest on findPixels(), so they share its
 * treatment of area and tolerance.
 */
#include "support/Pictures.h"

#include "support/Waiting.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

void sendMouse(QWidget& widget, QEvent::Type type, QPoint position, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = {})
{
    // As in Qt's own events, a move names no button as its cause; `held` tells which are down. A
    // press counts its button as held, a release no longer does.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget.mapToGlobal(position), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

struct PaintWatcher : QObject
{
    bool painted = false;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        painted |= event->type() == QEvent::Paint;
        // Returning false lets the event go on, so the widget still paints.
        return false;
    }
};

} // namespace

void showAt(QWidget& window, QSize size)
{
    constexpr int patienceMs = 60'000;
    window.resize(size);
    window.show();
    // A failed assertion only leaves this function; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, patienceMs));
    QApplication::processEvents();
}

void showCanvasAt(QWidget& window, QWidget& canvas, QSize size)
{
    // The window's minimum size then follows from the canvas.
    canvas.setFixedSize(size);
    showAt(window, window.minimumSizeHint());
}

QImage grabPicture(QWidget& widget)
{
    if (auto* canvas = qobject_cast<QOpenGLWidget*>(&widget))
        return canvas->grabFramebuffer().convertToFormat(QImage::Format_RGB32);

    // A grab loses the texts of the OpenGL canvases inside the widget.
    QImage picture = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (QOpenGLWidget* canvas : widget.findChildren<QOpenGLWidget*>()) {
        // Drawing a hidden canvas would cover what is visible in its place. The target is in the
        // widget's units, so a canvas picture in device pixels is scaled to fit.
        if (canvas->isVisible())
            painter.drawImage(QRect(canvas->mapTo(&widget, QPoint()), canvas->size()), grabPicture(*canvas));
    }
    painter.end();
    return picture;
}

bool repaintsAfter(QWidget& widget, const std::function<void()>& change)
{
    // A paint that was already due must not count.
    QApplication::processEvents();
    PaintWatcher watcher;
    // Installed before `change`, so that a repaint during the call counts too.
    widget.installEventFilter(&watcher);
    change();
    return waitUntil([&] { return watcher.painted; });
}

// Compares each component on its own and ignores alpha: with a tolerance of 8, a red of 100 is
// near 108 but not 109.
bool isNear(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

std::vector<QPoint> findPixels(const QImage& picture, const QColor& colour, QRect area, int tolerance)
{
    // An area outside the picture finds nothing. A null one, such as boundsOfPixels() returns when
    // it finds nothing, searches everything.
    area = area.isNull() ? picture.rect() : area & picture.rect();
    std::vector<QPoint> pixels;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isNear(picture.pixelColor(x, y), colour, tolerance))
                pixels.emplace_back(x, y);
        }
    }
    return pixels;
}

int countPixels(const QImage& picture, const QColor& colour, QRect area, int tolerance)
{
    return static_cast<int>(findPixels(picture, colour, area, tolerance).size());
}

QRect boundsOfPixels(const QImage& picture, const QColor& colour, QRect area, int tolerance)
{
    QRect bounds;
    // Both corners are inclusive, so one pixel makes a 1 by 1 rectangle, and uniting it with the
    // null start gives just that pixel.
    for (const QPoint pixel : findPixels(picture, colour, area, tolerance))
        bounds |= QRect(pixel, pixel);
    return bounds;
}

void pressMouse(QWidget& widget, QPoint position, Qt::KeyboardModifiers modifiers)
{
    sendMouse(widget, QEvent::MouseButtonPress, position, Qt::LeftButton, modifiers);
}

void moveMouse(QWidget& widget, QPoint position, Qt::MouseButtons held)
{
    sendMouse(widget, QEvent::MouseMove, position, held);
}

void releaseMouse(QWidget& widget, QPoint position)
{
    sendMouse(widget, QEvent::MouseButtonRelease, position, Qt::NoButton);
}

// The stop halfway gives the widget a move between the ends, as a real drag would. The modifiers
// go with the press only.
void dragMouse(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers)
{
    pressMouse(widget, from, modifiers);
    moveMouse(widget, (from + to) / 2, Qt::LeftButton);
    moveMouse(widget, to, Qt::LeftButton);
    releaseMouse(widget, to);
}

void turnWheel(QWidget& widget, QPoint position, int delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(position, widget.mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}
