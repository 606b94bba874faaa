#pragma once

#include "views/framework/CanvasMapping.h"

#include <optional>

class Channel;

/// The pitch to keep in the middle of the canvas while sound runs: a weighted mean of the stretch of the
/// channel that the canvas shows, if it has any pitch. Takes the channel's lock.
[[nodiscard]] std::optional<float> pitchToFollow(Channel& channel, const CanvasMapping& mapping,
                                                 double currentTime);
