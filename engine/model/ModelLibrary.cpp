/*
 * Turns a markup element into a finished model by laying it over the definitions it starts from.
 * Definitions are read once, by name, and kept until a reset. Resolve follows the `use` links from
 * the element to its furthest base and gathers the parameters along that line. It then walks back
 * from the base: a layer is copied, its parameters are filled in, and Merger lays it over the
 * bones built so far, so later layers override earlier ones.
 */
#include "engine/model/ModelLibrary.h"

#include "engine/assets/Content.h"
#include "engine/core/Reset.h"
#include "engine/model/MarkupValues.h"
#include "engine/model/MeshBuilder.h"
#include "engine/scene/Templates.h"

namespace fh {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;
using DefinitionMap = std::map<std::string, Markup, std::less<>>;

/// Deeper than this, models or parameters can only be referring to each other.
constexpr std::size_t kMaxDepth = 16;

std::optional<DefinitionMap> definitions;
const OnReset kReset([] { definitions.reset(); });

DefinitionMap ReadDefinitions() {
    Templates::LoadLibrary();
    DefinitionMap found;
    for (const std::string& file : Content::List("models", ".xml")) {
        for (Markup& element : Markup::ReadFile(file).children) {
            // Place and name are copied first, because the emplace below may have moved the
            // element away even when it finds the name taken.
            const SourcePlace place = element.place;
            const std::string name(element.Get("name"));
            if (element.tag != "Model" && element.tag != "Rig" && element.tag != "Part" && element.tag != "Material")
                place.Fail(fmt::format("<{}> is not a model, a rig, a part or a material", element.tag));
            if (name.empty() || !found.emplace(name, std::move(element)).second)
                place.Fail(fmt::format("the name \"{}\" is empty or taken", name));
        }
    }
    return found;
}

// Replaces `$(name)` by the parameter's value, after filling in the parameters within that value.
// With size = 2, the text `$(size) 1` has start 0 and end 6, so name is `size` and the result is
// `2 1`. Parameters that name each other would recurse without end; the depth limit turns them
// into a failure.
std::string Substitute(std::string text, const Parameters& parameters, const SourcePlace& place,
                       std::size_t depth = 0) {
    for (std::size_t start = text.find("$("); start != text.npos; start = text.find("$(", start)) {
        const std::size_t end = text.find(')', start);
        const std::string name = text.substr(start + 2, end - start - 2);
        const auto parameter = parameters.find(name);
        if (end == text.npos || parameter == parameters.end() || depth > kMaxDepth)
            place.Fail(fmt::format("the parameter \"{}\" has no value", name));
        text.replace(start, end - start + 1, Substitute(parameter->second, parameters, place, depth + 1));
    }
    return text;
}

/// Fills in the parameters and drops the children whose conditions fail.
void Fill(Markup& element, const Parameters& parameters) {
    for (Markup::Attribute& attribute : element.attributes)
        attribute.value = Substitute(std::move(attribute.value), parameters, attribute.place);
    for (Markup& child : element.children)
        Fill(child, parameters);
    // Conditions are read after the children are filled, so a parameter can decide them. A child
    // about to be dropped therefore still needs values for its parameters.
    std::erase_if(element.children, [](const Markup& child) {
        return !MarkupValues(child).Flag("if", true) || MarkupValues(child).Flag("unless");
    });
    // MergeBones allows neither of these attributes on a bone, so they are taken off once they
    // have done their work.
    for (Markup& child : element.children) {
        child.Take("if");
        child.Take("unless");
    }
}

// An attribute that the source lacks leaves the target's value in place, which is how a layer
// keeps what it doesn't mention.
void CopyAttributes(const Markup& from, Markup& to, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const Markup::Attribute* attribute = from.Find(name))
            to.Set(*attribute);
    }
}

void Reflect(Markup& element, std::string_view name, Vec3 signs) {
    const Vec3 value = MarkupValues(element).Vector(name, Vec3(0)) * signs;
    // An absent vector stays absent: writing the default zero would override what the rig gave.
    if (element.Find(name))
        element.Set({std::string(name), fmt::format("{} {} {}", value.x, value.y, value.z), element.place});
}

/// Adds `element` to the list, or changes the entry of the same tag and name.
void AddOrChange(std::vector<Markup>& list, const Markup& element) {
    const auto same = std::ranges::find_if(list, [&](const Markup& other) {
        return other.tag == element.tag && other.Get("name") == element.Get("name");
    });
    if (same == list.end())
        return list.push_back(element);
    for (const Markup::Attribute& attribute : element.attributes)
        same->Set(attribute);
    same->children.insert(same->children.end(), element.children.begin(), element.children.end());
}

/// Lays the elements of a model, one after another, over what its rig has built.
class Merger {
public:
    explicit Merger(Model& model) : _model(model) {}

    void MergeModel(const Markup& element) {
        CopyAttributes(element, _model.root.element, {"shadow", "cheat"});
        // Scale multiplies through the layers where other attributes replace: `1 1.5 1` over a
        // base of `2 2 2` gives `2 3 2`.
        if (element.Find("scale")) {
            const Vec3 scale = MarkupValues(element).Vector("scale", Vec3(1)) *
                               MarkupValues(_model.root.element).Vector("scale", Vec3(1));
            _model.root.element.Set({"scale", fmt::format("{} {} {}", scale.x, scale.y, scale.z), element.place});
        }
        // Paint starts afresh for each layer, so a model's colour reaches its own shapes and not
        // those its base brought.
        MergeContent(element, _model.root.name, Markup{.tag = "Group", .place = element.place}, Side::Both);
    }

private:
    enum class Side { Both, Right, Left };

