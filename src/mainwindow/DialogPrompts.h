#pragma once

#include "app/UserPrompts.h"

class QWidget;

/// Puts GData's questions and errors to the user in modal dialogs over a window.
class DialogPrompts : public UserPrompts
{
public:
    explicit DialogPrompts(QWidget* window)
        : window_(window)
    {}

    [[nodiscard]] SaveAnswer askSaveChanges(const QString& name) override;
    [[nodiscard]] QString askSaveFileName() override;
    [[nodiscard]] bool askOverwrite(const QString& path) override;
    void showError(const QString& text) override;

private:
    QWidget* window_;
};
