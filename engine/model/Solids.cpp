/*
 * Builds the triangle meshes of basic shapes. Many of them are made as a stack of rings that Loft
 * skins and caps; plates, sheets, discs and ground place their points directly. Points and
 * triangles go in through small helpers that keep the shares in step with the points and drop
 * triangles without area, so shapes may collapse to a tip or an edge without special cases. Closed
 * shapes are turned to face outward at the end, and several then get a gradient by height.
 */
#include "engine/model/Solids.h"

#include "engine/core/Random.h"

#include <numbers>
#include <numeric>

namespace fh::Solids {
namespace {

using Index = std::uint32_t;
using Ring = std::vector<Vec3>;

constexpr float kPi = std::numbers::pi_v<float>;

Index AddPoint(Solid& solid, Vec3 point, float share = 0) {
    solid.points.push_back(point);
    solid.shares.push_back(share);
    return static_cast<Index>(solid.points.size() - 1);
}

// The cross product's length is twice the area. Dropping slivers here is what lets a ring shrink
// to a point, as at a ball's pole; the unused points stay in the solid.
void AddTriangle(Solid& solid, Index a, Index b, Index c) {
    constexpr float kSmallestArea = 1e-8f;
    const Vec3 origin = solid.points[a];
    if (glm::length(glm::cross(solid.points[b] - origin, solid.points[c] - origin)) > kSmallestArea)
        solid.triangles.push_back({a, b, c});
}

void AddQuad(Solid& solid, Index a, Index b, Index c, Index d) {
    AddTriangle(solid, a, b, c);
    AddTriangle(solid, a, c, d);
}

// Sums six times the signed volume, of which the sign alone matters, and flips the triangles if it
// is negative. This works for closed solids whose triangles already agree with one another in
// winding.
Solid FacingOutward(Solid solid) {
    float volume = 0;
    for (const auto& [a, b, c] : solid.triangles)
        volume += glm::dot(solid.points[a], glm::cross(solid.points[b], solid.points[c]));
    if (volume < 0) {
        for (auto& triangle : solid.triangles)
            std::swap(triangle[1], triangle[2]);
    }
    return solid;
}

// Replaces the shares by height: with points from y = -1 to y = 1, one at y = 0 gets 0.5.
Solid ShadedUpward(Solid solid) {
    const auto [low, high] = std::ranges::minmax(solid.points, {}, [](Vec3 point) { return point.y; });
    for (std::size_t i = 0; i < solid.points.size(); ++i)
        solid.shares[i] = Clamp01((solid.points[i].y - low.y) / (high.y - low.y));
    return solid;
}

/// Skins convex rings of equal length, and closes both ends.
Solid Loft(const std::vector<Ring>& rings) {
    // Point i of a ring has the index ring * sides + i. At least two rings are needed, since the
    // shares are divided by the last ring's number.
    Solid solid;
    const auto sides = static_cast<Index>(rings.front().size());
    const auto last = static_cast<Index>(rings.size() - 1);
    for (Index ring = 0; ring <= last; ++ring) {
        for (const Vec3& point : rings[ring])
            AddPoint(solid, point, static_cast<float>(ring) / static_cast<float>(last));
    }
    for (Index base = 0; base < last * sides; base += sides) {
        for (Index i = 0; i < sides; ++i) {
            const Index next = (i + 1) % sides;
            AddQuad(solid, base + i, base + next, base + sides + next, base + sides + i);
        }
    }
    // The ends are fans from a ring's first point, which is why rings must be convex. They wind
    // opposite ways, so that both agree with the sides.
    for (Index i = 1; i + 1 < sides; ++i) {
        AddTriangle(solid, 0, i + 1, i);
        AddTriangle(solid, last * sides, last * sides + i, last * sides + i + 1);
    }
    return FacingOutward(std::move(solid));
}

/// The middles of its sides, one of which faces `front`, lie at the axes' length.
Ring Circle(Vec3 center, Vec3 right, Vec3 front, int sides) {
    const float step = 2 * kPi / static_cast<float>(sides);
    // Pushes the corners out so that the middles of the sides lie on the radius: four sides of
    // radius 0.5 have corners at 0.5 along both axes, a unit square. The cap holds this at the
    // square's 1.414, so a triangle doesn't grow to twice the radius.
    const float reach = 1 / std::cos(std::min(step / 2, kPi / 4));
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = (static_cast<float>(i) + 0.5f) * step;
        ring.push_back(center + (right * std::sin(angle) + front * std::cos(angle)) * reach);
    }
    return ring;
}

Ring LevelCircle(Vec2 radii, float y, int sides) {
    return Circle(kUp * y, kRight * radii.x, kForward * radii.y, sides);
}

// Gives four corners without a cut and eight with one. Loft needs equal counts, so the rings of
// one solid must all be cut or all uncut.
Ring Rectangle(Vec2 half, float y, float corner) {
    const Vec2 inner = half - corner;
    if (corner <= 0)
        return {{half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}, {-half.x, y, half.y}};
    return {{inner.x, y, half.y},   {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y},
            {-inner.x, y, -half.y}, {-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}};
}

/// A curve through the points, in `pieces` steps from each to the next.
std::vector<Vec4> Smoothed(std::span<const Vec4> path, int pieces) {
    std::vector<Vec4> curve;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec4 from = path[i];
        const Vec4 to = path[i + 1];
        // A missing neighbour at either end is mirrored from the other side, so a path of two
        // points stays a straight, evenly stepped line. The curve passes through the given points.
        const Vec4 before = i > 0 ? path[i - 1] : 2.0f * from - to;
        const Vec4 after = i + 2 < path.size() ? path[i + 2] : 2.0f * to - from;
        const Vec4 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
        const Vec4 cube = after - before + 3.0f * (from - to);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            curve.push_back(from + 0.5f * t * (to - before + t * (square + t * cube)));
        }
    }
    curve.push_back(path.back());
    return curve;
}

