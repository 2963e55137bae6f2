#pragma once

#include "engine/core/Type.h"

#include <optional>

namespace fh {

/// The look of a rounded box: panels, frames, bars and buttons need no bitmaps. Lengths are canvas units.
struct BoxStyle {
    template <std::derived_from<BoxStyle> T>
    static void DescribeBox(Type<T>& type) {
        type.Field("radius", &BoxStyle::radius);
        type.Field("face", &BoxStyle::face);
        type.Field("faceBottom", &BoxStyle::faceBottom);
        type.Field("border", &BoxStyle::border);
        type.Field("borderColor", &BoxStyle::borderColor);
        type.Field("lip", &BoxStyle::lip);
        type.Field("lipColor", &BoxStyle::lipColor);
        type.Field("gloss", &BoxStyle::gloss);
    }

    /// Anything from half the shorter side up gives a pill or a disc.
    float radius = 0;
    /// Multiplied by the graphic's colour, as are `faceBottom` and `lipColor`.
    Color face;
    /// Makes the face a vertical gradient.
    std::optional<Color> faceBottom;
    /// The width of a line just inside the edge.
    float border = 0;
    /// Takes only the opacity of the graphic's colour. Without it the border has the graphic's colour.
    std::optional<Color> borderColor;
    /// The height of a darker strip along the bottom.
    float lip = 0;
    /// Without it the lip is a shade of the face.
    std::optional<Color> lipColor;
    /// The opacity of a highlight across the top.
    float gloss = 0;
};

} // namespace fh
