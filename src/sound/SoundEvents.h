#pragma once

#include <QEvent>

/// The custom events of the main window. Each is posted as a plain QEvent that carries only its type.

/// The sound has moved on by one refresh interval. The receiver clears SoundControl::needUpdate.
inline constexpr auto FastUpdateEvent = static_cast<QEvent::Type>(1001);
inline constexpr auto SlowUpdateEvent = static_cast<QEvent::Type>(1002);

inline constexpr auto SoundStartedEvent = static_cast<QEvent::Type>(1003);
/// The run is over. AudioThread::takeError() tells whether it was cut short.
inline constexpr auto SoundStoppedEvent = static_cast<QEvent::Type>(1004);

inline constexpr auto SettingsChangedEvent = static_cast<QEvent::Type>(1005);
