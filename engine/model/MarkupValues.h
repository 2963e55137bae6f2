#pragma once

#include "engine/assets/Markup.h"
#include "engine/core/Math.h"

#include <optional>

namespace fh {

/// Reads an element's attributes as numbers and colours. What cannot be read fails with its place.
class MarkupValues {
public:
    explicit MarkupValues(const Markup& element) : _element(element) {}

    bool Has(std::string_view name) const { return _element.Find(name) != nullptr; }
    bool Flag(std::string_view name, bool fallback = false) const;
    float Number(std::string_view name, float fallback) const { return Vector(name, glm::vec1(fallback)).x; }
    /// A whole number that is at least `least`.
    int Count(std::string_view name, int fallback, int least) const;
    /// A colour, which "*0.8" darkens and "*1.2" lightens.
    std::optional<Color> Shade(std::string_view name) const;
    /// From `at`, `rot` and `scale`.
    Mat4 Placement() const;

    /// One number counts for every axis.
    template <int Size>
    glm::vec<Size, float> Vector(std::string_view name, glm::vec<Size, float> fallback) const {
        if (!Has(name))
            return fallback;
        const std::vector<float> numbers = Numbers(name);
        if (numbers.size() != 1 && numbers.size() != Size)
            Fail(name, fmt::format("takes {} numbers", Size));
        for (int axis = 0; axis < Size; ++axis)
            fallback[axis] = numbers[static_cast<std::size_t>(axis) % numbers.size()];
        return fallback;
    }

    template <int Size>
    std::vector<glm::vec<Size, float>> Points(std::string_view name, std::size_t least) const {
        const std::vector<float> numbers = Numbers(name);
        if (numbers.size() % Size != 0 || numbers.size() < least * Size)
            Fail(name, fmt::format("takes at least {} points of {} numbers", least, Size));
        std::vector<glm::vec<Size, float>> points(numbers.size() / Size);
        for (std::size_t i = 0; i < numbers.size(); ++i)
            points[i / Size][static_cast<int>(i % Size)] = numbers[i];
        return points;
    }

    /// Fails for an attribute that is in neither list of names; parameters pass.
    void Allow(std::string_view names, std::string_view moreNames = "") const;
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

private:
    std::vector<float> Numbers(std::string_view name) const;

    const Markup& _element;
};

Mat4 Compose(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

} // namespace fh
