#pragma once

#include "views/framework/DrawWidget.h"

/// The ruler of the time window that the View shows. It lines up with a canvas in a sunken frame.
class TimeAxis : public DrawWidget
{
    Q_OBJECT

public:
    TimeAxis(QWidget* parent, double leftTime, double rightTime, bool numbersOnTop = false);

    /// In points.
    void setFontSize(int size);

    /// The range that the ruler was last told of. It paints the View's own.
    [[nodiscard]] double leftTime() const { return leftTime_; }
    [[nodiscard]] double rightTime() const { return rightTime_; }
    void setLeftTime(double time) { leftTime_ = time; }
    void setRightTime(double time) { rightTime_ = time; }
    void setRange(double leftTime, double rightTime);

    [[nodiscard]] QSize sizeHint() const override { return {700, 20}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double leftTime_;
    double rightTime_;
    bool numbersOnTop_;
    QFont font_;
};
