/*
 * Builds meshes from the shapes written in a model's markup. `Flattener` walks the bones, and
 * `AddElement` handles each shape: it updates the inherited paint, has `BuildPiece` make the
 * geometry once, and appends that geometry at every placement from `Copies`. Groups lead back into
 * `AddElement` for their children, and a group with `use` starts a nested `Flattener` for another
 * model. All pieces are merged through `Append`, which keeps corner indices and winding right, and
 * `ToMesh` turns the result into the finished mesh.
 */
#include "engine/model/MeshBuilder.h"

#include "engine/core/Random.h"
#include "engine/model/MarkupValues.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fh {
namespace {

// Accepted by every shape and group, next to the names that its own kind adds.
constexpr std::string_view kCommonAttributes =
    "at rot scale mirror repeat step turn grow color color2 glow add rough mottle";
constexpr int kMaxPartDepth = 16;
constexpr Color kShadowColor{0.05f, 0.06f, 0.16f, 0.3f};
constexpr float kShadowHeight = 0.03f;

/// What shapes take over from the groups around them.
struct Paint {
    // `AddElement` takes the paint by value, so what one shape sets reaches its children but not
    // its siblings.
    Color color;
    float glow = 0;
    float rough = 0;
    float mottle = 0;
    // How many `use` steps lead to this shape. It travels with the paint because that is what gets
    // handed down through the recursion.
    int partDepth = 0;
};

// The corners of the faces index `points` of the same geometry, so faces may move to another one
// only through `Append`.
struct Geometry {
    std::vector<Vec3> points;
    std::vector<Face> faces;
};

// One row of the table below: `attributes` lists what `make` reads beyond the common names, and
// `BuildSolid` refuses the rest. A new attribute must be added in both.
struct ShapeKind {
    std::string_view tag;
    std::string_view attributes;
    Solid (*make)(const MarkupValues& values);
};

Vec3 SizeOf(const MarkupValues& values) {
    return values.Vector("size", Vec3(1));
}

int SidesOf(const MarkupValues& values, int fallback) {
    return values.Count("sides", fallback, 3);
}

Solid MakePlate(const MarkupValues& values) {
    const std::vector<Vec2> outline = values.Points<2>("outline", 3);
    const float depth = values.Number("depth", 0.05f);
    if (values.Has("ridge"))
        return Solids::RidgedPlate(outline, depth, values.Vector("ridge", Vec2(0)));
    return Solids::Plate(outline, depth);
}

Solid MakeGround(const MarkupValues& values) {
    const float cell = values.Number("cell", 2);
    if (cell <= 0)
        values.Fail("cell", "must be above 0");
    return Solids::Ground(values.Vector("size", Vec2(1)), cell);
}

// The size must match the number of rows. If it were larger, the spare rows would have an empty
// tag and a null `make`, which `FindKind("")` would find.
const std::array<ShapeKind, 10> kShapeKinds{{
    {"Box", "size bevel taper",
     [](const MarkupValues& v) { return Solids::Box(SizeOf(v), v.Number("bevel", 0), v.Vector("taper", Vec2(1))); }},
    {"Ball", "size sides cut",
     [](const MarkupValues& v) { return Solids::Ball(SizeOf(v), SidesOf(v, 8), v.Number("cut", 1)); }},
    {"Prism", "size sides taper",
     [](const MarkupValues& v) { return Solids::Prism(SizeOf(v), SidesOf(v, 6), v.Vector("taper", Vec2(1))); }},
    {"Cone", "size sides taper",
     [](const MarkupValues& v) { return Solids::Prism(SizeOf(v), SidesOf(v, 6), v.Vector("taper", Vec2(0))); }},
    {"Lathe", "profile sides",
     [](const MarkupValues& v) { return Solids::Lathe(v.Points<2>("profile", 2), SidesOf(v, 8)); }},
    {"Tube", "path sides smooth",
     [](const MarkupValues& v) {
         return Solids::Tube(v.Points<4>("path", 2), SidesOf(v, 6), v.Count("smooth", 1, 1));
     }},
    {"Plate", "outline depth ridge", MakePlate},
    {"Sheet", "points", [](const MarkupValues& v) { return Solids::Sheet(v.Points<3>("points", 3)); }},
    {"Disc", "size sides hole arc",
     [](const MarkupValues& v) {
         return Solids::Disc(v.Vector("size", Vec2(1)), SidesOf(v, 16), v.Number("hole", 0), v.Number("arc", 360));
     }},
    {"Ground", "size cell", MakeGround},
}};

// Null for tags that are not plain solids, which `BuildPiece` and `IsShape` then handle
// themselves.
const ShapeKind* FindKind(std::string_view tag) {
    const auto kind = std::ranges::find(kShapeKinds, tag, &ShapeKind::tag);
    return kind == kShapeKinds.end() ? nullptr : &*kind;
}

template <class Source>
void Append(Geometry& target, const Source& source, const Mat4& placement) {
    // Taken before the new points go in: with 8 points already there, corner 2 of the source
    // becomes corner 10.
    const auto base = static_cast<std::uint32_t>(target.points.size());
    // A negative determinant means that the placement mirrors, be it through `mirror` or a
    // negative scale.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    for (const Vec3& point : source.points)
        target.points.emplace_back(placement * Vec4(point, 1));
    for (Face face : source.faces) {
        for (std::uint32_t& corner : face.corners)
            corner += base;
        // Mirroring reverses the winding and would turn the front of each face inwards. Swapping
        // two corners turns it back, and their colours must move along with them.
        if (mirrored) {
            std::swap(face.corners[1], face.corners[2]);
            std::swap(face.colors[1], face.colors[2]);
        }
        target.faces.push_back(face);
    }
}

// Colours each corner between the paint's colour and `endColor` by the solid's share at that
// point, then roughens the points. `noiseOrigin` makes equal shapes at different places vary
// differently.
Geometry Painted(const Solid& solid, const Paint& paint, Color endColor, Blend blend, Vec3 noiseOrigin = Vec3(0)) {
    Geometry geometry{solid.points};
    for (const auto& corners : solid.triangles) {
        // The plain sum of the corners, used only as a place to sample the noise, so that the
        // whole face gets one brightness.
        const Vec3 middle = solid.points[corners[0]] + solid.points[corners[1]] + solid.points[corners[2]];
        const float brightness = 1 + Solids::Noise(noiseOrigin + middle, 3) * paint.mottle;
        Face face{.corners = corners, .glow = paint.glow, .blend = blend, .twoSided = solid.twoSided};
        for (std::size_t i = 0; i < corners.size(); ++i)
            face.colors[i] =
                Mix(paint.color, endColor, solid.shares[corners[i]]) * Color{brightness, brightness, brightness};
        geometry.faces.push_back(face);
    }
    if (paint.rough > 0) {
        // The shift depends on a point's place alone, so separate points at the same place move
        // together and no gap opens between their faces. It comes after the colouring, which reads
        // the unmoved solid.
        for (Vec3& point : geometry.points) {
            const Vec3 place = noiseOrigin + point;
            point += Vec3(Solids::Noise(place, 0), Solids::Noise(place, 1), Solids::Noise(place, 2)) * paint.rough;
        }
    }
    return geometry;
}

Geometry BuildSolid(const ShapeKind& kind, const MarkupValues& values, const Paint& paint) {
    values.Allow(kCommonAttributes, kind.attributes);
    const Color endColor = values.Shade("color2").value_or(paint.color);
    // One transparent end is enough to need blending for the whole solid; `add` overrides either
    // choice.
    Blend blend = paint.color.a < 1 || endColor.a < 1 ? Blend::Alpha : Blend::Opaque;
    if (values.Flag("add"))
        blend = Blend::Add;
    return Painted(kind.make(values), paint, endColor, blend, values.Vector("at", Vec3(0)));
}

// Made of a core of even colour and a ring that fades out around it. The core is scaled to 0.7 of
// the size and the ring has a hole of 0.7, so they meet, and equal side counts make their edges
// line up.
Geometry BuildShadow(const MarkupValues& values) {
    constexpr int kSides = 12;
    constexpr float kCore = 0.7f;
    values.Allow(kCommonAttributes, "size");
    const Vec2 size = values.Vector("size", Vec2(1));
    // Full glow keeps the light from changing the shadow's colour.
    const Paint paint{.color = values.Shade("color").value_or(kShadowColor), .glow = 1};
    const Mat4 level = Compose(kUp * kShadowHeight, {90, 0, 0}, Vec3(1));
    Geometry geometry;
    Append(geometry, Painted(Solids::Disc(size * kCore, kSides, 0, 360), paint, paint.color, Blend::Shadow), level);
    Append(geometry, Painted(Solids::Disc(size, kSides, kCore, 360), paint, paint.color.WithAlpha(0), Blend::Shadow),
           level);
    return geometry;
}

// Declared early because `Flattener` and `BuildGroup` call it, while it reaches them again through
// `BuildPiece`.
void AddElement(Geometry& target, const Markup& element, Paint paint);

/// Gathers the bones of a model into one piece.
struct Flattener {
    // A bone that is inactive or hidden takes everything below it along. Bones outside `only` add
    // no geometry but still pass on their placement, so the chosen bone stays where it is in the
    // whole model.
    void Add(const ModelBone& bone, const Mat4& parent, bool wanted) {
        const MarkupValues values(bone.element);
        if (!values.Flag("active", true) || std::ranges::count(hidden, bone.name) > 0)
            return;
        const Mat4 placement = parent * values.Placement();
        wanted = wanted || bone.name == only;
        if (wanted)
            Append(result, Own(bone), placement);
        for (const ModelBone& child : bone.children)
            Add(child, placement, wanted);
    }

