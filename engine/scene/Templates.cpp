/*
 * Turns scene, widget and template markup into plain markup that TreeBuilder can build. Expand
 * fills in a definition's parameters, then works through its children: it copies repeats, tests
 * conditions, calls registered custom elements and follows `use` into the library. What a user
 * writes inside a widget is expanded first and then merged over the widget's own expanded tree. A
 * change that finds no target, or a "$(...)" that nothing fills, stays in the result for
 * TreeBuilder to reject.
 */
#include "engine/scene/Templates.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Placement.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/TreeBuilder.h"

namespace fh {
namespace {

constexpr std::string_view kParameterPrefix = "p.";
/// Deeper than any real content goes, so only something that uses itself gets here.
constexpr int kDeepestUse = 40;

using Parameters = OrderedMap<std::string, std::string>;

// The map is made at the first call, so a RegisterElement constructed during static initialisation
// of another source file still finds it ready.
std::map<std::string, Markup (*)(const Markup&), std::less<>>& CustomElements() {
    static std::map<std::string, Markup (*)(const Markup&), std::less<>> elements;
    return elements;
}

/// Replaces each "$(name)" that `parameters` knows; the others stay for whoever does.
void Substitute(std::string& text, const Parameters& parameters) {
    for (std::size_t open = text.find("$("); open != std::string::npos; open = text.find("$(", open)) {
        const std::size_t close = text.find(')', open);
        const std::string* value =
            close == std::string::npos ? nullptr : parameters.Find(text.substr(open + 2, close - open - 2));
        if (value)
            text.replace(open, close - open + 1, *value);
        // Steps past the inserted value, so it is not searched again and a value of "$(a)" for a
        // cannot loop forever. After an unknown name or a missing ")" the search resumes just
        // behind the "$".
        open += value ? value->size() : 1;
    }
}

void Substitute(Markup& element, const Parameters& parameters) {
    for (Markup::Attribute& attribute : element.attributes)
        Substitute(attribute.value, parameters);
    for (Markup& child : element.children)
        Substitute(child, parameters);
}

/// Inside an inner repeat, the counters of the outer one are "outer.i", "outer.n" and "outer.each".
void SubstituteCounters(Markup& element, const Parameters& counters) {
    if (element.Find("repeat")) {
        Parameters outer;
        for (const auto& [name, value] : counters)
            outer["outer." + name] = value;
        // The inner `repeat` itself still belongs to the outer one, so plain names work there:
        // `repeat="$(n)"` asks for 1, 2, then 3 inner copies. Elsewhere in the element "$(i)"
        // waits for the inner repeat.
        Substitute(const_cast<Markup::Attribute*>(element.Find("repeat"))->value, counters);
        return Substitute(element, outer);
    }
    for (Markup::Attribute& attribute : element.attributes)
        Substitute(attribute.value, counters);
    for (Markup& child : element.children)
        SubstituteCounters(child, counters);
}

Parameters TakeParameters(Markup& element) {
    Parameters parameters;
    std::erase_if(element.attributes, [&](const Markup::Attribute& attribute) {
        if (attribute.name.starts_with(kParameterPrefix))
            parameters[attribute.name.substr(kParameterPrefix.size())] = attribute.value;
        return attribute.name.starts_with(kParameterPrefix);
    });
    return parameters;
}

// An absent `if` passes, while an empty one fails, so a parameter with an empty value can switch
// an element off. Other text except "false" holds, even "0". Both attributes are taken whatever
// the outcome.
bool TakeCondition(Markup& element) {
    const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
    const bool wanted = !element.Find("if") || holds(element.Take("if"));
    return !holds(element.Take("unless")) && wanted;
}

// Direct children come first. Below them the search finishes one branch before the next, so a deep
// match in the first child beats a shallower one in the second.
Markup* FindChild(Markup& parent, std::string_view name, bool atAnyDepth) {
    for (Markup& child : parent.children) {
        if (child.tag == "Object" && child.Get("name") == name)
            return &child;
    }
    for (Markup& child : parent.children) {
        if (Markup* below = atAnyDepth ? FindChild(child, name, true) : nullptr)
            return below;
    }
    return nullptr;
}

Markup* FindByPath(Markup& parent, std::string_view path) {
    Markup* found = &parent;
    for (const std::string_view step : Text::Split(path, "/"))
        found = found ? FindChild(*found, step, true) : nullptr;
    return found;
}

void DropRemoved(Markup& element) {
    std::erase_if(element.children, [](const Markup& child) { return child.tag.empty(); });
    for (Markup& child : element.children)
        DropRemoved(child);
}

void Merge(Markup& base, Markup change);

/// Lays `changes` over the children of `base`: each changes its namesake, or is added when there is none.
void MergeChildren(Markup& base, std::vector<Markup> changes) {
    // Lets a base child be matched once by tag or plain name, so equal tags pair off in order: two
    // Image changes go to the first and second Image, and a third is added. Targets found by path
    // are not marked.
    std::vector<bool> changed(base.children.size());
    std::vector<Markup> added;
    bool removedAny = false;
    for (Markup& change : changes) {
        const std::string name(change.tag == "Object" ? change.Get("name") : "");
        Markup* target = name.find('/') == std::string::npos ? nullptr : FindByPath(base, name);
        for (std::size_t index = 0; !target && index < changed.size(); ++index) {
            Markup& child = base.children[index];
            const bool isNamesake = change.tag != "Object" || (!name.empty() && child.Get("name") == name);
            if (!changed[index] && child.tag == change.tag && isNamesake) {
                changed[index] = true;
                target = &child;
            }
        }
        if (!target) {
            // A path or `remove` without a target lands here with its attributes intact, which is
            // how TreeBuilder notices it.
            added.push_back(std::move(change));
        } else if (change.Take("remove") == "true") {
            // Just marks the element; erasing it now would shift the children that `changed`
            // tracks by index.
            target->tag.clear();
            removedAny = true;
        } else {
            // The name has served as an address. Left in, "Row/Icon" would overwrite the target's
            // own name "Icon".
            if (!name.empty())
                change.Take("name");
            Merge(*target, std::move(change));
        }
    }
    if (removedAny)
        DropRemoved(base);
    std::move(added.begin(), added.end(), std::back_inserter(base.children));
}

void Merge(Markup& base, Markup change) {
    const bool isObject = base.tag == "Object";
    // The base's size was not given together with the new anchor, so it moves to kInheritedSize
    // and cannot be taken for one that was.
    if (isObject && change.Find("anchor") && !change.Find("size") && base.Find("size"))
        base.Set({std::string(Placement::kInheritedSize), base.Take("size"), base.place});
    for (Markup::Attribute& attribute : change.attributes)
        base.Set(std::move(attribute));
    if (isObject)
        return MergeChildren(base, std::move(change.children));

    // A component's lists and records are replaced whole.
    for (const Markup& field : change.children)
        std::erase_if(base.children, [&](const Markup& old) { return old.tag == field.tag; });
    // The old fields go before the new ones come, so two Items in the change replace three in the
    // base and both stay.
    std::move(change.children.begin(), change.children.end(), std::back_inserter(base.children));
}

/// Works widgets, parameters, repeats, conditions and custom elements into plain objects and components.
class Expander {
public:
    /// A widget or template: its own `p.` attributes are defaults, and all parameters pass on to what it uses.
    Markup ExpandDefinition(Markup definition, Parameters parameters) {
        const Parameters defaults = TakeParameters(definition);
        for (const auto& [name, value] : defaults) {
            if (!parameters.Contains(name))
                parameters[name] = value;
        }
        // A default may refer to other parameters: with `p.title="$(name)"` and name given as
        // "Ok", title becomes "Ok". The copy is needed because the text being changed lives in the
        // map being read.
        for (const auto& [name, value] : defaults) {
            if (parameters[name] == value)
                Substitute(parameters[name], Parameters(parameters));
        }
        // Comes before the children are expanded, since their `use`, `if`, `repeat` and `p.`
        // attributes may hold parameters. A parameter called "i" therefore fills "$(i)" before a
        // counter can.
        Substitute(definition, parameters);
        return ExpandElement(std::move(definition), parameters);
    }

private:
    Markup ExpandElement(Markup element, const Parameters& parameters) {
        // The user's children are finished before the widget is merged in, so their changes can
        // also reach objects that the widget gets from other widgets.
        ExpandChildren(element);
        const std::string use = element.tag == "Object" ? element.Take("use") : "";
        if (use.empty())
            return element;
        const Markup* widget = TemplateLibrary::FindUsable(use);
        if (!widget)
            element.place.Fail(fmt::format("use: there is no widget or template \"{}\"", use));
        // Counts nesting, not uses in total, so forty levels pass and the next one fails. The code
        // below relies on Fail not returning.
        if (++_depth > kDeepestUse)
            element.place.Fail(fmt::format("use: \"{}\" uses itself", use));
        Markup result = ExpandDefinition(*widget, parameters);
        --_depth;
        result.place = element.place;
        Merge(result, std::move(element));
        return result;
    }

