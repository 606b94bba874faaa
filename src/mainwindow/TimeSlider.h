#pragma once

#include <qwt_slider.h>

/// Shows the current time within the time range of all sounds, and lets the user drag it.
class TimeSlider : public QwtSlider
{
public:
    explicit TimeSlider(QWidget* parent);

    /// In seconds.
    void setTimeRange(double left, double right);

protected:
    // Flat and rounded, to go with the pictures beside it.
    void drawSlider(QPainter* painter, const QRect& trough) const override;
    void drawHandle(QPainter* painter, const QRect& thumb, int position) const override;
};
