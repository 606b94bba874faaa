/*
 * Prints to PDF files through the print command and examines the result with pdftotext and
 * pdftoppm, which must be installed. Expected positions on the page are worked out from the range
 * of time and pitch that the view shows. The second test covers prints that are cancelled, cannot
 * start or run out of space.
 */
#include "support/FileSizeLimit.h"
#include "support/Pictures.h"
#include "support/WindowFixture.h"
#include "views/framework/DrawWidget.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace {

class PrintingTest : public WindowFixture
{
protected:
    /// The printers that the dialog offers depend on the machine, so this sets the file on the printer
    /// itself.
    void expectPrintDialog(const QString& file)
    {
        // The file name is captured by value, because the answer runs after this method has
        // returned.
        expectDialog("Print", [file](QDialog& dialog) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(&dialog)->printer();
            printer->setOutputFileName(file);
            printer->setColorMode(QPrinter::Color);
            dialog.done(QDialog::Accepted);
        });
    }

    static QString outputOf(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        return process.readAllStandardOutput();
    }
};

TEST_F(PrintingTest, ThePageShowsTheLinesTheVisibleContoursAndTheTitle)
{
    openSound(tone(66, 4)).isVisible = false;
    // Two seconds of silence put the red contour between 2 and 4 seconds.
    openSound(join({silence(2), tone(69, 2)})).colour = Qt::red;
    // The hidden sound gets a colour of its own, so any blue on the page would show that it was
    // printed.
    gdata->channels().front()->colour = Qt::blue;
    moveTo(0);
    // With the view starting at 0, a time maps to page width * time / view width.
    view().setViewOffset(0);

    // The line width is shared by all draw widgets, so a print must leave it as it was for the
    // screen.
    const int screenLineWidth = DrawWidget::lineWidth();
    expectPrintDialog(pathOf("page.pdf"));
    trigger("File", "Print");
    EXPECT_EQ(DrawWidget::lineWidth(), screenLineWidth);

    const QString text = outputOf("pdftotext", {"page.pdf", "-"});
    for (const char* expected : {"sound2.wav", "E4", "A4", "C5"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // pdftotext ends each page with a form feed, so one of them means one page.
    EXPECT_EQ(text.count('\f'), 1);

    outputOf("pdftoppm", {"-png", "-singlefile", "-r", "100", "page.pdf", "page"});
    const QImage page("page.png");
    ASSERT_GT(page.width(), page.height());
    EXPECT_EQ(countPixels(page, Qt::blue, {}, 100), 0);

    // The margins are narrow enough to count as part of the tolerance.
    const QRect contour = boundsOfPixels(page, Qt::red, {}, 60);
    EXPECT_NEAR(contour.left(), page.width() * 2 / view().viewWidth(), 20);
    EXPECT_NEAR(contour.right(), page.width() * 4 / view().viewWidth(), 20);
    // Pitch grows upwards but pixels count downwards, so the distance is taken from the top of the
    // view.
    EXPECT_NEAR(contour.center().y(), page.height() * (view().viewTop() - 69) / view().viewHeight(), 10);

    // The line of the A runs on from the contour.
    const QRect beyond(contour.right() + 20, contour.center().y() - 3, 100, 7);
    // The strip has 7 rows of 100 pixels. A line that fills one row leaves at most 600 of them
    // white.
    EXPECT_LT(countPixels(page, Qt::white, beyond, 0), 6 * 100 + 1);
}

TEST_F(PrintingTest, APrintThatCannotStartOrFinishIsReported)
{
    // A cancelled print is not an error, so no message is announced for it.
    expectDialog("Print", cancelDialog());
    trigger("File", "Print");

    expectPrintDialog(pathOf("nowhere/page.pdf"));
    expectDialog("Error", withText(testing::HasSubstr("nowhere/page.pdf"), clickButton("OK")));
    trigger("File", "Print");

    // Settings are written out before the limit applies, so that they don't run into it.
    gdata->settings()->sync();
    // In contrast to the missing folder above, the file can be created here but not completed.
    const FileSizeLimit fullDisk(3000);
    expectPrintDialog(pathOf("page.pdf"));
    expectDialog("Error", clickButton("OK"));
    trigger("File", "Print");
}

} // namespace