    /// Bones move as others are added, so they are looked up by name each time.
    ModelBone& Bone(std::string_view name) { return *_model.root.Find(name); }

    void MergeContent(const Markup& element, const std::string& boneName, Markup paint, Side side) {
        CopyAttributes(element, paint, {"color", "glow", "rough", "mottle"});
        Markup group = paint;
        // This mirrors the shapes within the bone, while MergeBone mirrors where the bone itself
        // sits.
        if (side == Side::Left)
            group.Set({"scale", "-1 1 1", element.place});
        for (const Markup& child : element.children) {
            if (child.tag == "Bone")
                MergeBones(child, boneName, paint, side);
            else if (child.tag == "Portrait")
                AddOrChange(_model.portraits, child);
            else if (IsShape(child.tag))
                group.children.push_back(child);
            else
                AddOrChange(Bone(boneName).element.children, child);
        }
        if (!group.children.empty())
            Bone(boneName).shapes.push_back(std::move(group));
    }

    void MergeBones(const Markup& element, const std::string& parent, const Markup& paint, Side side) {
        MarkupValues(element).Allow("name at rot scale active mesh clear color glow rough mottle");
        const std::string name(element.Get("name"));
        if (name.empty())
            element.place.Fail("a bone needs a name");
        // A trailing star stands for a pair: `Arm*` makes ArmR and ArmL. Inside one of a pair the
        // side is settled, so `Hand*` within ArmL makes HandL alone.
        if (!name.ends_with('*'))
            return MergeBone(element, name, parent, paint, side);
        const std::string stem = name.substr(0, name.size() - 1);
        if (side != Side::Left)
            MergeBone(element, stem + "R", parent, paint, Side::Right);
        if (side != Side::Right)
            MergeBone(element, stem + "L", parent, paint, Side::Left);
    }

    // A name found anywhere in the tree is changed where it stands and `parent` is ignored, so a
    // model can alter a rig's bone without repeating the bones above it. The element is a copy
    // because mirroring rewrites it.
    void MergeBone(Markup element, const std::string& name, const std::string& parent, const Markup& paint, Side side) {
        if (!_model.root.Find(name))
            Bone(parent).children.push_back({.name = name, .element = {.tag = "Bone", .place = element.place}});
        // Mirroring across x negates the x of a position but the y and z of a rotation: `at` 0.2 1
        // 0 becomes -0.2 1 0.
        if (side == Side::Left) {
            Reflect(element, "at", {-1, 1, 1});
            Reflect(element, "rot", {1, -1, -1});
        }
        CopyAttributes(element, Bone(name).element, {"at", "rot", "scale", "active", "mesh"});
        // Clearing comes before MergeContent, so it drops the shapes of earlier layers and keeps
        // this element's own.
        if (MarkupValues(element).Flag("clear"))
            Bone(name).shapes.clear();
        MergeContent(element, name, paint, side);
    }

    Model& _model;
};

/// The element, then what it uses, and so on.
std::vector<const Markup*> Ancestry(const Markup& element) {
    std::vector<const Markup*> line{&element};
    while (line.back()->Find("use")) {
        const auto base = ModelLibrary::Definitions().find(line.back()->Get("use"));
        if (base == ModelLibrary::Definitions().end())
            MarkupValues(*line.back()).Fail("use", "names no model, rig or part");
        // A loop of `use` links would go on for ever, so the walk fails once the line holds 17
        // elements and the last still has a `use`.
        if (line.size() > kMaxDepth)
            MarkupValues(element).Fail("use", "leads back to itself");
        line.push_back(&base->second);
    }
    return line;
}

// The line starts at the element and emplace keeps the first value it meets, so the nearest one
// wins: p.size = 2 on a model beats p.size = 1 on its rig, even within the rig's own markup.
Parameters GatherParameters(const std::vector<const Markup*>& line) {
    Parameters parameters;
    for (const Markup* element : line) {
        for (const Markup::Attribute& attribute : element->attributes) {
            if (attribute.name.starts_with("p."))
                parameters.emplace(attribute.name.substr(2), attribute.value);
        }
    }
    return parameters;
}

} // namespace

ModelBone* ModelBone::Find(std::string_view boneName) {
    return const_cast<ModelBone*>(std::as_const(*this).Find(boneName));
}

// Searches depth first, itself included, and returns null without a match. Adding a bone can move
// its siblings, so the pointer shouldn't be kept across that.
const ModelBone* ModelBone::Find(std::string_view boneName) const {
    if (name == boneName)
        return this;
    for (const ModelBone& child : children) {
        if (const ModelBone* found = child.Find(boneName))
            return found;
    }
    return nullptr;
}

const DefinitionMap& ModelLibrary::Definitions() {
    if (!definitions)
        definitions = ReadDefinitions();
    return *definitions;
}

Model ModelLibrary::Resolve(const Markup& element) {
    const std::vector<const Markup*> line = Ancestry(element);
    const Parameters parameters = GatherParameters(line);
    Model model{.root = {.name = "Model", .element = {.tag = "Model", .place = element.place}}};
    for (auto source = line.rbegin(); source != line.rend(); ++source) {
        // Filling works on a copy, since the library's element must keep its `$(...)` for the next
        // model that uses it.
        Markup filled = **source;
        MarkupValues(filled).Allow("name use scale shadow cheat color glow rough mottle");
        Fill(filled, parameters);
        Merger(model).MergeModel(filled);
    }
    return model;
}

} // namespace fh
