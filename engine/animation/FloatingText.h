#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <string>

namespace fh {

class Painter;
class TextLayout;

/// One preset of texts that pop up at a point of the world, rise and fade, such as damage numbers. The texts are no
/// objects, and cost nothing until a frame is drawn.
class FloatingText : public Component {
public:
    static void Describe(Type<FloatingText>& type);

    /// Shows nothing unless an enabled component has that preset name.
    static void Show(std::string_view preset, std::string text, Vec3 position, Color color, float extraSize = 0);
    /// The part of the canvas, in its units, that a text shown now at that point may cover before it is gone; empty
    /// without an enabled component of that preset.
    static Rect Reach(std::string_view preset, std::string_view text, Vec3 position, float extraSize = 0);
    /// Paints the texts of every preset, in canvas units.
    static void PaintAll(Painter& painter);

    /// The texts now in the air, oldest first.
    std::vector<std::string> Texts() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        std::string text;
        Vec3 position;
        Color color;
        float fontSize = 0;
        /// From -1 to 1.
        float drift = 0;
        double birth = 0;
        mutable std::shared_ptr<TextLayout> layout;
    };

    /// How much of its time an entry has had; 1 or more when it is over.
    float ShareOf(const Entry& entry) const;
    Rect PlaceOf(const Entry& entry) const;
    /// Of texts that would overlap, paints only the largest, or else the oldest.
    void PaintReadable(Painter& painter) const;
    void Paint(Painter& painter, const Entry& entry, Vec2 center) const;

    std::string _preset;
    float _duration = 0.8f;
    /// Beyond this many, the oldest make way.
    int _limit = 24;
    /// In canvas units, as are the rise, the most it drifts sideways and the outline.
    float _fontSize = 18;
    float _rise = 90;
    float _drift = 40;
    float _outline = 5;
    Color _outlineColor{0, 0, 0, 1};
    /// For texts too dark to stand out against the usual outline.
    std::optional<Color> _darkTextOutlineColor;
    // Evenly spaced over a text's time.
    std::vector<float> _scales{0.5f, 1.35f, 1, 1, 1, 1, 1, 0.95f, 0.8f};
    std::vector<float> _opacities{1, 1, 1, 1, 0};
    std::deque<Entry> _entries;
};

} // namespace fh
