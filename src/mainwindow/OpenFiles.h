#pragma once

#include "views/framework/ViewWidget.h"

class Channel;
class QTreeWidget;
class QTreeWidgetItem;

/// The File List: a row for each channel of the open sounds, in the order of GData::channels().
/// Selecting a row makes its channel the active one, and its tick shows or hides the channel.
class OpenFiles : public ViewWidget
{
    Q_OBJECT

public:
    OpenFiles(int viewID, QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override { return {200, 300}; }

    void refreshChannelList();

private:
    void listViewChanged(QTreeWidgetItem* item);
    void slotCurrentChanged(QTreeWidgetItem* item);
    void slotActiveChannelChanged(const Channel* active);

    /// Null when there is no such row or channel.
    [[nodiscard]] Channel* channelOf(QTreeWidgetItem* item) const;

    QTreeWidget* listView_;
};
