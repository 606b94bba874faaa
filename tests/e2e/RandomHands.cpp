/*
 * Turns rolls of the dice into mouse, wheel and key events, and into new values for controls. The
 * mouse and wheel functions take a point from a random visible part and send their events to the
 * top-level window, where Qt finds the receiver; keys go to the focus. Controls are instead set
 * through their own methods. All the choices draw on one shared Dice, so the order of the rolls
 * matters: a changed or added roll alters everything that follows for the same seed.
 */
#include "e2e/RandomHands.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QWindow>
#include <qwt_abstract_slider.h>
#include <qwt_wheel.h>

namespace {

// Qt gives wheel angles in eighths of a degree, and a usual mouse wheel turns 15 degrees a step.
constexpr int notch = 120;

// The widget itself comes first, so the list is never empty, as pick() requires. Children with a
// window of their own are left out, because their points cannot be mapped into this one.
QList<QWidget*> visibleParts(QWidget& widget)
{
    QList<QWidget*> parts = {&widget};
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        if (child->isVisible() && child->window() == widget.window())
            parts.append(child);
    }
    return parts;
}

// inherits() also accepts subclasses. The names must match the branches in operate(), or a chosen
// control would be left untouched.
bool isControl(const QWidget* widget)
{
    const auto kinds = {"QAbstractButton", "QAbstractSlider",   "QComboBox",
                        "QSpinBox",        "QwtAbstractSlider", "QwtWheel"};
    return std::ranges::any_of(kinds, [widget](const char* kind) { return widget->inherits(kind); });
}

} // namespace

QPoint RandomHands::pointIn(QWidget& widget)
{
    const QWidget* part = dice_.pick(visibleParts(widget));
    // One roll in five takes an edge: for a length of 100 that is 0 or 99. A length of 0 gives 0.
    const auto within = [this](int length) {
        const int last = std::max(length - 1, 0);
        return dice_.oneIn(5) ? dice_.pick({0, last}) : dice_.between(0, last);
    };
    // The toolkit's test functions take a null point for the centre, which does no harm here.
    return part->mapTo(widget.window(), QPoint{within(part->width()), within(part->height())});
}

