#pragma once

#include <QString>

/// What GData asks or tells the user in a modal box. The main window implements it.
/// Each call may run the event loop.
class UserPrompts
{
public:
    enum class SaveAnswer { Yes, No, Cancel };

    virtual ~UserPrompts() = default;

    /// Whether to save a recording that is about to be closed. `name` is its file name without the folder.
    [[nodiscard]] virtual SaveAnswer askSaveChanges(const QString& name) = 0;
    /// The path to save a recording under; null when the user cancels.
    [[nodiscard]] virtual QString askSaveFileName() = 0;
    /// Whether the existing file at `path` may be replaced.
    [[nodiscard]] virtual bool askOverwrite(const QString& path) = 0;
    /// A warning box titled "Error".
    virtual void showError(const QString& text) = 0;
};
