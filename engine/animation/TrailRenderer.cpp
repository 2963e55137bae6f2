/*
 * Records where the object has been and draws the points as a strip of quads turned to the viewer.
 * `LateUpdate` drops expired points at the front and adds new ones at the back, so the deque runs
 * from oldest to newest, and `Draw` works out width and colour from each point's age.
 */
#include "engine/animation/TrailRenderer.h"

#include "engine/animation/Ramp.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldBatch.h"

namespace fh {
namespace {

constexpr float kShortestStep = 0.03f;
/// Anything longer is a pooled object being put somewhere else.
constexpr float kLongestStep = 3;

const RegisterType<TrailRenderer, Drawable> kTrailRenderer("TrailRenderer");

} // namespace

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("_time", &TrailRenderer::_time);
    type.Field("_width", &TrailRenderer::_width);
    type.Field("_colors", &TrailRenderer::_colors);
    type.Field("_additive", &TrailRenderer::_additive);
}

void TrailRenderer::Draw(WorldBatch& batch) const {
    const Vec3 sight = batch.ViewerAxes()[2];
    const Blend blend = _additive ? Blend::Add : Blend::Alpha;
    std::array<Vec3, 2> lastEdge{};
    Color lastColor;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Vec3 along = _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        const float share = Clamp01(static_cast<float>(Time::Now() - _points[i].time) / _time);
        // Square to both path and sight; with a width of 0.15, a fresh point gets 0.075 to each
        // side and one at half its time 0.0375.
        const Vec3 side = Normalized(glm::cross(along, sight)) * _width * (1 - share) / 2.0f;
        const std::array<Vec3, 2> edge{_points[i].position - side, _points[i].position + side};
        const Color color = SampleRamp(_colors, share, Color{});
        if (i > 0) {
            batch.AddTriangle({lastEdge[0], lastEdge[1], edge[1]}, {lastColor, lastColor, color}, blend);
            batch.AddTriangle({lastEdge[0], edge[1], edge[0]}, {lastColor, color, color}, blend);
        }
        lastEdge = edge;
        lastColor = color;
    }
}

void TrailRenderer::LateUpdate() {
    const double now = Time::Now();
    while (!_points.empty() && now - _points.front().time > _time)
        _points.pop_front();
    const Vec3 position = GetTransform().GetPosition();
    // Measured from the last recorded point, so slow movement adds up: at 0.02 a frame, every
    // second frame adds one. With no points, the step just passes the last test below.
    const float step = _points.empty() ? kShortestStep : glm::distance(position, _points.back().position);
    // A jump passes the next test too, so a new ribbon starts at the new place.
    if (step > kLongestStep)
        Clear();
    if (step >= kShortestStep)
        _points.push_back({position, now});
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

} // namespace fh