float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts a simple polygon into triangles of its own winding, an ear at a time.
std::vector<std::array<Index, 3>> Triangulate(std::span<const Vec2> outline) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i)
        area += Turn(outline[0], outline[i], outline[i + 1]);

    std::vector<Index> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Multiplying by the outline's signed area lets either winding pass the same test. Corners on
    // a straight line count as inward, so they are clipped too.
    const auto inward = [&](Index a, Index b, Index c) { return Turn(outline[a], outline[b], outline[c]) * area >= 0; };

    std::vector<std::array<Index, 3>> triangles;
    // An ear is clipped by removing its middle corner; otherwise the list turns by one. A full
    // round without an ear ends the loop, so an outline that crosses itself yields fewer triangles
    // instead of hanging.
    for (std::size_t tried = 0; left.size() >= 3 && tried < left.size();) {
        const Index a = left[0];
        const Index b = left[1];
        const Index c = left[2];
        const auto inside = [&](Index point) {
            return inward(a, b, point) && inward(b, c, point) && inward(c, a, point);
        };
        if (inward(a, b, c) && std::none_of(left.begin() + 3, left.end(), inside)) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + 1);
            tried = 0;
        } else {
            std::rotate(left.begin(), left.begin() + 1, left.end());
            ++tried;
        }
    }
    return triangles;
}

} // namespace

Solid Box(Vec3 size, float bevel, Vec2 taper) {
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    // Limits the bevel so that the inset ends keep at least half the width, and the two middle
    // rings at most meet.
    bevel = std::min({bevel, half.x / 2, half.y / 2, top});
    std::vector<Ring> rings{Rectangle(half, bevel - top, bevel), Rectangle(half, top - bevel, bevel)};
    if (bevel > 0) {
        // Rings must run in order of height, as Loft joins neighbours: a unit box with a bevel of
        // 0.1 has them at -0.5, -0.4, 0.4 and 0.5.
        rings.insert(rings.begin(), Rectangle(half - bevel, -top, bevel / 2));
        rings.push_back(Rectangle(half - bevel, top, bevel / 2));
    }
    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            // The bottom keeps its size and the top takes the full taper; a taper of 0.5 leaves
            // 0.75 halfway up.
            const Vec2 share = glm::mix(Vec2(1), taper, point.y / size.y + 0.5f);
            point *= Vec3(share.x, 1, share.y);
        }
    }
    return ShadedUpward(Loft(rings));
}

// `cut` is the share of the height kept, from the top down: 1 sweeps the whole ball and 0.5 stops
// at the equator with a flat end. Bands shrink with the sweep, so ten sides give six bands for a
// ball and three for half of one.
Solid Ball(Vec3 size, int sides, float cut) {
    const float sweep = std::acos(1 - 2 * Clamp01(cut));
    const int bands = std::max(2, Saturate(std::round(static_cast<float>(sides / 2 + 1) * sweep / kPi)));
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float angle = sweep * static_cast<float>(band) / static_cast<float>(bands);
        // Rounding can make the sine at the lower pole slightly negative, which would turn that
        // ring inside out.
        const float width = std::max(0.0f, std::sin(angle));
        rings.push_back(LevelCircle(Vec2(size.x, size.z) * width / 2.0f, std::cos(angle) * size.y / 2, sides));
    }
    return ShadedUpward(Loft(rings));
}

// Stands on y = 0, where Box is centred. A taper of zero ends in a tip.
Solid Prism(Vec3 size, int sides, Vec2 taper) {
    const Vec2 radii(size.x / 2, size.z / 2);
    return Loft({LevelCircle(radii, 0, sides), LevelCircle(radii * taper, size.y, sides)});
}

Solid Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile)
        rings.push_back(LevelCircle(Vec2(point.x), point.y, sides));
    return ShadedUpward(Loft(rings));
}