    void ExpandChildren(Markup& element) {
        Markup joined{.tag = "Object"};
        std::vector<Markup> own;
        for (Markup& child : element.children) {
            for (Markup& copy : Templates::Repeated(std::move(child))) {
                // Tested per copy, after the counters are filled in, so a repeat can leave out
                // single entries.
                if (!TakeCondition(copy))
                    continue;
                // Just the children of the returned element are used, and they are not expanded
                // again, so `expand` has to return plain objects and components.
                if (const auto custom = CustomElements().find(copy.tag); custom != CustomElements().end()) {
                    Markup part = custom->second(copy);
                    std::move(part.children.begin(), part.children.end(), std::back_inserter(joined.children));
                } else {
                    const Parameters parameters = copy.tag == "Object" ? TakeParameters(copy) : Parameters();
                    CheckDeclared(copy, parameters);
                    own.push_back(ExpandElement(std::move(copy), parameters));
                }
            }
        }
        // The object's own children change what the custom elements brought, wherever those stand
        // among them. This empties `own`, which makes the next statement choose `joined`.
        if (!joined.children.empty())
            MergeChildren(joined, std::exchange(own, {}));
        element.children = own.empty() ? std::move(joined.children) : std::move(own);
    }

    static void CheckDeclared(const Markup& user, const Parameters& parameters) {
        for (const auto& [name, value] : parameters) {
            const std::string attribute = std::string(kParameterPrefix) + name;
            const Markup* widget = TemplateLibrary::FindUsable(user.Get("use"));
            // Parameters pass down the chain of `use`, so one declaration anywhere along it is
            // enough. A chain that loops ends at the bound, passes here and then fails on the
            // depth limit in ExpandElement.
            for (int depth = 0; widget && !widget->Find(attribute) && depth < kDeepestUse; ++depth)
                widget = TemplateLibrary::FindUsable(widget->Get("use"));
            if (!widget)
                user.place.Fail(fmt::format("{}: no widget \"{}\" has this parameter", attribute, user.Get("use")));
        }
    }

