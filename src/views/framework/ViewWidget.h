#pragma once

#include "views/framework/ViewTable.h"

#include <QWidget>

/// The base of every view window. A view lays out and wires; its canvases paint. Closing it deletes it.
class ViewWidget : public QWidget
{
    Q_OBJECT

public:
    /// A view starts without a parent, whatever `parent` is: the workspace or tool bar that shows it adopts
    /// it.
    explicit ViewWidget(int viewID, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    [[nodiscard]] int viewID() const { return viewID_; }

protected:
    /// Adopts a widget and keeps it as large as the view.
    void fillWith(QWidget* content);

private:
    int viewID_;
};
