/*
 * Opens the views, fills the Create and Windows menus, and saves and restores the layout. A view
 * either gets a frame in the workspace or, if the setting says so, becomes a window of its own.
 * Menus, saving and placing deal with the frames alone; frameOf() tells the two kinds apart by
 * returning null for a window of its own. openView() is the common way in for the menu, the saved
 * layout and the default one.
 */
#include "app/GData.h"
#include "mainwindow/DefaultLayout.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ViewFactory.h"
#include "mainwindow/Workspace.h"
#include "views/pitch/FreqView.h"

#include <QMdiSubWindow>
#include <QMenu>

namespace {

/// A frame smaller than this cannot be found or grabbed, and a larger one exhausts the memory for its canvas.
constexpr int shortestFrameSide = 24;
constexpr int longestFrameSide = 10'000;
constexpr QSize fallbackFrameSize(100, 100);

/// The stored size, unless it is missing or damaged.
QSize workingFrameSize(const QVariant& stored)
{
    // A missing value becomes an invalid size of -1 by -1, which fails the test below. One bad
    // side rejects the whole size: 800 by 12 gives 100 by 100.
    const QSize size = stored.toSize();
    const auto works = [](int side) { return side >= shortestFrameSide && side <= longestFrameSide; };
    return works(size.width()) && works(size.height()) ? size : fallbackFrameSize;
}

// The key contains the class name, so the store holds one place per class of view.
QString geometryKey(const ViewData& view, const char* name)
{
    return QString("geometry/%1/%2").arg(view.className, name);
}

/// Null for a top-level view, and for none.
QMdiSubWindow* frameOf(const QWidget* view)
{
    return view ? qobject_cast<QMdiSubWindow*>(view->parentWidget()) : nullptr;
}

} // namespace

QWidget* MainWindow::openView(int viewID)
{
    const bool topLevel = gdata->settingValue(setting::useTopLevelWidgets);
    QWidget* view = createView(viewID, topLevel ? nullptr : theWorkspace_);
    if (!view)
        return nullptr;

    if (auto* contour = qobject_cast<FreqView*>(view)) {
        connect(this, &MainWindow::zoomInPressed, contour, &FreqView::zoomIn);
        connect(this, &MainWindow::zoomOutPressed, contour, &FreqView::zoomOut);
    }

    if (topLevel) {
        // A QPointer turns null when its view is deleted. Dropping those first keeps the list from
        // growing as views are opened and closed.
        std::erase(topLevelViews_, nullptr);
        topLevelViews_.emplace_back(view);
    } else {
        theWorkspace_->addView(view)->show();
    }
    view->show();
    return view;
}

void MainWindow::closeAllWidgets()
{
    for (QMdiSubWindow* frame : theWorkspace_->frames())
        frame->close();
}

void MainWindow::newViewAboutToShow()
{
    newViewMenu_->clear();
    // clear() removes the entries, but the submenus are child widgets and would survive it.
    // Without this line three more would pile up at every opening.
    qDeleteAll(newViewMenu_->findChildren<QMenu*>());

    // In the order of MenuType.
    const std::array menus = {newViewMenu_, new QMenu("Technical", newViewMenu_),
                              new QMenu("Experimental", newViewMenu_), new QMenu("Other", newViewMenu_)};
    for (int viewID = 0; viewID < viewCount; ++viewID) {
        const ViewData& view = viewTable[viewID];
        QAction* item =
            menus[view.menuType]->addAction(view.menuName, this, [this, viewID] { openView(viewID); });
        // A class that already has a frame in the workspace cannot be opened a second time from
        // here.
        item->setEnabled(!theWorkspace_->frameOfClass(view.className));
    }
    newViewMenu_->addSeparator();
    // Skips the first element, which is the Create menu itself.
    for (QMenu* submenu : std::span(menus).subspan(1))
        newViewMenu_->addMenu(submenu);
}

void MainWindow::windowMenuAboutToShow()
{
    windowMenu_->clear();
    const QList<QMdiSubWindow*> frames = theWorkspace_->frames();
    for (int id = 0; id < frames.size(); ++id) {
        // The number is the frame's position in the list at this moment. It is good enough because
        // the menu is rebuilt each time it opens.
        QAction* item = windowMenu_->addAction(frames[id]->widget()->windowTitle(), this,
                                               [this, id] { windowMenuActivated(id); });
        item->setCheckable(true);
        item->setChecked(frames[id] == theWorkspace_->currentSubWindow());
    }
    windowMenu_->addSeparator();
    windowMenu_->addAction("&Cascade", theWorkspace_, &QMdiArea::cascadeSubWindows)
        ->setDisabled(frames.empty());
    windowMenu_->addAction("Close &All", this, &MainWindow::closeAllWidgets)->setDisabled(frames.empty());
}

void MainWindow::windowMenuActivated(int id)
{
    // value() returns null for a position beyond the end, so an entry whose frame has gone does
    // nothing.
    if (QMdiSubWindow* frame = theWorkspace_->frames().value(id)) {
        theWorkspace_->setActiveSubWindow(frame);
        frame->showNormal();
        frame->setFocus();
    }
}

void MainWindow::saveViewGeometry()
{
    QSettings& store = *gdata->settings();
    for (const ViewData& view : viewTable) {
        QMdiSubWindow* frame = theWorkspace_->frameOfClass(view.className);
        // Written for closed views as well, or a "true" from an earlier session would bring them
        // back.
        store.setValue(geometryKey(view, "visible"), frame != nullptr);
        if (!frame)
            continue;
        // Otherwise the view would come back as a bare title bar.
        if (frame->isMinimized())
            frame->showNormal();
        store.setValue(geometryKey(view, "pos"), frame->pos());
        store.setValue(geometryKey(view, "size"), frame->size());
    }
}

bool MainWindow::loadViewGeometry()
{
    const QSettings& store = *gdata->settings();
    bool anySaved = false;
    for (int viewID = 0; viewID < viewCount; ++viewID) {
        const ViewData& view = viewTable[viewID];
        if (!store.value(geometryKey(view, "visible")).toBool())
            continue;
        anySaved = true;
        // Null if the view could not be made or is a window of its own; the stored size and
        // position are then not used.
        if (QMdiSubWindow* frame = frameOf(openView(viewID))) {
            frame->resize(workingFrameSize(store.value(geometryKey(view, "size"))));
            frame->move(store.value(geometryKey(view, "pos")).toPoint());
        }
    }
    // Applies on the first start, and also when no view was open at the last save.
    if (!anySaved)
        openDefaultViews();
    return anySaved;
}

void MainWindow::openDefaultViews()
{
    for (const ViewID viewID : defaultViews) {
        // The place is given as a function of the workspace's size and not as fixed numbers. It
        // captures the ID by value, so it does not depend on the loop variable.
        if (QMdiSubWindow* frame = frameOf(openView(viewID)))
            theWorkspace_->pin(frame, [viewID](QSize workspace) { return defaultPlace(viewID, workspace); });
    }
}