    // A `mesh` attribute takes the place of the bone's shapes. The bone's own placement is left
    // out here; `Add` applies it.
    Geometry Own(const ModelBone& bone) const {
        Geometry own;
        if (const std::string_view address = bone.element.Get("mesh"); !address.empty()) {
            if (!Assets::Exists<Mesh>(address))
                MarkupValues(bone.element).Fail("mesh", "names no model");
            Append(own, *Assets::Load<Mesh>(address), Mat4(1));
            return own;
        }
        for (const Markup& shape : bone.shapes)
            AddElement(own, shape, paint);
        return own;
    }

    Paint paint;
    std::span<const std::string_view> hidden;
    std::string_view only;
    Geometry result;
};

// Builds the model that `use` names as a single piece, painted with what the group hands down.
Geometry BuildPart(const Markup& group, Paint paint) {
    // Stops models that use each other in a circle: 16 nested uses pass and the 17th fails.
    if (++paint.partDepth > kMaxPartDepth)
        MarkupValues(group).Fail("use", "leads back to itself");
    // Only `use` and the parameters are passed on. The group's placement and paint are dealt with
    // by `AddElement`, and its children by `BuildGroup`.
    Markup request{.tag = group.tag, .place = group.place};
    for (const Markup::Attribute& attribute : group.attributes) {
        if (attribute.name == "use" || attribute.name.starts_with("p."))
            request.Set(attribute);
    }
    Flattener flattener{paint};
    flattener.Add(ModelLibrary::Resolve(request).root, Mat4(1), true);
    // A member of a local is not moved by itself on return; without `std::move` the geometry would
    // be copied.
    return std::move(flattener.result);
}

Geometry BuildGroup(const Markup& group, const Paint& paint) {
    Geometry geometry = group.Find("use") ? BuildPart(group, paint) : Geometry{};
    for (const Markup& child : group.children)
        AddElement(geometry, child, paint);
    return geometry;
}

/// Takes the farthest of a few random places each time, so that the copies spread out instead of piling up.
Vec2 NextPlace(Random& random, Vec2 area, const std::vector<Vec2>& taken) {
    constexpr int kTries = 5;
    Vec2 best(0);
    // Below any distance, so that the first try is always taken, even on top of another copy.
    float bestRoom = -1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // The braces fix the order of the two draws, x before y, which keeps a seed's result the
        // same. Subtracting 0.5 centres the area on the origin.
        const Vec2 place = (Vec2{random.Value(), random.Value()} - 0.5f) * area;
        float room = std::numeric_limits<float>::max();
        for (const Vec2& other : taken)
            room = std::min(room, glm::distance(place, other));
        if (room > bestRoom) {
            bestRoom = room;
            best = place;
        }
    }
    return best;
}

