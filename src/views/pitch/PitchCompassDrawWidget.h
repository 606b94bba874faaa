#pragma once

#include <QWidget>

class QwtCompass;

/// A needle that points at the active channel's pitch on a dial of the twelve note names.
class PitchCompassDrawWidget : public QWidget
{
    Q_OBJECT

public:
    /// The only kind of dial there is.
    static constexpr int twelveNoteMode = 2;

    PitchCompassDrawWidget(QWidget* parent, const char* name, int mode);

    [[nodiscard]] int mode() const { return mode_; }

    /// Shows the pitch at a time in seconds. Where there is no clear one the needle stays for a few updates,
    /// so that it does not flicker, and then vanishes.
    void updateCompass(double time);

    /// Room for the twelve note names to stand apart.
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    void blank();

    QwtCompass* compass_;
    /// The updates without a clear pitch since the needle was last hidden.
    int blankCount_ = 0;
    int mode_;
};
