/*
 * Turns the attribute text of one element into flags, counts, colours and matrices for the model
 * code. An attribute that is absent gives the caller's fallback or an empty result, while one that
 * is present but malformed ends in `Fail`. That reports the place of the attribute, or of the
 * whole element when the attribute is missing, and does not return, so the readers go on without
 * checking again.
 */
#include "engine/model/MarkupValues.h"

#include "engine/core/Text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fh {

// The fallback counts only when the attribute is absent. Present but empty means false, and any
// text other than "false" means true, even "0".
bool MarkupValues::Flag(std::string_view name, bool fallback) const {
    return Has(name) ? !_element.Get(name).empty() && _element.Get(name) != "false" : fallback;
}

// The fallback has to reach `least` too. As the value passes through a float, whole numbers above
// 16777216 may be rounded.
int MarkupValues::Count(std::string_view name, int fallback, int least) const {
    const int count = Saturate(Number(name, static_cast<float>(fallback)));
    if (count < least)
        Fail(name, fmt::format("must be at least {}", least));
    return count;
}

std::optional<Color> MarkupValues::Shade(std::string_view name) const {
    if (!Has(name))
        return std::nullopt;
    // Takes "red*0.8/0.5" apart from the end: the opacity 0.5 is cut off first, so that the split
    // at "*" sees only the colour and its factors.
    std::string_view text = _element.Get(name);
    std::optional<double> opacity = 1;
    if (const std::size_t slash = text.rfind('/'); slash != text.npos) {
        opacity = Text::ParseNumber(text.substr(slash + 1));
        text = text.substr(0, slash);
    }
    const std::vector<std::string_view> pieces = Text::Split(text, "*");
    std::optional<Color> color = pieces.empty() ? std::nullopt : Color::Parse(pieces.front());
    if (!color || !opacity)
        Fail(name, "is not a colour");

    // Worked out before the factors are applied and put back at the end, so that they change the
    // hue and brightness but not the opacity.
    const float alpha = color->a * static_cast<float>(*opacity);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::optional<double> number = Text::ParseNumber(pieces[i]);
        if (!number)
            Fail(name, "needs a number after *");
        const auto factor = static_cast<float>(*number);
        // 0.8 multiplies the channels, while 1.2 mixes in a share of 0.2 of the default colour;
        // from 2 on that share stays at 1.
        color = factor > 1 ? Mix(*color, Color{}, Clamp01(factor - 1)) : *color * Color{factor, factor, factor};
    }
    return color->WithAlpha(alpha);
}

Mat4 MarkupValues::Placement() const {
    return Compose(Vector("at", Vec3(0)), Vector("rot", Vec3(0)), Vector("scale", Vec3(1)));
}

void MarkupValues::Allow(std::string_view names, std::string_view moreNames) const {
    // The spaces at both ends let each name be sought as a whole word; otherwise "size" would be
    // found inside "sizes".
    const std::string known = fmt::format(" {} {} ", names, moreNames);
    for (const Markup::Attribute& attribute : _element.attributes) {
        if (!attribute.name.starts_with("p.") && known.find(" " + attribute.name + " ") == known.npos)
            Fail(attribute.name, "is not known");
    }
}

void MarkupValues::Fail(std::string_view name, std::string_view problem) const {
    const Markup::Attribute* attribute = _element.Find(name);
    (attribute ? attribute->place : _element.place)
        .Fail(fmt::format("{}=\"{}\" of <{}> {}", name, _element.Get(name), _element.tag, problem));
}

std::vector<float> MarkupValues::Numbers(std::string_view name) const {
    std::vector<float> numbers;
    for (const std::string_view word : Text::Split(_element.Get(name))) {
        const std::optional<double> number = Text::ParseNumber(word);
        if (!number)
            Fail(name, "holds something that is not a number");
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

Mat4 Compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Applied to a point from right to left: scaled, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(eulerDegrees)), scale);
}

} // namespace fh
