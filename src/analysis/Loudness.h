#pragma once

/// How loud a tone of a frequency (Hz) and sound level (dB) seems, in dB; -30 when it is inaudible.
[[nodiscard]] double loudnessLevel(double frequency, double level);

/// The table behind loudnessLevel(), read between its entries. `row` is the sound level over 10, and `column`
/// counts the table's frequencies from 0 at 20 Hz to 22 at 16 kHz.
[[nodiscard]] double interpolateLoudnessTable(double row, double column);
