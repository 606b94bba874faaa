#pragma once

#include <QDialog>

/// The About dialog: the logo and a few words about the program.
class PelmoraDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PelmoraDialog(QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override { return {600, 600}; }

signals:
    void licenceRequested();
};

/// Shows the licence.
class GPLDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GPLDialog(QWidget* parent);

    [[nodiscard]] QSize sizeHint() const override { return {600, 480}; }
};