Geometry Scattered(const Geometry& piece, const MarkupValues& values) {
    const Vec2 area = values.Vector("area", Vec2(1));
    const Vec2 sizes = values.Vector("sizes", Vec2(1));
    const auto count = static_cast<std::size_t>(values.Count("count", 1, 0));
    // Seeded from the markup and the piece alone, so each build scatters alike. Seed 3 with 10
    // copies of a 24-point piece gives 3 * 10 + 24 = 54.
    Random random(static_cast<std::uint64_t>(values.Count("seed", 0, 0)) * count + piece.points.size());
    Geometry geometry;
    for (std::vector<Vec2> taken; taken.size() < count;) {
        const Vec2 place = taken.emplace_back(NextPlace(random, area, taken));
        // Drawn in its own statement, before the size, as the order of draws decides the layout.
        const float heading = random.Range(0.0f, 360.0f);
        Append(geometry, piece, Compose({place.x, 0, place.y}, kUp * heading, Vec3(random.Range(sizes.x, sizes.y))));
    }
    return geometry;
}

// Makes the geometry before the element's own placement and copies. Each branch checks the
// attributes that its tag may have.
Geometry BuildPiece(const Markup& element, const Paint& paint) {
    const MarkupValues values(element);
    if (const ShapeKind* kind = FindKind(element.tag))
        return BuildSolid(*kind, values, paint);
    if (element.tag == "Shadow")
        return BuildShadow(values);
    if (element.tag == "Scatter") {
        values.Allow(kCommonAttributes, "use count area sizes seed");
        return Scattered(BuildGroup(element, paint), values);
    }
    if (element.tag != "Group")
        element.place.Fail(fmt::format("<{}> is not a shape", element.tag));
    values.Allow(kCommonAttributes, "use");
    return BuildGroup(element, paint);
}

