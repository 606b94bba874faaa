/*
 * Builds two modal dialogs, one about the program and one with its licence, from the same few
 * helpers for the column, the spread rows and the OK button. Their long texts come from resources.
 * The licence button only emits a signal and leaves its dialog open, so the receiver decides what
 * to show.
 */
#include "mainwindow/AboutDialogs.h"

#include "mainwindow/UserGuide.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

namespace {

constexpr const char* version = "1.2.0";

/// Pixels of the logo's file to one logical pixel.
constexpr double logoDensity = 2;

/// Empty when the resource is missing.
QString resourceText(const char* path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

QVBoxLayout* makeColumn(QDialog* dialog)
{
    constexpr int gap = 6;
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    return column;
}

// Equal stretches stand before, between and after the widgets. With 90 pixels to spare, two
// buttons get three gaps of 30, and a single widget is centred.
void addSpreadRow(QVBoxLayout* column, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addStretch(1);
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
        row->addStretch(1);
    }
}

QPushButton* makeOkButton(QDialog* dialog)
{
    auto* ok = new QPushButton("&Ok", dialog);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // Focus given to the dialog itself passes on to this button, so the keyboard can close the
    // dialog.
    dialog->setFocusProxy(ok);
    ok->setFocus();
    return ok;
}

QLabel* makeLogo(QWidget* parent)
{
    QPixmap picture(":/res/pelmoralogo.png", "PNG");
    // A file 400 pixels wide takes up 200 logical pixels and keeps its detail on a screen scaled
    // to 200%.
    picture.setDevicePixelRatio(logoDensity);
    auto* logo = new QLabel(parent);
    logo->setObjectName("PelmoraPicture");
    logo->setPixmap(picture);
    return logo;
}

QTextBrowser* makeAboutText(QWidget* parent)
{
    auto* text = new QTextBrowser(parent);
    text->setObjectName("PelmoraTextEdit");
    text->setFrameShape(QFrame::NoFrame);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Left to itself, the browser would show a link to a local file in place of the text.
    text->setOpenLinks(false);
    QObject::connect(text, &QTextBrowser::anchorClicked, &QDesktopServices::openUrl);

    // Background and text colour change together, since dark default text would vanish on black.
    QPalette colours = text->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::white);
    text->setPalette(colours);

    constexpr int margin = 16;
    text->document()->setDocumentMargin(margin);
    // The style sheet applies only to HTML inserted after it is set, so this must precede setHtml.
    text->document()->setDefaultStyleSheet(
        QString("a { text-decoration: underline; color: %1 }").arg(QColor(Qt::cyan).name()));
    // One arg call fills both place markers in a single pass. With two chained calls, a percent
    // code such as %20 in an address already inserted could be taken for a marker.
    text->setHtml(resourceText(":/about.html").arg(version, userGuideUrl().toString(QUrl::FullyEncoded)));
    return text;
}

} // namespace

PelmoraDialog::PelmoraDialog(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle(QString("About Pelmora - Version ") + version);

    QPalette black = palette();
    black.setColor(backgroundRole(), Qt::black);
    setPalette(black);

    QVBoxLayout* column = makeColumn(this);
    addSpreadRow(column, {makeLogo(this)});
    column->addWidget(makeAboutText(this));

    QPushButton* ok = makeOkButton(this);
    auto* licence = new QPushButton("&Read License", this);
    connect(licence, &QPushButton::clicked, this, &PelmoraDialog::licenceRequested);
    addSpreadRow(column, {ok, licence});
}

GPLDialog::GPLDialog(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowTitle("GPL Licence");

    auto* text = new QTextEdit(this);
    text->setObjectName("GPLTextEdit");
    text->setReadOnly(true);
    // Plain text shows angle brackets as they stand and not as tags.
    text->setPlainText(resourceText(":res/LICENSE.txt"));

    QVBoxLayout* column = makeColumn(this);
    column->addWidget(text);
    addSpreadRow(column, {makeOkButton(this)});
}
