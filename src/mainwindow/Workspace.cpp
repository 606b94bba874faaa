#include "mainwindow/Workspace.h"

#include <QAction>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>

#include <algorithm>

Workspace::Workspace(QWidget* parent)
    : QMdiArea(parent)
{
    setObjectName("TheWorkspace");
}

QMdiSubWindow* Workspace::addView(QWidget* view)
{
    QMdiSubWindow* frame = addSubWindow(view);
    connect(view, &QObject::destroyed, frame, &QObject::deleteLater);

    // Ctrl+W closes the active sound. If the frame claimed it too, it would do neither.
    for (QAction* action : frame->systemMenu()->actions()) {
        QList<QKeySequence> shortcuts = action->shortcuts();
        shortcuts.removeAll(QKeySequence("Ctrl+W"));
        action->setShortcuts(shortcuts);
    }
    return frame;
}

QList<QMdiSubWindow*> Workspace::frames() const
{
    // A closed frame lingers until the event loop deletes it.
    QList<QMdiSubWindow*> open;
    for (QMdiSubWindow* frame : subWindowList(CreationOrder)) {
        if (frame->widget() && !frame->isHidden())
            open.append(frame);
    }
    return open;
}

QMdiSubWindow* Workspace::frameOfClass(const QString& className) const
{
    for (QMdiSubWindow* frame : frames()) {
        if (className == frame->widget()->metaObject()->className())
            return frame;
    }
    return nullptr;
}

void Workspace::pin(QMdiSubWindow* frame, Placement placement)
{
    place(pins_.emplace_back(Pin{frame, std::move(placement), {}}));
}

void Workspace::place(Pin& pin) const
{
    pin.frame->setGeometry(pin.placement(viewport()->size()));
    pin.placed = pin.frame->geometry();
}

void Workspace::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);

    std::erase_if(pins_, [](const Pin& pin) { return !pin.frame; });
    if (std::ranges::any_of(pins_, [](const Pin& pin) { return pin.frame->geometry() != pin.placed; }))
        pins_.clear();
    for (Pin& pin : pins_)
        place(pin);
}

void Workspace::keyPressEvent(QKeyEvent* event)
{
    // As a scroll area it would swallow the arrow and page keys on their way to the main window.
    event->ignore();
}
