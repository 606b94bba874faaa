#pragma once

#include <QColor>
#include <QWidget>

/// A small lamp with a letter on it. The letter is also its object name.
class LEDIndicator : public QWidget
{
    Q_OBJECT

public:
    LEDIndicator(const QString& name, QColor onColor, QColor offColor, QWidget* parent = nullptr);

    [[nodiscard]] bool active() const { return active_; }
    /// Repaints only when the state changes.
    void setActive(bool active);

    [[nodiscard]] QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor onColor_;
    QColor offColor_;
    bool active_ = false;
};
