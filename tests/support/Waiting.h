#pragma once

#include <QtCore/qtestsupport_core.h>

#include <chrono>
#include <functional>

/// Runs the event loop, if there is one, until the condition holds. False when it never does.
[[nodiscard]] inline bool waitUntil(const std::function<bool()>& condition,
                                    std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}
