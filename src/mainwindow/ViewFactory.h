#pragma once

class QWidget;

/// A new view for the caller to adopt and show; null for an unknown ID.
[[nodiscard]] QWidget* createView(int viewID, QWidget* parent);
