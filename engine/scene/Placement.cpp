/*
 * Turns an element's attributes into an object's tag, layer and transform. `Apply` reads them into
 * a plain struct through its described fields, and helpers widen the short forms, such as a preset
 * anchor name or a single margin number, into full vectors. The helpers throw a `DataError` that
 * knows no place; `Apply` catches it and reports it at the element. `IsRect` decides from the
 * attribute names alone whether an element counts as a rectangle.
 */
#include "engine/scene/Placement.h"

#include "engine/core/OrderedMap.h"

namespace fh::Placement {
namespace {

/// What an `<Object>` element can say.
struct Attributes {
    static void Describe(Type<Attributes>& type) {
        type.Field("name", &Attributes::name);
        type.Field("tag", &Attributes::tag);
        type.Field("layer", &Attributes::layer);
        type.Field("active", &Attributes::active);
        type.Field("position", &Attributes::position);
        type.Field("rotation", &Attributes::rotation);
        type.Field("scale", &Attributes::scale);
        type.Field("anchor", &Attributes::anchor);
        type.Field("at", &Attributes::at);
        type.Field("size", &Attributes::size);
        type.Field(kInheritedSize, &Attributes::inheritedSize);
        type.Field("pivot", &Attributes::pivot);
        type.Field("margin", &Attributes::margin);
    }

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    // Optional, so that an absent value differs from a written zero: without it the transform's
    // position is left alone.
    std::optional<Vec3> position;
    std::vector<float> rotation;
    std::vector<float> scale;
    std::string anchor;
    Vec2 at{0};
    std::optional<Vec2> size;
    std::optional<Vec2> inheritedSize;
    std::optional<Vec2> pivot;
    std::vector<float> margin;
};

/// Minimum x and y, then maximum x and y.
Vec4 AnchorsOf(const Attributes& attributes) {
    static const OrderedMap<std::string_view, Vec4> kPresets{
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},     {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},   {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
        {"fill-left", {0, 0, 0, 1}},      {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, 0.5, 1, 0.5}},
        {"fill-y", {0.5, 0, 0.5, 1}}};
    // With no anchor, a `size` of its own centres the object, and none lets it fill the parent. An
    // inherited size does not count as one here.
    if (attributes.anchor.empty())
        return kPresets.At(attributes.size ? "center" : "fill");
    if (const Vec4* preset = kPresets.Find(attributes.anchor))
        return *preset;
    Vec4 anchors;
    Serializer::ReadAuthoredText(attributes.anchor, CodecOf<Vec4>(), &anchors);
    return anchors;
}

/// Left, top, right, bottom.
Vec4 MarginsOf(const std::vector<float>& margin) {
    if (margin.size() == 3 || margin.size() > 4)
        throw DataError("a margin has 1, 2 or 4 numbers");
    Vec4 sides(0);
    // The index wraps: {10, 20} gives left 10, top 20, right 10, bottom 20, and {5} gives 5 all
    // round. An empty list must not reach the modulo and leaves zeros.
    for (std::size_t side = 0; side < 4 && !margin.empty(); ++side)
        sides[static_cast<int>(side)] = margin[side % margin.size()];
    return sides;
}

void PlaceRect(const Attributes& attributes, RectTransform& rect) {
    const Vec4 anchors = AnchorsOf(attributes);
    const Vec2 min(anchors.x, anchors.y);
    const Vec2 max(anchors.z, anchors.w);
    // 1 on an axis whose anchors differ and 0 where they meet, used below as a switch for each
    // axis. "fill-top" gives (1, 0).
    const Vec2 stretched(glm::notEqual(min, max));
    const Vec4 margins = MarginsOf(attributes.margin);
    // Margins count on stretched axes only. As y points up, the low corner takes left and bottom,
    // the high one right and top.
    const Vec2 lowInset = Vec2(margins.x, margins.w) * stretched;
    const Vec2 highInset = Vec2(margins.z, margins.y) * stretched;

    rect.SetAnchors(min, max);
    // The default pivot sits on the anchor of a fixed axis and halfway along a stretched one:
    // (0.5, 1) for "fill-top".
    rect.SetPivot(attributes.pivot.value_or(glm::mix(min, Vec2(0.5f), stretched)));
    // An own size is taken as it is, even on a stretched axis, where it adds to the span. An
    // inherited (200, 40) under "fill-top" becomes (0, 40).
    rect.SetSizeDelta(attributes.size.value_or(attributes.inheritedSize.value_or(Vec2(0)) * (1.0f - stretched)));
    rect.SetAnchoredPosition(attributes.at);
    // Has to come last: the offsets are read from the pivot, size and position just set, and both
    // size and position are then rewritten. "fill" with a margin of 10 ends with offsets (10, 10)
    // and (-10, -10).
    if (!attributes.margin.empty())
        rect.SetOffsets(rect.GetOffsetMin() + lowInset, rect.GetOffsetMax() - highInset);
}

/// One number turns an interface object in its plane, and anything else about its upright axis.
Quat RotationOf(const std::vector<float>& degrees, bool isRect) {
    if (degrees.size() == 1)
        return FromEuler((isRect ? kForward : kUp) * degrees[0]);
    if (degrees.size() != 3)
        throw DataError("a rotation has 1 or 3 numbers");
    return FromEuler({degrees[0], degrees[1], degrees[2]});
}

// Needs at least one number, which `Apply` checks. {2} gives (2, 2, 2), and {2, 3} gives (2, 3,
// 1).
Vec3 ScaleOf(const std::vector<float>& factors) {
    if (factors.size() > 3)
        throw DataError("a scale has at most 3 numbers");
    return factors.size() == 1 ? Vec3(factors[0]) : Vec3(factors[0], factors[1], factors.size() == 3 ? factors[2] : 1);
}

} // namespace

// Under a rectangle, a `position` makes the element a plain object, unless it also has one of the
// listed attributes: these make a rectangle under any parent.
bool IsRect(const Markup& element, bool parentIsRect) {
    constexpr std::array kRectAttributes{"anchor", "at", "size", "pivot", "margin"};
    return (parentIsRect && !element.Find("position")) ||
           std::any_of(kRectAttributes.begin(), kRectAttributes.end(), [&](auto* name) { return element.Find(name); });
}

bool Apply(const Markup& element, GameObject& object) {
    Attributes attributes;
    // A copy without the children, so that only the attributes are read into the struct.
    Markup{.tag = element.tag, .attributes = element.attributes, .place = element.place}.ReadInto(CodecOf<Attributes>(),
                                                                                                  &attributes);
    object.SetTag(attributes.tag);
    object.SetLayer(attributes.layer);

    Transform& transform = object.GetTransform();
    try {
        // Comes before the position, because a rectangle converts a local position with the
        // anchors and pivot it has at that moment. A `position` thus replaces what `at` set.
        if (transform.AsRect())
            PlaceRect(attributes, *transform.AsRect());
        if (attributes.position)
            transform.SetLocalPosition(*attributes.position);
        if (!attributes.rotation.empty())
            transform.SetLocalRotation(RotationOf(attributes.rotation, transform.AsRect() != nullptr));
        if (!attributes.scale.empty())
            transform.SetLocalScale(ScaleOf(attributes.scale));
    } catch (const DataError& error) {
        element.place.Fail(error.what());
    }
    return attributes.active;
}

} // namespace fh::Placement
