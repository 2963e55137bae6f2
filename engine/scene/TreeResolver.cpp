/*
 * Turns the text of references and calls in content into objects, components and methods, as seen
 * from the object `_origin`. The first step of a path is looked up in ever wider surroundings, and
 * later steps go on from what it found. Expand turns a name with a final "*" into "#0", "#1" and
 * so on, which index `_expanded`, so those names work only with the resolver that made them. Text
 * that leads nowhere throws a DataError.
 */
#include "engine/scene/TreeResolver.h"

#include "engine/core/Text.h"

namespace fh {
namespace {

Transform* Shallowest(std::vector<Transform*> queue, const std::function<bool(const Transform&)>& test) {
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Transform* candidate = queue[next];
        if (test(*candidate))
            return candidate;
        queue.insert(queue.end(), candidate->Children().begin(), candidate->Children().end());
    }
    return nullptr;
}

Component* ComponentOf(const Transform& transform, const TypeInfo& type) {
    for (const auto& component : transform.GetObject().Components()) {
        // A derived class counts, so asking for a base class finds the first component built on
        // it.
        if (component->GetType().IsA(type))
            return component.get();
    }
    return nullptr;
}

} // namespace

void TreeResolver::Resolve(std::string_view name, const ReferenceCodec& codec, void* reference) {
    if (name.starts_with('@') || IsPlainAsset(codec))
        AssetResolver::Resolve(name, codec, reference);
    else
        Assign(Find(name).GetObject(), codec, reference);
}

MethodCall TreeResolver::ResolveCall(std::string_view text) {
    MethodCall call;
    if (text.empty())
        return call;
    // The argument is cut off first, so that a ":" or "." inside it, as in "Image.Fade(0.5)", is
    // not taken for a separator.
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const std::size_t colon = text.find(':');
    const std::string_view path = colon == std::string_view::npos ? "" : text.substr(0, colon);
    // Without a ":" or ".", npos + 1 wraps to 0 and the whole text is kept. "Row:Image.Show" gives
    // path Row, class Image and method Show, while plain "Show" is looked up on a Transform.
    const std::string_view member = text.substr(colon + 1);
    const std::size_t dot = member.find('.');
    call.method = member.substr(dot + 1);

    Component& callee = FindCallee(path, dot == std::string_view::npos ? "Transform" : member.substr(0, dot));
    const MethodInfo* method = callee.GetType().FindMethod(call.method);
    if (!method || method->parameters.size() > 1)
        throw DataError(fmt::format("{} has no callable method {}", callee.GetType().name, call.method));
    // Reads the argument into a temporary value that is thrown away, so that a malformed one fails
    // while content loads and not when the call is made.
    for (const Codec* parameter : method->parameters)
        Serializer::ReadAuthoredText(call.argument, *parameter, parameter->Make().get());
    call.target = &callee;
    return call;
}

std::vector<std::string> TreeResolver::Expand(std::string_view name) {
    if (!name.ends_with('*'))
        return {std::string(name)};
    const std::size_t slash = name.rfind('/');
    // For "Slots/Slot*" the star is dropped and the text after the slash, "Slot", is the prefix.
    // Without a slash, npos + 1 is 0 and the whole name counts.
    const std::string_view prefix = name.substr(0, name.size() - 1).substr(slash + 1);
    const auto matches = [&](const Transform& transform) { return transform.GetName().starts_with(prefix); };
    const Transform* parent =
        slash != std::string_view::npos ? &Find(name.substr(0, slash)) : Nearest([&](auto& above) {
            return std::any_of(above.Children().begin(), above.Children().end(),
                               [&](auto* child) { return matches(*child); });
        });
    if (!parent)
        throw DataError(fmt::format("no object matches \"{}\"", name));

    std::vector<std::string> names;
    for (Transform* child : parent->Children()) {
        if (matches(*child)) {
            // Siblings may share a name, so the match is passed on by number. Numbers run on
            // across calls because `_expanded` is not cleared.
            names.push_back(fmt::format("#{}", _expanded.size()));
            _expanded.push_back(child);
        }
    }
    return names;
}

Transform* TreeResolver::Nearest(const Test& test) const {
    // Searches the origin's own subtree, then its parent's, and so on upward, so a match close by
    // beats one of the same name elsewhere. The other roots come last.
    for (Transform* scope = &_origin; scope; scope = scope->GetParent().Get()) {
        if (Transform* found = Shallowest({scope}, test))
            return found;
    }
    std::vector<Transform*> roots;
    for (const auto& root : _roots)
        roots.push_back(&root->GetTransform());
    return Shallowest(std::move(roots), test);
}

Transform* TreeResolver::FindFirstStep(std::string_view step) const {
    if (step == ".")
        return &_origin;
    if (step == "..")
        return _origin.GetParent().Get();
    if (step.starts_with('#'))
        return _expanded.at(Saturate<std::size_t>(Text::ParseNumber(step.substr(1)).value_or(0)));
    return Nearest([&](const Transform& transform) { return transform.GetName() == step; });
}

Transform& TreeResolver::Find(std::string_view path) const {
    const std::vector<std::string_view> steps = Text::Split(path, "/");
    Transform* found = steps.empty() ? nullptr : FindFirstStep(steps.front());
    // Later steps may skip levels, and ".." goes up one. A step that fails ends the search;
    // another match for an earlier step is not tried.
    for (std::size_t index = 1; found && index < steps.size(); ++index)
        found = (steps[index] == ".." ? found->GetParent() : found->FindDescendant(steps[index])).Get();
    if (!found)
        throw DataError(fmt::format("there is no object \"{}\"", path));
    return *found;
}

Component& TreeResolver::FindCallee(std::string_view path, std::string_view className) const {
    const TypeInfo* type = TypeInfo::Find(className);
    if (!type)
        throw DataError(fmt::format("there is no class {}", className));
    const Transform* holder = path.empty() ? &_origin : &Find(path);
    if (path.empty()) {
        // An enclosing component comes before a neighbour's.
        while (holder && !ComponentOf(*holder, *type))
            holder = holder->GetParent().Get();
        if (!holder)
            holder = Nearest([&](const Transform& transform) { return ComponentOf(transform, *type) != nullptr; });
    }
    // With a path, just the named object is looked at, and neither its parents nor its children
    // can stand in for it.
    Component* callee = holder ? ComponentOf(*holder, *type) : nullptr;
    if (!callee)
        throw DataError(fmt::format("there is no {} to call", className));
    return *callee;
}

} // namespace fh
