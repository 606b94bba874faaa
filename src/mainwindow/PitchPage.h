#pragma once

class QPrinter;

/// Prints the View's window of time and pitch so that it fills one page: the reference lines, the contours of
/// the visible channels and the active channel's title. False when the page could not be begun or finished.
[[nodiscard]] bool printPitchPage(QPrinter& printer);
