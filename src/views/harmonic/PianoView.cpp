/*
 * Asks for the sounding note at each fast update and passes its pitch class and clarity to the
 * piano, or clears the lit key. The constructor asks once, before the first update arrives.
 */
#include "views/harmonic/PianoView.h"

#include "analysis/MusicTables.h"
#include "app/GData.h"
#include "views/harmonic/PianoWidget.h"
#include "views/harmonic/SoundingNote.h"

PianoView::PianoView(int viewID, QWidget* parent)
    : ViewWidget(viewID, parent)
    , pianoWidget_(new PianoWidget)
{
    fillWith(pianoWidget_);
    connect(gdata->view(), &View::onFastUpdate, this, &PianoView::changeKey);
    changeKey();
}

void PianoView::changeKey()
{
    if (const std::optional<SoundingNote> sounding = soundingNote())
        pianoWidget_->setCurrentNote(pitchClass(sounding->note), sounding->clarity);
    else
        pianoWidget_->setCurrentNote(PianoWidget::noKey, 0);
    pianoWidget_->update();
}
