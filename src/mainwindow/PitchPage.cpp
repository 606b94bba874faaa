#include "mainwindow/PitchPage.h"

#include "analysis/Numeric.h"
#include "app/GData.h"
#include "views/framework/DrawWidget.h"

#include <QFile>
#include <QPrinter>

namespace {

constexpr int titlePointSize = 18;
/// A contour is a millimetre thick, but never more than this many semitones.
constexpr double thickestContour = 0.2;

/// The page names every white key however far the view is zoomed out, so the names must shrink to fit.
void fitFontToRows(QPainter& painter, double pixelsPerSemitone)
{
    QFont font = painter.font();
    font.setPixelSize(bounded(roundToInt(pixelsPerSemitone), 1, painter.fontInfo().pixelSize()));
    painter.setFont(font);
}

void drawTitle(QPainter& painter, const QRect& page, const QString& title)
{
    QFont font = painter.font();
    font.setPointSize(titlePointSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(page, Qt::AlignTop | Qt::AlignHCenter, title);
}

void drawPage(QPrinter& printer, QPainter& painter)
{
    const View& view = *gdata->view();
    const QRect page(0, 0, printer.width(), printer.height());
    const double zoomX = view.viewWidth() / page.width();
    const double zoomY = view.viewHeight() / page.height();
    fitFontToRows(painter, 1 / zoomY);
    DrawWidget::drawReferenceLines(printer, painter, view.viewLeft(), 0, zoomX, view.viewBottom(), zoomY,
                                   ContourPrint);

    const double pixelsPerMillimetre = static_cast<double>(page.height()) / printer.heightMM();
    const int screenLineWidth = DrawWidget::lineWidth();
    DrawWidget::setLineWidth(roundToInt(std::min(pixelsPerMillimetre, thickestContour / zoomY)));
    for (Channel* channel : gdata->channels()) {
        if (!channel->isVisible)
            continue;
        DrawWidget::drawPitchContour(printer, channel, painter, view.viewLeft(), 0, zoomX, view.viewBottom(),
                                     zoomY, ContourPrint);
        if (channel == gdata->activeChannel())
            drawTitle(painter, page, channel->displayTitle());
    }
    DrawWidget::setLineWidth(screenLineWidth);
}

/// The toolkit does not notice when the disk fills up under a PDF file, so look for the file's closing mark.
bool isCompletePdf(const QString& path)
{
    constexpr qint64 tailLength = 16;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() >= tailLength && file.seek(file.size() - tailLength)
           && file.read(tailLength).contains("%%EOF");
}

} // namespace

bool printPitchPage(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    drawPage(printer, painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return false;
    return printer.outputFileName().isEmpty() || isCompletePdf(printer.outputFileName());
}
