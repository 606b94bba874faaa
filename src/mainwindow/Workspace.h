#pragma once

#include <QMdiArea>
#include <QPointer>

#include <functional>
#include <vector>

/// The area in which the views live, each in a frame of its own.
class Workspace : public QMdiArea
{
public:
    /// Gives a frame's place in a workspace of some size.
    using Placement = std::function<QRect(QSize)>;

    explicit Workspace(QWidget* parent);

    /// Closing the view or its frame closes both.
    QMdiSubWindow* addView(QWidget* view);

    /// The open frames in the order of their creation. Each holds a view.
    [[nodiscard]] QList<QMdiSubWindow*> frames() const;
    /// The first frame that holds a view of this class, or null.
    [[nodiscard]] QMdiSubWindow* frameOfClass(const QString& className) const;

    /// Places a frame now and whenever the workspace changes size, as it does some time after a window is
    /// shown maximised. All pins come out once the user has moved or resized a pinned frame.
    void pin(QMdiSubWindow* frame, Placement placement);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Pin
    {
        QPointer<QMdiSubWindow> frame;
        Placement placement;
        QRect placed;
    };

    void place(Pin& pin) const;

    std::vector<Pin> pins_;
};
