/*
 * Keeps short-lived texts in a queue per preset and works out their place, size and opacity from
 * their age whenever they are painted. Enabled components register in a shared list, through which
 * the static calls find a preset by name. Show only appends an entry; PaintAll then has each
 * preset drop the finished and overlapping ones from the drawing and paint the rest.
 */
#include "engine/animation/FloatingText.h"

#include "engine/animation/Ramp.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/TextLayout.h"

#include <numbers>

namespace fh {
namespace {

// Not owned; a component is listed only while it is enabled. If two share a preset name, the one
// enabled first gets the texts.
std::vector<FloatingText*> presets;
const OnReset kReset([] { presets.clear(); });
const RegisterType<FloatingText, Component> kFloatingText("FloatingText");

/// Steps of the golden ratio keep texts that follow each other apart.
float NextDrift(float last) {
    return std::fmod(last + 1 + 2 / std::numbers::phi_v<float>, 2.0f) - 1;
}

/// Of a digit, in font sizes.
constexpr Vec2 kLetter{0.52f, 0.85f};

// By weighted brightness: pure red (0.2) and pure blue (0.1) count as dark, pure green (0.7) does
// not.
bool IsDark(Color color) {
    return 0.2f * color.r + 0.7f * color.g + 0.1f * color.b < 0.4f;
}

} // namespace

void FloatingText::Describe(Type<FloatingText>& type) {
    type.Field("_preset", &FloatingText::_preset);
    type.Field("_duration", &FloatingText::_duration);
    type.Field("_limit", &FloatingText::_limit);
    type.Field("_fontSize", &FloatingText::_fontSize);
    type.Field("_rise", &FloatingText::_rise);
    type.Field("_drift", &FloatingText::_drift);
    type.Field("_outline", &FloatingText::_outline);
    type.Field("_outlineColor", &FloatingText::_outlineColor);
    type.Field("_darkTextOutlineColor", &FloatingText::_darkTextOutlineColor);
    type.Field("_scales", &FloatingText::_scales);
    type.Field("_opacities", &FloatingText::_opacities);
}

void FloatingText::Show(std::string_view preset, std::string text, Vec3 position, Color color, float extraSize) {
    const auto found = std::ranges::find(presets, preset, &FloatingText::_preset);
    if (found == presets.end())
        return;
    FloatingText& owner = **found;
    // Continues from the newest entry, even a finished one; the first text goes straight up.
    const float drift = owner._entries.empty() ? 0 : NextDrift(owner._entries.back().drift);
    owner._entries.push_back({std::move(text), position, color, owner._fontSize + extraSize, drift, Time::Now()});
    // Finished entries are not removed by age. They wait here until newer ones push them out,
    // which is why readers of the queue check ShareOf.
    if (std::ssize(owner._entries) > owner._limit)
        owner._entries.pop_front();
}

Rect FloatingText::Reach(std::string_view preset, std::string_view text, Vec3 position, float extraSize) {
    const auto found = std::ranges::find(presets, preset, &FloatingText::_preset);
    if (found == presets.end())
        return {};
    const FloatingText& owner = **found;
    // The most a text drifts either way, and rises when it drifts most (see PlaceOf).
    constexpr float kMostRise = 4.0f / 3;
    const float largest = owner._scales.empty() ? 1 : *std::ranges::max_element(owner._scales);
    const Vec2 start = Canvas::WorldToCanvas(position);
    // Half the text's size at its largest scale. At font size 18 and scale 1.35, two characters
    // reach about 12.6 sideways and 10.3 up and down.
    const Vec2 reach = kLetter * Vec2(text.size(), 1) * (owner._fontSize + extraSize) * largest / 2.0f;
    return {start - Vec2(owner._drift, 0) - reach, start + Vec2(owner._drift, owner._rise * kMostRise) + reach};
}

void FloatingText::PaintAll(Painter& painter) {
    for (const FloatingText* preset : presets)
        preset->PaintReadable(painter);
}

void FloatingText::PaintReadable(Painter& painter) const {
    std::vector<const Entry*> byRank;
    // The pointers into the queue hold because nothing is added or removed while painting.
    for (const Entry& entry : _entries) {
        if (ShareOf(entry) < 1)
            byRank.push_back(&entry);
    }
    // Entries are queued by birth, and a stable sort keeps that order among equal sizes, so the
    // older one wins.
    std::ranges::stable_sort(byRank, std::greater(), &Entry::fontSize);

    std::vector<Rect> taken;
    for (const Entry* entry : byRank) {
        const Rect place = PlaceOf(*entry);
        // A skipped text takes no place and so blocks no other. The choice is made anew at each
        // painting, so it can appear once its place is free. Texts of different presets are not
        // compared.
        if (std::ranges::any_of(taken, [&](const Rect& other) { return !other.Intersection(place).IsEmpty(); }))
            continue;
        taken.push_back(place);
        Paint(painter, *entry, place.Center());
    }
}

std::vector<std::string> FloatingText::Texts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : _entries) {
        if (ShareOf(entry) < 1)
            texts.push_back(entry.text);
    }
    return texts;
}

void FloatingText::OnEnable() {
    presets.push_back(this);
}

void FloatingText::OnDisable() {
    std::erase(presets, this);
    // Texts in the air end with the component and do not return when it is enabled again.
    _entries.clear();
}

float FloatingText::ShareOf(const Entry& entry) const {
    // Subtracts as doubles first, since a float would lose short ages late in a long run.
    return static_cast<float>(Time::Now() - entry.birth) / _duration;
}

Rect FloatingText::PlaceOf(const Entry& entry) const {
    const float share = ShareOf(entry);
    // Fast at first, then slowing: half the time covers 0.75 of the way.
    const float travel = 1 - (1 - share) * (1 - share);
    // Drift changes the height too: with a rise of 90, drifts of -1, 0 and 1 climb 60, 90 and 120.
    const Vec2 way(entry.drift * _drift, _rise * (1 + entry.drift / 3));
    // Projected anew each time, so a text keeps to its point of the world when the view moves.
    const Vec2 center = Canvas::WorldToCanvas(entry.position) + way * travel;
    const Vec2 reach = kLetter * Vec2(entry.text.size(), 1) * entry.fontSize / 2.0f;
    return {center - reach, center + reach};
}

void FloatingText::Paint(Painter& painter, const Entry& entry, Vec2 center) const {
    // Laid out at the first painting and kept in the entry, so a text that is never painted needs
    // no layout.
    if (!entry.layout) {
        entry.layout = std::make_shared<TextLayout>(entry.text, false);
        entry.layout->Wrap(TextLayout::kUnlimited);
    }
    const float share = ShareOf(entry);
    const float opacity = SampleRamp(_opacities, share, 1.0f);
    const Color outline = IsDark(entry.color) ? _darkTextOutlineColor.value_or(_outlineColor) : _outlineColor;
    painter.DrawText(center, *entry.layout,
                     {.fontSize = entry.fontSize,
                      .color = entry.color.WithAlpha(entry.color.a * opacity),
                      .outline = _outline,
                      .outlineColor = outline.WithAlpha(outline.a * opacity * opacity),
                      .scale = SampleRamp(_scales, share, 1.0f)});
}

} // namespace fh