// Gives one matrix for each copy of the element. With `at` "5 0 0", `step` "1 0 0" and `repeat` 3
// the copies stand at x = 5, 6 and 7, and `mirror` "x" adds -5, -6 and -7. A `repeat` of 0 gives
// none.
std::vector<Mat4> Copies(const Markup& element) {
    const MarkupValues values(element);
    const Mat4 step =
        Compose(values.Vector("step", Vec3(0)), values.Vector("turn", Vec3(0)), values.Vector("grow", Vec3(1)));
    std::vector<Mat4> copies;
    Mat4 placement = values.Placement();
    for (int left = values.Count("repeat", 1, 0); left > 0; --left) {
        copies.push_back(placement);
        // Multiplied on the right, so each step is taken in the space of the copy before it, and
        // `turn` and `grow` add up along the row.
        placement *= step;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (element.Get("mirror").find("xyz"[axis]) == std::string_view::npos)
            continue;
        Mat4 reflection(1);
        reflection[axis][axis] = -1;
        // Walks over a copy of the list, since `push_back` may move the one that grows. Each
        // further axis doubles the number: 3 copies with "xz" become 12. The reflection stands on
        // the left and so mirrors across the parent's origin, not the shape's.
        for (const Mat4& copy : std::vector(copies))
            copies.push_back(reflection * copy);
    }
    return copies;
}

void AddElement(Geometry& target, const Markup& element, Paint paint) {
    const MarkupValues values(element);
    paint.color = values.Shade("color").value_or(paint.color);
    paint.glow = values.Number("glow", paint.glow);
    paint.rough = values.Number("rough", paint.rough);
    paint.mottle = values.Number("mottle", paint.mottle);
    // Built once and shared by all placements, so repeated copies have the same noise and the same
    // scatter.
    const Geometry piece = BuildPiece(element, paint);
    for (const Mat4& placement : Copies(element))
        Append(target, piece, placement);
}

std::unique_ptr<Mesh> ToMesh(Geometry geometry) {
    auto mesh = std::make_unique<Mesh>();
    mesh->points = std::move(geometry.points);
    mesh->faces = std::move(geometry.faces);
    // Meshes are kept for the whole game, and the pieces grew them by halves.
    mesh->points.shrink_to_fit();
    mesh->faces.shrink_to_fit();
    // Needs the points in place, so it must follow the moves above.
    mesh->Measure();
    return mesh;
}

} // namespace

// Must accept the same tags as `BuildPiece`, which fails for others.
bool IsShape(std::string_view tag) {
    return FindKind(tag) || tag == "Shadow" || tag == "Group" || tag == "Scatter";
}

std::unique_ptr<Mesh> BuildBoneMesh(const ModelBone& bone) {
    return ToMesh(Flattener{}.Own(bone));
}

std::unique_ptr<Mesh> BuildModelMesh(const ModelBone& root, std::span<const std::string_view> hidden,
                                     std::string_view only) {
    Flattener flattener{.hidden = hidden, .only = only};
    // With `only` set, nothing is wanted until that bone is reached; a name that no bone has gives
    // an empty mesh.
    flattener.Add(root, Mat4(1), only.empty());
    return ToMesh(std::move(flattener.result));
}

} // namespace fh
