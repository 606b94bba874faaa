#include "e2e/Desktop.h"

#include "support/Waiting.h"
#include "support/WaveFiles.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

/// Nineteen views take their time under the sanitizers on a busy machine.
constexpr std::chrono::seconds patience{60};

QString xdotool(const QStringList& arguments)
{
    ChildProcess tool;
    tool.start("xdotool", arguments);
    tool.waitForFinished();
    return tool.readAllStandardOutput().trimmed();
}

QString focusTitle()
{
    return xdotool({"getwindowfocus", "getwindowname"});
}

int openMenuCount()
{
    // Every window of the program but the main one.
    return xdotool({"search", "--onlyvisible", "--class", "pelmora"}).count('\n');
}

} // namespace

Desktop::Desktop()
{
    // The window manager can overlook a window that appears before it runs its start-up command.
    launch(windowManager_, "openbox", {"--sm-disable", "--startup", "touch .managed"});
    waitFor("the window manager", [this] { return QFile::exists(pathOf(".managed")); });
    // Under the pointer a menu would select an item of its own accord.
    xdotool({"mousemove", "0", "0"});
}

void Desktop::launch(ChildProcess& process, const QString& program, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, home_.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.remove(name);
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home_.path());
    process.start(program, arguments);
    if (!process.waitForStarted())
        fail("Cannot run " + program);
}

std::string Desktop::log() const
{
    return readFile(pathOf("stderr.txt")).toStdString();
}

void Desktop::start(const QStringList& arguments)
{
    launch(program_, PELMORA_PROGRAM, arguments);
}

void Desktop::quit()
{
    press({"ctrl+q"});
    waitFor("the program to end", [this] { return program_.waitForFinished(0); });
    if (program_.exitStatus() != QProcess::NormalExit || program_.exitCode() != 0)
        fail(QString("The program ended with status %1").arg(program_.exitCode()));
}

void Desktop::waitFor(const QString& description, const std::function<bool()>& condition) const
{
    if (!waitUntil(condition, patience))
        fail("Waited in vain for " + description);
}

void Desktop::waitForWindow(const QString& title) const
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(title));
    waitFor(title, [&pattern] { return pattern.match(focusTitle()).hasMatch(); });
}

void Desktop::waitForMenus(int count) const
{
    waitFor(QString("%1 open menus").arg(count), [count] { return openMenuCount() == count; });
}

void Desktop::press(const QStringList& keys)
{
    xdotool(QStringList("key") + keys);
}

void Desktop::chooseFromMenu(const QList<QStringList>& keyGroups) const
{
    // Keys that run ahead of the program can go to a menu that has gone by the time they are read.
    for (int depth = 0; depth < keyGroups.size(); ++depth) {
        waitForMenus(depth);
        press(keyGroups[depth]);
    }
}

void Desktop::chooseFile(const QString& title, const QString& name) const
{
    waitForWindow(title);
    press({"ctrl+a"});
    xdotool({"type", name});
    press({"Return"});
}

void Desktop::fail(const QString& reason) const
{
    throw std::runtime_error((reason + "\nThe focus is in: " + focusTitle() + "\n").toStdString() + log());
}
