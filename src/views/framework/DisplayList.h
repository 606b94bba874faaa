#pragma once

#include <QOpenGLContext>
#include <QPointer>

#include <functional>

/// An OpenGL display list that is compiled when it is first drawn, and again after invalidate() or when its
/// canvas has been given a new context.
class DisplayList
{
public:
    DisplayList() = default;
    ~DisplayList();

    DisplayList(const DisplayList&) = delete;
    DisplayList& operator=(const DisplayList&) = delete;

    /// Makes no OpenGL call, so it may be called at any time.
    void invalidate() { compiled_ = false; }

    /// Replays the list, first recording what `record` draws if need be. Only during a frame, and not from
    /// the `record` of another list.
    void draw(const std::function<void()>& record);

private:
    QPointer<QOpenGLContext> context_;
    GLuint name_ = 0;
    bool compiled_ = false;
};
