#pragma once

class QWidget;

[[nodiscard]] bool canCreateView(int viewID);

/// A new view for the caller to adopt and show; null for an unknown ID.
[[nodiscard]] QWidget* createView(int viewID, QWidget* parent);
