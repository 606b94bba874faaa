#pragma once

class QUrl;

/// The first page of the user guide: in "guide" beside the program, as in a build folder, or else where it is
/// installed, in "share/doc/pelmora/guide" under the program's prefix.
[[nodiscard]] QUrl userGuideUrl();