    int _depth = 0;
};

} // namespace

// The first function registered for a tag stays; emplace ignores a second.
RegisterElement::RegisterElement(std::string tag, Markup (*expand)(const Markup& element)) {
    CustomElements().emplace(std::move(tag), expand);
}

namespace Templates {

Markup Expand(const Markup& source) {
    LoadLibrary();
    return Expander().ExpandDefinition(source, {});
}

std::vector<Markup> Repeated(Markup element) {
    std::vector<Markup> copies;
    if (!element.Find("repeat")) {
        copies.push_back(std::move(element));
        return copies;
    }
    const std::string repeat = element.Take("repeat");
    std::vector<std::string_view> entries = Text::Split(repeat, ",");
    // A lone number is a count, not a list of one: "3" gives three copies with i from 0 to 2, n
    // from 1 to 3 and an empty `each`. "red,blue" gives two, with `each` red and then blue.
    if (const std::optional<double> count = Text::ParseNumber(repeat))
        entries.assign(Saturate<std::uint16_t>(*count), "");
    for (const std::string_view entry : entries) {
        const Parameters counters{{"i", std::to_string(copies.size())},
                                  {"n", std::to_string(copies.size() + 1)},
                                  {"each", std::string(entry)}};
        SubstituteCounters(copies.emplace_back(element), counters);
    }
    return copies;
}

std::vector<std::unique_ptr<GameObject>> Build(const Markup& expanded, bool asTemplate) {
    return TreeBuilder::Build(expanded, asTemplate);
}

Ref<GameObject> Spawn(std::string_view xml, Ref<Transform> parent) {
    auto trees = Build(Expand(Markup::Parse("text", xml)), false);
    const Ref<GameObject> object = &Lifecycle::Adopt(std::move(trees.at(0)), parent.Get());
    Lifecycle::RefreshActive(*object);
    return object;
}

// A style's own `style` attribute is copied along with the rest, so the loop goes on to that style
// next. What is already set wins: size 20 from "big" stands against size 10 from the "base" that
// "big" names. Children are copied if the element has none.
void ApplyStyle(Markup& element) {
    for (int depth = 0; element.Find("style"); ++depth) {
        // Copied first, because Take removes the attribute that Find points to.
        const SourcePlace place = element.Find("style")->place;
        const std::string name = element.Take("style");
        if (name.empty())
            return;
        const auto style = TemplateLibrary::Styles().find(name);
        if (style == TemplateLibrary::Styles().end() || depth > kDeepestUse)
            place.Fail(fmt::format("style: there is no usable style \"{}\"", name));
        for (const Markup::Attribute& attribute : style->second.attributes) {
            if (!element.Find(attribute.name))
                element.attributes.push_back(attribute);
        }
        if (element.children.empty())
            element.children = style->second.children;
    }
}

void LoadLibrary() {
    TemplateLibrary::Widgets();
}

} // namespace Templates
} // namespace fh
