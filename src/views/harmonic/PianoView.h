#pragma once

#include "views/framework/ViewWidget.h"

class PianoWidget;

/// One octave of a keyboard that lights the current note.
class PianoView : public ViewWidget
{
    Q_OBJECT

public:
    explicit PianoView(int viewID, QWidget* parent = nullptr);

    void changeKey();

    [[nodiscard]] QSize sizeHint() const override { return {200, 100}; }

private:
    PianoWidget* pianoWidget_;
};
