#pragma once
// Inside the text module only: the pango objects behind the font table.
#include <pango/pangocairo.h>

namespace platform::textdetail {

/// The one context every field lays its text out with: pixel sizes, no hinting,
/// so that a layout measures the same under any transform it is drawn with.
[[nodiscard]] PangoContext* pangoContext();
/// The face registered under `id` (without a size); the system sans, after one
/// trace line, for an id never registered. Owned by the table.
[[nodiscard]] const PangoFontDescription* fontDescription(int id);
/// Grows by one with every registration, so that fields know their layout is stale.
[[nodiscard]] unsigned fontGeneration();

} // namespace platform::textdetail