Solid Tube(std::span<const Vec4> path, int sides, int smooth) {
    const std::vector<Vec4> curve = Smoothed(path, smooth);
    std::vector<Ring> rings;
    Vec3 right = kRight;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        const Vec3 along = Normalized(Vec3(curve[std::min(i + 1, curve.size() - 1)] - curve[i > 0 ? i - 1 : 0]));
        // Carrying the last ring's axis along keeps the tube from twisting.
        right = Normalized(right - along * glm::dot(right, along));
        // Nothing remains of the axis when the path runs along it, as with a tube that starts out
        // along kRight, so a new one is taken square to the path.
        if (right == Vec3(0))
            right = Normalized(glm::cross(along, kUp));
        // The smoothed radius can swing below zero between points.
        const float radius = std::max(0.0f, curve[i].w);
        rings.push_back(Circle(Vec3(curve[i]), right * radius, glm::cross(right, along) * radius, sides));
    }
    return Loft(rings);
}

Solid Plate(std::span<const Vec2> outline, float depth) {
    Solid solid;
    for (const float z : {-depth / 2, depth / 2}) {
        for (const Vec2& point : outline)
            AddPoint(solid, Vec3(point, z));
    }
    const auto count = static_cast<Index>(outline.size());
    for (const auto& [a, b, c] : Triangulate(outline)) {
        // The back takes its triangles reversed, so that it agrees with the front and the walls
        // before the whole is turned outward.
        AddTriangle(solid, a, c, b);
        AddTriangle(solid, count + a, count + b, count + c);
    }
    for (Index i = 0; i < count; ++i)
        AddQuad(solid, i, (i + 1) % count, count + (i + 1) % count, count + i);
    return ShadedUpward(FacingOutward(std::move(solid)));
}

// Both faces are fans from a ridge point to the outline's edges, so the ridge should lie where it
// sees the whole outline; elsewhere the triangles would overlap.
Solid RidgedPlate(std::span<const Vec2> outline, float depth, Vec2 ridge) {
    Solid solid;
    for (const Vec2& point : outline)
        AddPoint(solid, Vec3(point, 0));
    const auto count = static_cast<Index>(outline.size());
    const Index back = AddPoint(solid, Vec3(ridge, -depth / 2));
    const Index front = AddPoint(solid, Vec3(ridge, depth / 2));
    for (Index i = 0; i < count; ++i) {
        AddTriangle(solid, i, (i + 1) % count, front);
        AddTriangle(solid, (i + 1) % count, i, back);
    }
    return ShadedUpward(FacingOutward(std::move(solid)));
}

Solid Sheet(std::span<const Vec3> points) {
    Solid solid{.twoSided = true};
    // The gradient runs from the first point, which is also the centre of the fan, to the others.
    for (const Vec3& point : points)
        AddPoint(solid, point, solid.points.empty() ? 0 : 1);
    for (Index i = 1; i + 1 < points.size(); ++i)
        AddTriangle(solid, 0, i, i + 1);
    return solid;
}

// The arc is centred on the top: 90 degrees in three sides puts the spokes at -45, -15, 15 and 45.
// A full circle ends with a second pair of points where it began. Without a hole the inner points
// coincide and half of each quad is dropped.
Solid Disc(Vec2 size, int sides, float hole, float arcDegrees) {
    Solid solid{.twoSided = true};
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::radians(arcDegrees) * (static_cast<float>(i) / static_cast<float>(sides) - 0.5f);
        const Vec3 rim(Vec2(std::sin(angle), std::cos(angle)) * size / 2.0f, 0);
        const Index inner = AddPoint(solid, rim * hole, 0);
        AddPoint(solid, rim, 1);
        if (i > 0)
            AddQuad(solid, inner - 2, inner - 1, inner + 1, inner);
    }
    return solid;
}

Solid Ground(Vec2 size, float cell) {
    constexpr float kUnevenness = 0.3f;
    const glm::uvec2 cells(glm::max(glm::round(size / cell), 1.0f));
    Solid solid;
    for (Index z = 0; z <= cells.y; ++z) {
        for (Index x = 0; x <= cells.x; ++x) {
            const Vec2 share = Vec2(x, z) / Vec2(cells);
            Vec3 point((share.x - 0.5f) * size.x, 0, (share.y - 0.5f) * size.y);
            // The rim stays straight, so that fields can be laid side by side.
            if (x > 0 && z > 0 && x < cells.x && z < cells.y)
                point += Vec3(Noise(point, 0), 0, Noise(point, 1)) * cell * kUnevenness;
            const Index corner = AddPoint(solid, point, share.x);
            // A row holds cells.x + 1 points, so with four cells corner 6 joins 1, 0 and 5. Ground
            // isn't closed and skips FacingOutward; this order itself makes it face up.
            if (x > 0 && z > 0)
                AddQuad(solid, corner, corner - cells.x - 1, corner - cells.x - 2, corner - 1);
        }
    }
    return solid;
}

// Places are rounded to 1/512 before they feed the seed, so tiny differences in arithmetic don't
// change the result: 0.25 and 0.2501 both give 128.
float Noise(Vec3 place, int salt) {
    constexpr float kGrain = 512;
    auto seed = static_cast<std::uint64_t>(salt);
    for (int axis = 0; axis < 3; ++axis)
        seed = Random(seed + static_cast<std::uint64_t>(Saturate(std::round(place[axis] * kGrain)))).Next();
    return Random(seed).Range(-1.0f, 1.0f);
}

} // namespace fh::Solids
