#pragma once

#include <QBoxLayout>
#include <QString>

#include <functional>

class QFrame;
class QSizeGrip;
class QWheelEvent;
class QwtWheel;

/// The small parts that view windows are put together from. Each belongs to the layout that it is added to.

struct WheelSettings
{
    Qt::Orientation orientation = Qt::Vertical;
    /// In pixels.
    int wheelWidth = 14;
    double minimum = 0;
    double maximum = 1;
    double step = 0.1;
    /// In steps.
    int pageSize = 1;
    double value = 0;
    QString toolTip;
};

[[nodiscard]] QwtWheel* makeWheel(const WheelSettings& settings);
/// A wheel that hands each new value to `apply` and then repaints the canvas.
[[nodiscard]] QwtWheel* makeWheel(const WheelSettings& settings, QWidget* canvas,
                                  const std::function<void(double)>& apply);

/// One notch of a mouse wheel, turned away from the user.
inline constexpr int wheelNotch = 120;

/// How far the mouse wheel was turned, also while Alt makes the toolkit report it as sideways.
[[nodiscard]] int wheelDelta(const QWheelEvent& event);

/// Lets a canvas hold its window's focus, so that the keys that move in time go on to the main window instead
/// of working the first wheel or box. The canvas must be the first of them in the window.
void keepFocusOn(QWidget* canvas);

/// In pixels. A ruler beside such a frame has to allow for it.
inline constexpr int sunkenFrameWidth = 2;

/// A sunken frame that `canvas` fills.
[[nodiscard]] QFrame* sunkenFrame(QWidget* canvas);

/// A size grip of 15 by 15 pixels.
[[nodiscard]] QSizeGrip* makeSizeGrip();

/// A layout without margins or spacing.
template <typename Layout>
[[nodiscard]] Layout* tightLayout(QWidget* owner = nullptr)
{
    auto* layout = new Layout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}
