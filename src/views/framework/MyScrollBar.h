#pragma once

#include <QScrollBar>

/// A scroll bar of real numbers. A value v stands at position v * step of an ordinary one.
class MyScrollBar : public QWidget
{
    Q_OBJECT

public:
    MyScrollBar(double minValue, double maxValue, double lineStep, double pageStep, double value, double step,
                Qt::Orientation orientation, QWidget* parent = nullptr);

    [[nodiscard]] double minValue() const { return minValue_; }
    [[nodiscard]] double maxValue() const { return maxValue_; }
    [[nodiscard]] double lineStep() const { return lineStep_; }
    [[nodiscard]] double pageStep() const { return pageStep_; }
    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double step() const { return step_; }

    // These emit nothing, so a value that comes from a model does not loop back into it.

    void setMinValue(double minValue);
    void setMaxValue(double maxValue);
    void setRange(double minValue, double maxValue);
    void setLineStep(double lineStep);
    void setPageStep(double pageStep);
    void setValue(double value);
    /// The bar keeps its positions until the other setters are called again.
    void setStep(double step) { step_ = step; }

    /// Takes the value from a position and emits valueChanged().
    void setIntValue(int position);
    /// Take the value from a position, or from the bar's own, and emit sliderMoved().
    void sliderMoving(int position);
    void sliderMoving();

    [[nodiscard]] QSize sizeHint() const override { return bar_->sizeHint(); }

signals:
    /// Whatever the user does to the bar emits both, in this order.
    void valueChanged(double value);
    void sliderMoved(double value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void actionTriggering();
    [[nodiscard]] int positionOf(double value) const;

    double minValue_ = 0;
    double maxValue_ = 0;
    double lineStep_;
    double pageStep_;
    double value_ = 0;
    double step_;
    QScrollBar* bar_;
};
