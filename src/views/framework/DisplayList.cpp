/*
 * Records OpenGL commands once under a list name and replays them, with that name tied to the
 * context it was generated in.
 */
#include "views/framework/DisplayList.h"

#include <QOffscreenSurface>

DisplayList::~DisplayList()
{
    if (!context_)
        return;
    if (context_ == QOpenGLContext::currentContext()) {
        glDeleteLists(name_, 1);
        return;
    }

    // glDeleteLists acts on the current context, so the list's own one is made current on a
    // throwaway surface.
    QOffscreenSurface surface;
    surface.setFormat(context_->format());
    surface.create();
    if (context_->makeCurrent(&surface)) {
        glDeleteLists(name_, 1);
        context_->doneCurrent();
    }
}

void DisplayList::draw(const std::function<void()>& record)
{
    if (!context_) {
        context_ = QOpenGLContext::currentContext();
        name_ = glGenLists(1);
        compiled_ = false;
    }
    if (!compiled_) {
        // GL_COMPILE records without drawing, so even the first frame relies on the call below.
        glNewList(name_, GL_COMPILE);
        record();
        glEndList();
        compiled_ = true;
    }
    glCallList(name_);
}
