#pragma once

#include <QIcon>

/// One of the compiled-in pictures of res/icons. They are drawings, so they are sharp at any size.
[[nodiscard]] inline QString picturePath(const char* name)
{
    return QString(":/icons/%1.svg").arg(name);
}

[[nodiscard]] inline QIcon picture(const char* name)
{
    return QIcon(picturePath(name));
}
