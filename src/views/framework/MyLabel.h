#pragma once

#include "views/framework/DrawWidget.h"

/// One line of text that keeps the size of the text it was built with, so that its neighbours stay put.
class MyLabel : public DrawWidget
{
    Q_OBJECT

public:
    explicit MyLabel(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int fontHeight_;
    int textWidth_;
};
