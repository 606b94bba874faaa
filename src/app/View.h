#pragma once

#include <QObject>
#include <QTimer>

class GData;

/// The time and zoom state that all view windows share, and the two clocks that pace their repaints.
/// GUI thread only.
///
/// Times are in seconds, pitches in semitones and sizes in logical pixels. Whatever the setters are given,
/// every value stays finite and within the limits below; not-a-number is ignored.
class View : public QObject
{
    Q_OBJECT

public:
    /// From about a day to a few samples across a canvas.
    static constexpr double minLogZoomX = -5;
    static constexpr double maxLogZoomX = 15;
    static constexpr double minLogZoomY = 0.6;
    static constexpr double maxLogZoomY = 6;
    /// Largest magnitudes of the current time and of the bottom pitch.
    static constexpr double timeLimit = 1e7;
    static constexpr double pitchLimit = 1e4;

    explicit View(GData& data);

    [[nodiscard]] double currentTime() const { return currentTime_; }
    /// From the left edge of the pitch canvas to the current time.
    [[nodiscard]] double viewOffset() const { return viewOffset_; }

    /// What the pitch canvas shows.
    [[nodiscard]] double viewLeft() const { return currentTime_ - viewOffset_; }
    [[nodiscard]] double viewRight() const { return viewLeft() + viewWidth(); }
    [[nodiscard]] double viewWidth() const { return widthPixels_ * zoomX_; }
    [[nodiscard]] double viewBottom() const { return viewBottom_; }
    [[nodiscard]] double viewTop() const { return viewBottom_ + viewHeight(); }
    [[nodiscard]] double viewHeight() const { return heightPixels_ * zoomY_; }
    /// The pitch range hidden above the canvas: the position of a scroll bar that counts from the top.
    [[nodiscard]] double scrollPositionY() const;

    /// The size of the pitch canvas; at least 1.
    [[nodiscard]] int widthPixels() const { return widthPixels_; }
    [[nodiscard]] int heightPixels() const { return heightPixels_; }

    /// Seconds and semitones for each pixel.
    [[nodiscard]] double zoomX() const { return zoomX_; }
    [[nodiscard]] double zoomY() const { return zoomY_; }
    /// Natural logarithms of the pixels for each second and each semitone.
    [[nodiscard]] double logZoomX() const { return logZoomX_; }
    [[nodiscard]] double logZoomY() const { return logZoomY_; }

    [[nodiscard]] bool autoFollow() const { return autoFollow_; }
    [[nodiscard]] bool backgroundShading() const { return backgroundShading_; }
    /// These two persist in the settings store.
    void setAutoFollow(bool follow);
    void setBackgroundShading(bool shading);

    /// With an active channel the time snaps to one of its chunks. This moves no sound: for that use
    /// GData::updateActiveChunkTime.
    void setCurrentTime(double x);
    /// The same without any signal.
    void setCurrentTimeRaw(double x);
    void changeViewX(double x);

    /// Clamped to 0 ... viewWidth().
    void setViewOffset(double x);
    void centreView();

    void setViewBottom(double y);
    /// Without viewChanged(), for a canvas that follows the pitch while it paints.
    void setViewBottomQuietly(double y);
    /// `y` is a scrollPositionY().
    void changeViewY(double y);
    /// Centres the active channel's pitch around the current time, if auto-follow is on.
    void doAutoFollowing();

    /// Sets logZoomX(). The current time keeps its place on the canvas.
    void setZoomFactorX(double x);
    /// Also moves the current time, so that the time under pixel column `fixedX` stays there.
    void setZoomFactorX(double x, int fixedX);
    /// Sets logZoomY(). The pitch in the middle of the canvas stays there.
    void setZoomFactorY(double y);
    /// The pitch `fixedY` pixels above the bottom edge stays there.
    void setZoomFactorY(double y, int fixedY);

    /// Zooms in if the canvas would show more than twice the sounds' time range.
    void setWidthPixels(int width);
    /// Zooms in if the canvas would show more than the whole pitch range.
    void setHeightPixels(int height);

    /// These three emit at once, whatever the clocks are doing.
    void doUpdate();
    void doSlowUpdate();
    void doFastUpdate();
    /// Asks for an update at the next tick of each clock. Every viewChanged() does this.
    void newUpdate();

signals:
    /// At most once in each slow or fast interval, however often the view changes.
    void onSlowUpdate(double currentTime);
    void onFastUpdate(double currentTime);

    void viewChanged();
    void currentTimeChanged(double x);
    void timeViewRangeChanged(double leftView, double rightView);
    /// Carries scrollPositionY().
    void viewBottomChanged(double x);
    /// Carries the part of the pitch range that does not fit the canvas.
    void scrollableYChanged(double x);
    void viewWidthChanged(double x);
    void viewHeightChanged(double x);
    void logZoomXChanged(double x);
    void logZoomYChanged(double x);

    /// Never emitted; use timeViewRangeChanged and the two signals above.
    void viewOffsetChanged(int x);
    void zoomXChanged(double x);
    void zoomYChanged(double x);

private:
    void nextSlowUpdate();
    void nextFastUpdate();

    [[nodiscard]] double snappedTime(double x) const;
    void moveViewOffset(double x);
    bool storeViewBottom(double y);
    void storeLogZoomX(double x);
    void storeLogZoomY(double y);
    void zoomYAround(double y, double fixedY);

    GData& data_;

    double currentTime_ = 0;
    double viewOffset_ = 0;
    double viewBottom_ = 62;
    int widthPixels_ = 400;
    int heightPixels_ = 350;
    double logZoomX_ = 0;
    double logZoomY_ = 0;
    double zoomX_ = 1;
    double zoomY_ = 1;
    bool autoFollow_;
    bool backgroundShading_;

    QTimer slowTimer_;
    QTimer fastTimer_;
    bool slowPending_ = false;
    bool fastPending_ = false;
};
