/*
 * Mirrors the channels of the open sounds in a two-column tree and passes the user's ticks and row
 * choices back to them. A row holds no pointer to its channel: its index is the channel's index in
 * gdata->channels(), so the rows are rebuilt when channelsChanged arrives. Changes made by the
 * code itself run with the tree's signals blocked, so they do not come back through
 * listViewChanged() and slotCurrentChanged().
 */
#include "mainwindow/OpenFiles.h"

#include "app/GData.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

// The values are the tree's column indexes and must match the order of the header labels.
enum Column { TitleColumn, ActiveColumn };

constexpr int activeColumnWidth = 20;

} // namespace

OpenFiles::OpenFiles(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , listView_(new QTreeWidget(this))
{
    listView_->setHeaderLabels({"Filename (Channel)", "A"});
    listView_->setRootIsDecorated(false);
    listView_->setSelectionMode(QAbstractItemView::SingleSelection);
    listView_->setFocusPolicy(Qt::NoFocus);
    // The end of a title tells a sound's channels apart.
    listView_->setTextElideMode(Qt::ElideMiddle);
    listView_->setWhatsThis("A list of all open channels in all open sounds. The current active channel is "
                            "marked with an 'A' beside it. The tick specifies if a channel should be visible "
                            "or not in the multi-channel views");

    QHeaderView* header = listView_->header();
    header->setStretchLastSection(false);
    // Must come before resizeSection(), which would widen the narrow column to a larger minimum.
    header->setMinimumSectionSize(activeColumnWidth);
    header->setSectionResizeMode(TitleColumn, QHeaderView::Stretch);
    header->resizeSection(ActiveColumn, activeColumnWidth);

    fillWith(listView_);

    connect(gdata, &GData::channelsChanged, this, &OpenFiles::refreshChannelList);
    connect(gdata, &GData::activeChannelChanged, this, &OpenFiles::slotActiveChannelChanged);
    connect(listView_, &QTreeWidget::itemChanged, this, &OpenFiles::listViewChanged);
    connect(listView_, &QTreeWidget::currentItemChanged, this, &OpenFiles::slotCurrentChanged);
    refreshChannelList();
}

void OpenFiles::refreshChannelList()
{
    // Without this, each setCheckState() would call listViewChanged() and redraw the view once per
    // row.
    const QSignalBlocker notTheUser(listView_);
    listView_->clear();
    for (const Channel* channel : gdata->channels()) {
        auto* item = new QTreeWidgetItem(listView_, {channel->displayTitle()});
        item->setCheckState(TitleColumn, channel->isVisible ? Qt::Checked : Qt::Unchecked);
    }
    // clear() has dropped the "A" mark and the current row, so both are set again.
    slotActiveChannelChanged(gdata->activeChannel());
}

void OpenFiles::listViewChanged(QTreeWidgetItem* item)
{
    if (Channel* channel = channelOf(item))
        channel->isVisible = item->checkState(TitleColumn) == Qt::Checked;
    gdata->view()->doUpdate();
}

void OpenFiles::slotCurrentChanged(QTreeWidgetItem* item)
{
    if (Channel* channel = channelOf(item))
        gdata->setActiveChannel(channel);
}

void OpenFiles::slotActiveChannelChanged(const Channel* active)
{
    const QSignalBlocker notTheUser(listView_);
    for (int row = 0; row < listView_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = listView_->topLevelItem(row);
        // channelOf() may return null, so a null `active` must be ruled out first or it would
        // match such a row.
        const bool isActive = active && channelOf(item) == active;
        item->setText(ActiveColumn, isActive ? "A" : "");
        if (isActive && item != listView_->currentItem())
            listView_->setCurrentItem(item);
    }
}

Channel* OpenFiles::channelOf(QTreeWidgetItem* item) const
{
    // The index is -1 for a null item, which currentItemChanged sends when no row is current.
    const int row = listView_->indexOfTopLevelItem(item);
    return row >= 0 && row < std::ssize(gdata->channels()) ? gdata->channels()[row] : nullptr;
}
