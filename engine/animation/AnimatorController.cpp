/*
 * Builds a controller from its markup lineage and looks up its states and parameters by name.
 * `ControllerReader` first gathers parameters, states and transitions from the most basic element
 * to the last heir, and only then resolves names to indices. `_states` runs parallel to the
 * controller's states and holds the merged markup until `CompleteState` reads it. `Animator`
 * starts in state 0 and takes the first transition that fits, so the order of both lists matters.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationFiles.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace fh {

namespace {

using namespace AnimationFiles;
using Controller = AnimatorController;

// Counted in the animator's seconds, which its speed scales.
constexpr float kDefaultFade = 0.1f;

const RegisterAssets kControllers(typeid(Controller), [] {
    return List(typeid(Controller), "Controller", [](const Lineage& lineage) -> std::unique_ptr<Object> {
        return std::make_unique<Controller>(lineage);
    });
});

/// Fills a controller from its elements.
class ControllerReader {
public:
    explicit ControllerReader(Controller& controller) : _controller(controller) {}

    void Read(const Lineage& lineage) {
        for (const Markup* source : lineage)
            Gather(*source);
        if (_states.empty())
            lineage.back()->place.Fail("a controller needs a <State>");
        // Waits until the whole lineage is gathered, so a transition may name states and
        // parameters that are declared later or by an heir.
        for (const Markup* transition : _transitions)
            AddTransition(*transition);
        for (std::size_t i = 0; i < _states.size(); ++i)
            CompleteState(_controller.states[i], _states[i]);
    }

private:
    void Gather(const Markup& source) {
        std::vector<const Markup*> transitions;
        for (const Markup& element : source.children) {
            if (element.tag == "Parameters")
                AddParameters(element);
            else if (element.tag == "State")
                MergeState(element);
            else if (element.tag == "Transition")
                transitions.push_back(&element);
            else
                element.place.Fail(fmt::format("a controller has no <{}>", element.tag));
        }
        // An heir's transitions go in front of the inherited ones and so win when both fit.
        // Collecting them first keeps their own order, which inserting one by one at the front
        // would reverse.
        _transitions.insert(_transitions.begin(), transitions.begin(), transitions.end());
        for (const Markup::Attribute& swap : source.attributes) {
            // Other attributes swap clips: walk="Limp" gives the state "walk" the clip "Limp".
            // This follows the children, so states added by the same element are found.
            if (swap.name != "name" && swap.name != "extends")
                _states[StateNamed(swap.name, swap.place)].Set({"clip", swap.value, swap.place});
        }
    }

    void AddParameters(const Markup& element) {
        for (const Markup::Attribute& attribute : element.attributes) {
            const bool isTrigger = attribute.value == "trigger";
            const Controller::Parameter parameter{
                attribute.name, isTrigger ? 0 : ParseNumber(attribute.value, attribute.place), isTrigger};
            // A redeclared parameter moves to the end and shifts the indices of those after it. No
            // index has been stored yet, as conditions and `speedBy` are resolved after gathering.
            std::erase_if(_controller.parameters, [&](const auto& inherited) { return inherited.id == parameter.id; });
            _controller.parameters.push_back(parameter);
        }
    }

    void MergeState(const Markup& element) {
        AllowOnly(element, "name clip like speed speedBy next");
        // A state that is already known is changed attribute by attribute and keeps its index, so
        // the first state of the most basic element stays the starting one.
        if (const auto known = _controller.FindState(element.Get("name"))) {
            for (const Markup::Attribute& attribute : element.attributes)
                _states[*known].Set(attribute);
            return;
        }
        // Both lists must grow together, because an index found in one is used in the other.
        _controller.states.push_back({std::string(element.Get("name"))});
        _states.push_back(element);
    }

    void CompleteState(Controller::State& state, const Markup& element) const {
        const Markup::Attribute* clip = element.Find("clip");
        // Borrows the clip from the merged markup, so a swapped clip carries over. Only the other
        // state's own "clip" counts, not its "like".
        if (!clip && element.Find("like"))
            clip = _states[StateNamed(element.Get("like"), element.place)].Find("clip");
        if (clip && !Assets::Exists<AnimationClip>(clip->value))
            clip->place.Fail(fmt::format("there is no clip \"{}\"", clip->value));
        if (clip)
            state.clip = Assets::Load<AnimationClip>(clip->value);
        state.speed = Number(element, "speed", 1);
        if (const Markup::Attribute* speedBy = element.Find("speedBy"))
            state.speedBy = ParameterNamed(speedBy->value, speedBy->place);
        // Leaves without conditions once the clip has played through. Being added after the
        // explicit transitions, it gives way to them when both fit.
        if (const Markup::Attribute* next = element.Find("next"))
            state.transitions.push_back({StateNamed(next->value, next->place), {}, 1, kDefaultFade});
    }

    void AddTransition(const Markup& element) {
        AllowOnly(element, "from to when after fade");
        Controller::Transition transition{StateNamed(element.Get("to"), element.place),
                                          {},
                                          Number(element, "after", 0),
                                          Number(element, "fade", kDefaultFade)};
        for (const std::string_view word : Text::Split(element.Get("when")))
            transition.conditions.push_back(ReadCondition(word, element.place));

        for (const std::string_view from : Text::Split(element.Get("from")))
            _controller.states[StateNamed(from, element.place)].transitions.push_back(transition);
        // Even an empty "from" keeps the transition from applying to all states.
        if (element.Find("from"))
            return;
        for (Controller::State& state : _controller.states) {
            // The target itself is left out, or it would restart on each frame while the
            // conditions hold.
            if (&state != &_controller.states[transition.to])
                state.transitions.push_back(transition);
        }
    }

    // "!grounded" tests for equal to 0, "speed>0.5" for above 0.5, and a bare "jump" for anything
    // but 0.
    Controller::Condition ReadCondition(std::string_view word, const SourcePlace& place) const {
        if (word.starts_with('!'))
            return {ParameterNamed(word.substr(1), place), '=', 0};
        const std::size_t mark = word.find_first_of("=<>");
        if (mark == std::string_view::npos)
            return {ParameterNamed(word, place), '!', 0};
        return {ParameterNamed(word.substr(0, mark), place), word[mark], ParseNumber(word.substr(mark + 1), place)};
    }

    std::size_t StateNamed(std::string_view name, const SourcePlace& place) const {
        const auto state = _controller.FindState(name);
        if (!state)
            place.Fail(fmt::format("there is no state \"{}\"", name));
        return *state;
    }

    std::size_t ParameterNamed(std::string_view name, const SourcePlace& place) const {
        const auto parameter = _controller.FindParameter(name);
        if (!parameter)
            place.Fail(fmt::format("there is no parameter \"{}\"", name));
        return *parameter;
    }

    Controller& _controller;
    /// One for each of the controller's states, with what its heirs changed.
    std::vector<Markup> _states;
    // Points into the lineage's markup, which must outlive the reader. Kept in order of
    // precedence, the last heir's first.
    std::vector<const Markup*> _transitions;
};

} // namespace

AnimatorController::AnimatorController(const Lineage& lineage) {
    ControllerReader(*this).Read(lineage);
}

// The index also fits the animator's values, which are filled in the same order.
std::optional<std::size_t> AnimatorController::FindParameter(AnimatorId id) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].id == id)
            return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name)
            return i;
    }
    return std::nullopt;
}

} // namespace fh
