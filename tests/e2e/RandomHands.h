#pragma once

#include "e2e/Dice.h"

#include <QWidget>

/// Works widgets at random. The mouse and the keys go through the widget's window as real ones do, so they
/// reach whatever lies on top or has the focus.
class RandomHands
{
public:
    explicit RandomHands(Dice& dice)
        : dice_(dice)
    {}

    // These act on a random part of the widget.

    void click(QWidget& widget);
    /// May go far outside the window, and press keys on the way.
    void drag(QWidget& widget);
    void turnWheel(QWidget& widget);
    void pressKey(QWidget& widget);
    /// Gives a button, box, slider or wheel one of the values that it allows.
    void operateControl(QWidget& widget);

    /// Does nothing to a widget that is no control.
    void operate(QWidget& control);
    /// Picks from or dismisses every open menu and list.
    void leavePopups();

private:
    /// A point of a visible child, in the coordinates of the window.
    QPoint pointIn(QWidget& widget);
    Qt::KeyboardModifiers modifiers();
    void pressKeyIn(QWindow& window);

    Dice& dice_;
};
