// Offers the model library to the rest of the engine: as meshes, materials and sprites, and as the element <Model>.

#include "engine/core/Reset.h"
#include "engine/model/MarkupValues.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Portrait.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Sprite.h"

namespace fh {
namespace {

// Models resolved from their bare definitions, by name. A map keeps references to its entries
// valid while others are added, which `Resolved` relies on; clearing it ends them all.
std::map<std::string, Model, std::less<>> resolved;
const OnReset kReset([] { resolved.clear(); });

// Resolves on first use. A name without a definition throws from `at`.
const Model& Resolved(const std::string& name) {
    const auto known = resolved.find(name);
    if (known != resolved.end())
        return known->second;
    return resolved.emplace(name, ModelLibrary::Resolve(ModelLibrary::Definitions().at(name))).first->second;
}

/// Lets `add` list the assets of each definition with that tag.
template <class Add>
std::vector<AssetLocation> ListFrom(std::string_view tag, const std::type_info& type, Add add) {
    // `add` receives a function that files one asset under the address it is given. That function
    // refers to locals of this loop, so it must be called at once and not kept; the loaders passed
    // to it are kept and must own what they capture.
    std::vector<AssetLocation> locations;
    for (const auto& [name, definition] : ModelLibrary::Definitions()) {
        const std::string& file = *definition.place.file;
        if (definition.tag == tag) {
            add(name, [&](std::string address, std::function<std::unique_ptr<Object>()> load) {
                locations.push_back({&type, std::move(address), file, std::move(load)});
            });
        }
    }
    return locations;
}

// Offers each bone that has shapes as "Goblin/Head", the same address that `BoneObject` writes
// into its renderer.
void ListBones(const std::string& model, const ModelBone& bone, const auto& offer) {
    if (!bone.shapes.empty())
        offer(model + "/" + bone.name,
              [model, name = bone.name] { return BuildBoneMesh(*Resolved(model).root.Find(name)); });
    for (const ModelBone& child : bone.children)
        ListBones(model, child, offer);
}

std::vector<AssetLocation> ListMeshes() {
    return ListFrom("Model", typeid(Mesh), [](const std::string& name, const auto& offer) {
        offer(name, [name] { return BuildModelMesh(Resolved(name).root); });
        // The names of the bones are known only after resolving, so listing the meshes resolves
        // every model, while building them waits for the load.
        ListBones(name, Resolved(name).root, offer);
    });
}

// Attributes that are not given leave the defaults of `Material` as they are.
std::unique_ptr<Object> LoadMaterial(const std::string& name) {
    const MarkupValues values(ModelLibrary::Definitions().at(name));
    values.Allow("name tint dye emission");
    auto material = std::make_unique<Material>();
    material->tint = values.Shade("tint").value_or(material->tint);
    material->dye = values.Shade("dye").value_or(material->dye);
    material->emission = values.Shade("emission").value_or(material->emission);
    return material;
}

std::vector<AssetLocation> ListMaterials() {
    return ListFrom("Material", typeid(Material), [](const std::string& name, const auto& offer) {
        offer(name, [name] { return LoadMaterial(name); });
    });
}

std::unique_ptr<Object> LoadPortrait(const std::string& name, std::size_t index) {
    const Model& model = Resolved(name);
    const Portrait portrait(model.root, model.portraits.at(index));
    // The function keeps the name and its own copy of the portrait, and looks the model up at each
    // drawing, since a reference to it would not outlive a reset.
    return std::make_unique<Sprite>(portrait.Size(), [name, portrait](int width, int height) {
        return portrait.Draw(Resolved(name).root, width, height);
    });
}

std::vector<AssetLocation> ListPortraits() {
    return ListFrom("Model", typeid(Sprite), [](const std::string& name, const auto& offer) {
        const std::vector<Markup>& portraits = Resolved(name).portraits;
        for (std::size_t index = 0; index < portraits.size(); ++index) {
            const std::string given(portraits[index].Get("name"));
            // A portrait without a name, in the model Goblin, is offered as "Goblin_icon".
            offer(given.empty() ? name + "_icon" : given, [name, index] { return LoadPortrait(name, index); });
        }
    });
}

// An empty value leaves the attribute out altogether.
Markup Element(std::string tag, const SourcePlace& place, std::string attribute = "", std::string value = "") {
    Markup element{.tag = std::move(tag), .place = place};
    if (!value.empty())
        element.Set({std::move(attribute), std::move(value), place});
    return element;
}

// Turns a bone and those below it into nested <Object> elements. The renderer comes first among
// the children, then the bone's own elements, then the child bones.
Markup BoneObject(const std::string& model, const ModelBone& bone, bool isRoot) {
    const SourcePlace& place = bone.element.place;
    Markup object = Element("Object", place, "name", bone.name);
    // Stands for bones without `at`; the loop below comes later, so that a given place can take
    // over.
    object.Set({"position", "0 0 0", place});
    for (const auto& [from, to] :
         {std::pair{"at", "position"}, {"rot", "rotation"}, {"scale", "scale"}, {"active", "active"}}) {
        if (const Markup::Attribute* attribute = bone.element.Find(from))
            object.Set({to, attribute->value, attribute->place});
    }
    // The same precedence as in `Flattener::Own`: a named mesh comes before shapes. A root with
    // neither still gets a renderer, without a mesh.
    if (bone.element.Find("mesh"))
        object.children.push_back(Element("MeshRenderer", place, "_mesh", std::string(bone.element.Get("mesh"))));
    else if (!bone.shapes.empty())
        object.children.push_back(Element("MeshRenderer", place, "_mesh", model + "/" + bone.name));
    else if (isRoot)
        object.children.push_back(Element("MeshRenderer", place));
    if (const Markup::Attribute* cheat = bone.element.Find("cheat"))
        object.children.front().Set({"_cheat", cheat->value, cheat->place});
    // The root's elements are left to `ExpandModel`, which puts them on the host; adding them here
    // too would double them.
    if (!isRoot)
        object.children.insert(object.children.end(), bone.element.children.begin(), bone.element.children.end());
    for (const ModelBone& child : bone.children)
        object.children.push_back(BoneObject(model, child, false));
    return object;
}

// Looks into nested bones as well, but not into other elements.
void RefuseShapes(const Markup& element) {
    for (const Markup& child : element.children) {
        if (IsShape(child.tag))
            child.place.Fail("shapes belong in a model of models/");
        if (child.tag == "Bone")
            RefuseShapes(child);
    }
}

// Replaces <Model> with a host object that carries the root's elements and, as its last child, the
// body with the bones.
Markup ExpandModel(const Markup& element) {
    const std::string name(element.Get("use"));
    const auto definition = ModelLibrary::Definitions().find(name);
    // Definitions hold materials too, so finding the name is not enough.
    if (definition == ModelLibrary::Definitions().end() || definition->second.tag != "Model")
        MarkupValues(element).Fail("use", "names no model");
    // The renderers refer to meshes by model name, and those are built from the bare definition.
    // Parameters given here could not reach them, and neither could shapes, hence both refusals.
    for (const Markup::Attribute& attribute : element.attributes) {
        if (attribute.name.starts_with("p."))
            MarkupValues(element).Fail(attribute.name, "needs a model of its own in models/");
    }
    RefuseShapes(element);

    // Resolved from this element and not taken from `resolved`, which knows only the bare
    // definitions.
    const Model model = ModelLibrary::Resolve(element);
    Markup body = BoneObject(name, model.root, true);
    // Without `shadow`, or with 0, there is no blob.
    if (MarkupValues(model.root.element).Number("shadow", 0) > 0)
        body.children.push_back(
            Element("BlobShadow", element.place, "_radius", std::string(model.root.element.Get("shadow"))));

    Markup host = Element("Object", element.place);
    host.children = model.root.element.children;
    host.children.push_back(std::move(body));
    return host;
}

// These objects register the listings and the element when they are constructed, at program start.
const RegisterAssets kMeshes(typeid(Mesh), ListMeshes);
const RegisterAssets kMaterials(typeid(Material), ListMaterials);
const RegisterAssets kPortraits(typeid(Sprite), ListPortraits);
const RegisterElement kModel("Model", ExpandModel);

} // namespace
} // namespace fh
