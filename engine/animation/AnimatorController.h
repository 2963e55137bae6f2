#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Hash.h"

#include <cstdint>
#include <optional>

namespace fh {

/// Names an animator parameter. Made from the name, at compile time where that is a constant.
struct AnimatorId {
    constexpr AnimatorId(std::string_view name) : hash(HashText(name)) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    bool operator==(const AnimatorId&) const = default;

    std::uint64_t hash = 0;
};

/// The states an animator can be in and what moves it between them. docs/content.md describes the format.
class AnimatorController : public Asset {
public:
    struct Parameter {
        AnimatorId id;
        float initial = 0;
        bool isTrigger = false;
    };

    struct Condition {
        std::size_t parameter = 0;
        /// One of = ! < >, which compare the parameter with `value`.
        char test = '=';
        float value = 0;
    };

    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        /// The share of the clip that must have played.
        float after = 0;
        float fade = 0;
    };

    struct State {
        std::string name;
        Ref<AnimationClip> clip;
        float speed = 1;
        /// The parameter that multiplies the speed.
        std::optional<std::size_t> speedBy;
        /// In the order they are tried.
        std::vector<Transition> transitions;
    };

    /// From its element and those it extends, the most basic first.
    explicit AnimatorController(const std::vector<const Markup*>& lineage);

    std::optional<std::size_t> FindParameter(AnimatorId id) const;
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// The first is where an animator starts.
    std::vector<State> states;
};

} // namespace fh
