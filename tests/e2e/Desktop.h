#pragma once

#include "support/ChildProcess.h"

#include <QTemporaryDir>

#include <functional>

/// A user's desktop on the test's display: a window manager, an empty home folder, and the program itself,
/// worked through the X server. Every wait that fails throws, so a test ends at its first lost step.
class Desktop
{
public:
    Desktop();

    /// A path in the home folder, which is also the program's working folder.
    [[nodiscard]] QString pathOf(const QString& name) const { return home_.filePath(name); }
    /// What the program has written to stderr.txt so far.
    [[nodiscard]] std::string log() const;
    /// What it wrote to the stream that it was started with.
    [[nodiscard]] QByteArray console() { return program_.readAllStandardError(); }

    void start(const QStringList& arguments = {});
    /// Quits by the keyboard, and throws unless the exit status is 0.
    void quit();

    void waitFor(const QString& description, const std::function<bool()>& condition) const;
    /// Waits until the focus is in a window whose title matches this regular expression in full.
    void waitForWindow(const QString& title) const;
    /// Waits until this many menus are open. A dialog counts as one.
    void waitForMenus(int count) const;

    /// The keys have xdotool's names, as in "ctrl+o", and go to the focus.
    static void press(const QStringList& keys);
    /// Each group of keys opens one menu further, and the last chooses an item.
    void chooseFromMenu(const QList<QStringList>& keyGroups) const;
    /// Waits for a file dialog with this title, types the name and confirms it.
    void chooseFile(const QString& title, const QString& name) const;

private:
    void launch(ChildProcess& process, const QString& program, const QStringList& arguments) const;
    [[noreturn]] void fail(const QString& reason) const;

    QTemporaryDir home_;
    ChildProcess windowManager_;
    ChildProcess program_;
};
