/*
 * Builds object trees in two passes, so that references can be resolved against a complete tree.
 * From markup, Create makes the objects and queues each component with its element in `_unread`,
 * and Build then reads the fields. For a copy, CreateLike fills `_uncopied` and `_clones`, and
 * Clone then copies the fields and redirects references. Loading is announced once the fields are
 * in place.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/assets/Content.h"
#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Placement.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeResolver.h"

namespace fh {
namespace {

/// What expanding should have used up.
void RejectLeftovers(const Markup& element) {
    for (const Markup::Attribute& attribute : element.attributes) {
        // Expanding leaves unknown names as they are, so a misspelt parameter shows up here.
        if (attribute.value.find("$(") != std::string::npos)
            attribute.place.Fail(fmt::format("{}: \"{}\" uses an unknown parameter", attribute.name, attribute.value));
    }
    // Merging takes away `remove` and a path name once the target is found. Either one left here
    // means that the change matched nothing.
    if (element.Find("remove") || (element.tag == "Object" && element.Get("name").find('/') != std::string_view::npos))
        element.place.Fail(fmt::format("there is no {} \"{}\" to change", element.tag, element.Get("name")));
}

void ReadFields(Markup element, Component& component, std::span<const std::unique_ptr<GameObject>> roots) {
    // The style comes first because it may supply `table`. Tables are read before the element's
    // own fields, so those override them, and taking `table` keeps it from being read as a field.
    Templates::ApplyStyle(element);
    const std::string tables = element.Take("table");
    for (const std::string_view table : Text::Split(tables)) {
        if (!Content::Exists(table))
            element.place.Fail(fmt::format("there is no table {}", table));
        Content::ReadTable(table, component);
    }
    TreeResolver resolver(component.GetObject(), roots);
    element.ReadInto(component, resolver);
}

} // namespace

std::vector<std::unique_ptr<GameObject>> TreeBuilder::Build(const Markup& expanded, bool asTemplate) {
    TreeBuilder builder;
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const Markup& root : expanded.tag == "Scene" ? std::span(expanded.children) : std::span(&expanded, 1))
        roots.push_back(builder.Create(root, nullptr, asTemplate));
    // Every component is read, however many are wrong, so that one pass over content finds every mistake.
    std::vector<ContentError> mistakes;
    // The queue points into `expanded`, which must stay unchanged until this loop is done.
    // Mistakes in the structure are not collected: Create runs outside the `try` and stops at the
    // first.
    for (const auto& [component, element] : builder._unread) {
        try {
            ReadFields(*element, *component, roots);
        } catch (const ContentError& error) {
            mistakes.push_back(error);
        }
    }
    if (mistakes.size() == 1)
        throw mistakes.front();
    if (!mistakes.empty())
        throw ContentError(std::move(mistakes));
    // Waits for all roots, since a component may refer to one in another root.
    for (const auto& root : roots)
        Lifecycle::AnnounceLoaded(*root);
    return roots;
}

std::unique_ptr<GameObject> TreeBuilder::Create(const Markup& element, Transform* parent, bool asTemplate) {
    if (element.tag != "Object")
        element.place.Fail(fmt::format("expected an Object, found {}", element.tag));
    RejectLeftovers(element);

    // `parent` serves just this test. The new object is not linked to it until its whole subtree
    // has been made and AddChild runs.
    const bool isRect = Placement::IsRect(element, parent && parent->AsRect());
    std::unique_ptr<GameObject> object(new GameObject(std::string(element.Get("name")), isRect, asTemplate));
    object->_activeSelf = Placement::Apply(element, *object);
    for (const Markup& child : element.children) {
        if (child.tag == "Object")
            AddChild(*object, Create(child, &object->GetTransform(), asTemplate));
        else
            AddComponent(child, *object);
    }
    return object;
}

void TreeBuilder::AddComponent(const Markup& element, GameObject& object) {
    RejectLeftovers(element);
    const TypeInfo* type = TypeInfo::Find(element.tag);
    // Transforms are refused because the object already has one, which Placement fills from the
    // Object element.
    if (!type || !type->create || !type->IsA(TypeOf<Component>()) || type->IsA(TypeOf<Transform>()))
        element.place.Fail(fmt::format("there is no component class {}", element.tag));
    _unread.emplace_back(&object.Attach(*type), &element);
}

std::unique_ptr<GameObject> TreeBuilder::Clone(const GameObject& source) {
    TreeBuilder builder;
    std::unique_ptr<GameObject> clone = builder.CreateLike(source);
    // A reference to something inside the source tree moves to its copy; one that points outside,
    // or is null, stays as it is.
    const std::function<Object*(Object*)> remap = [&](Object* target) {
        const auto found = builder._clones.find(target);
        return found == builder._clones.end() ? target : found->second;
    };
    for (const auto& [copy, component] : builder._uncopied)
        Serializer::DeepCopy(*copy, *component, remap);
    Lifecycle::AnnounceLoaded(*clone);
    return clone;
}

std::unique_ptr<GameObject> TreeBuilder::CreateLike(const GameObject& source) {
    // The last argument makes the copy an ordinary object even when the source is a template.
    std::unique_ptr<GameObject> object(new GameObject(source._name, source._transform->AsRect() != nullptr, false));
    object->_tag = source._tag;
    object->_layer = source._layer;
    object->_activeSelf = source._activeSelf;
    _clones.emplace(&source, object.get());
    for (const auto& component : source._components) {
        // The constructor has already made the transform, so it is paired with the source's
        // instead of attached a second time.
        Component& copy =
            component.get() == source._transform ? *object->_transform : object->Attach(component->GetType());
        _uncopied.emplace_back(&copy, component.get());
        _clones.emplace(component.get(), &copy);
    }
    for (const Transform* child : source._transform->Children())
        AddChild(*object, CreateLike(child->GetObject()));
    return object;
}

void TreeBuilder::AddChild(GameObject& parent, std::unique_ptr<GameObject> child) {
    Lifecycle::Adopt(std::move(child), &parent.GetTransform());
}

} // namespace fh
