#pragma once

#include "views/framework/DisplayList.h"
#include "views/harmonic/Lighting.h"

#include <vector>

/// A piano keyboard for a lit OpenGL scene. x runs to the right from the first key's left edge, y up from the
/// top of the white keys, and z from the back of the keys towards the player.
class KeyboardModel3D
{
public:
    static constexpr double octaveWidth = 164.5;

    /// At least one key; `firstKey` is a note number, 0 or more.
    KeyboardModel3D(int numKeys, int firstKey);

    [[nodiscard]] int numKeys() const { return static_cast<int>(keyStates_.size()); }
    [[nodiscard]] int firstKey() const { return firstKey_; }

    /// How far the first key lies to the right of where note 0 would.
    [[nodiscard]] double keyboardOffset() const;
    /// The x of the left edge of a note's key.
    [[nodiscard]] float keyOffset(int note) const;
    [[nodiscard]] float width() const;

    /// Whether each key is pressed, from the first one up.
    [[nodiscard]] const std::vector<bool>& keyStates() const { return keyStates_; }
    /// Ignores a note that has no key.
    void pressNote(int note);
    void clearKeys();

    /// In the current model-view frame and line width. A pressed key is yellow, and dips at the front.
    void draw();

private:
    enum class KeyKind { White, Black };

    void drawKeys(KeyKind kind, const Rgb& resting, const Rgb& pressed);

    int firstKey_;
    std::vector<bool> keyStates_;
    DisplayList whiteKeyList_;
    DisplayList blackKeyList_;
};