Qt::KeyboardModifiers RandomHands::modifiers()
{
    Qt::KeyboardModifiers held;
    for (const auto modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
        held.setFlag(modifier, dice_.oneIn(5));
    return held;
}

void RandomHands::click(QWidget& widget)
{
    const auto button = dice_.pick({Qt::LeftButton, Qt::LeftButton, Qt::MiddleButton, Qt::RightButton});
    // Rolled into variables first, because the order in which function arguments are evaluated is
    // not fixed, and both calls draw on the dice.
    const Qt::KeyboardModifiers held = modifiers();
    const QPoint point = pointIn(widget);
    if (dice_.oneIn(5))
        QTest::mouseDClick(widget.window()->windowHandle(), button, held, point);
    else
        QTest::mouseClick(widget.window()->windowHandle(), button, held, point);
}

void RandomHands::drag(QWidget& widget)
{
    // A press, move or key can close and delete the window. The pointer then becomes null, which
    // ends the loop and skips the release.
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const auto button = dice_.oneIn(5) ? dice_.pick({Qt::MiddleButton, Qt::RightButton}) : Qt::LeftButton;
    const Qt::KeyboardModifiers held = modifiers();
    const auto distance = [this] {
        const int sign = dice_.pick({-1, 1});
        return sign * dice_.awkward(0, 1500);
    };

    QPoint point = pointIn(widget);
    QTest::mousePress(window, button, held, point);
    for (int moves = dice_.between(1, 4); moves > 0 && window; --moves) {
        // The steps add up, so four of 1500 can lead 6000 pixels away. The braces fix the order of
        // the two rolls, which parentheses would not.
        point += QPoint{distance(), distance()};
        QTest::mouseMove(window, point);
        if (window && dice_.oneIn(8))
            pressKeyIn(*window);
    }
    if (window)
        QTest::mouseRelease(window, button, held, point);
}

void RandomHands::turnWheel(QWidget& widget)
{
    QWindow* window = widget.window()->windowHandle();
    const QPoint point = pointIn(widget);
    const Qt::KeyboardModifiers held = modifiers();
    // From a 120th of a step, as fine touchpads send, to twenty steps in one event.
    const int delta = dice_.pick({-20 * notch, -notch, -1, 1, notch, 20 * notch});
    for (int turns = dice_.awkward(1, 40); turns > 0; --turns) {
        QWheelEvent event(point, window->mapToGlobal(point), {}, {0, delta}, Qt::NoButton, held,
                          Qt::NoScrollPhase, false);
        // Only an event that counts as the system's own travels on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // sendEvent() would clear the spontaneous mark again, so the event goes to notify()
        // directly.
        qApp->notify(window, &event);
    }
}

void RandomHands::pressKey(QWidget& widget)
{
    // Focus takes effect only in the active window. If the chosen part accepts no focus, the keys
    // go to whatever has it already.
    QApplication::setActiveWindow(widget.window());
    if (QWidget* part = dice_.pick(visibleParts(widget)); part->focusPolicy() != Qt::NoFocus)
        part->setFocus();
    pressKeyIn(*widget.window()->windowHandle());
}

void RandomHands::pressKeyIn(QWindow& window)
{
    using namespace Qt;
    const Key key = dice_.pick({Key_Plus, Key_Minus, Key_Comma, Key_Period, Key_Home, Key_End, Key_Left,
                                Key_Right, Key_Up, Key_Down, Key_PageUp, Key_PageDown, Key_Space, Key_Return,
                                Key_Tab, Key_Escape, Key_W, Key_S, Key_E});
    const KeyboardModifiers held = modifiers();
    // Keys that trigger something are pressed once. The others may repeat up to 12 times, as if
    // held down, as long as the window lasts.
    const bool isCommand = key == Key_Space || key == Key_Return || (key >= Key_A && key <= Key_Z);
    const QPointer<QWindow> target = &window;
    for (int presses = isCommand ? 1 : dice_.pick({1, 1, 1, 3, 12}); presses > 0 && target; --presses)
        QTest::keyClick(target, key, held);
}

void RandomHands::operateControl(QWidget& widget)
{
    QList<QWidget*> controls;
    std::ranges::copy_if(visibleParts(widget), std::back_inserter(controls), isControl);
    if (!controls.empty())
        operate(*dice_.pick(controls));
}

void RandomHands::operate(QWidget& control)
{
    // Rolls outside 0 to 100 are clamped, so 21 of the 141 results fall on each limit. A roll of
    // 50 between 0 and 10 gives 5.
    const auto realBetween = [this](double low, double high) {
        return std::lerp(low, high, std::clamp(dice_.between(-20, 120), 0, 100) / 100.0);
    };

    // The setters below would work on a disabled control as well, which a user could not do.
    if (!control.isEnabled())
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->click();
    } else if (auto* box = qobject_cast<QComboBox*>(&control); box && box->count() > 0) {
        const int index = dice_.between(0, box->count() - 1);
        box->setCurrentIndex(index);
        // Qt emits this signal just for a user's choice, not for setCurrentIndex(), so code that
        // listens to it would otherwise miss the change.
        emit box->activated(index);
    } else if (auto* spin = qobject_cast<QSpinBox*>(&control)) {
        spin->setValue(dice_.awkward(spin->minimum(), spin->maximum()));
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(&control)) {
        // While the slider is down, a new position counts as a drag and emits sliderMoved. Letting
        // go commits the value if tracking is off.
        slider->setSliderDown(true);
        slider->setSliderPosition(qRound(realBetween(slider->minimum(), slider->maximum())));
        slider->setSliderDown(false);
    } else if (auto* scale = qobject_cast<QwtAbstractSlider*>(&control); scale && !scale->isReadOnly()) {
        scale->setValue(realBetween(scale->lowerBound(), scale->upperBound()));
    } else if (auto* wheel = qobject_cast<QwtWheel*>(&control)) {
        wheel->setValue(realBetween(wheel->minimum(), wheel->maximum()));
    }
}

void RandomHands::leavePopups()
{
    // Asked anew each time, since closing a submenu can leave its parent open and Return can open
    // another popup.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (dice_.oneIn(3))
            popup->close();
        else
            QTest::keyClick(popup->windowHandle(), dice_.pick({Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}));
    }
}
