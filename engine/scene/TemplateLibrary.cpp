/*
 * Reads widgets, styles and templates from the content folders and serves their markup by name.
 * Each set is read on first request and kept until a reset. It is filled in a local and stored
 * only when complete, so a file that throws leaves no half-filled shelf behind. The asset
 * registration lists the same template shelf, and its loaders build objects from the markup stored
 * there.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/core/Reset.h"
#include "engine/scene/Templates.h"

namespace fh {
namespace {

using Shelf = TemplateLibrary::Shelf;

struct WidgetShelves {
    Shelf widgets;
    Shelf styles;
};

// Empty means not read yet, which differs from read and found to hold nothing.
std::optional<WidgetShelves> widgetShelves;
std::optional<Shelf> templateShelf;

const OnReset kReset([] {
    widgetShelves.reset();
    templateShelf.reset();
});

// Names are unique within a shelf, and a second use is an error, not an override. The failure is
// reported at the newcomer and names the file of the first.
void Shelve(Shelf& shelf, std::string name, Markup element) {
    if (const auto taken = shelf.find(name); taken != shelf.end())
        element.place.Fail(fmt::format("the name \"{}\" is taken by {}", name, *taken->second.place.file));
    if (name.empty())
        element.place.Fail(fmt::format("this {} needs a name", element.tag));
    shelf.emplace(std::move(name), std::move(element));
}

void DefineColor(const Markup& element) {
    const std::optional<Color> color = Color::Parse(element.Get("value"));
    if (!color)
        element.place.Fail(fmt::format("value: \"{}\" is no colour", element.Get("value")));
    Color::Define(element.Get("name"), *color);
}

const WidgetShelves& LoadWidgets() {
    if (widgetShelves)
        return *widgetShelves;
    WidgetShelves shelves;
    for (const std::string& file : Content::List("widgets", ".xml")) {
        Markup root = Markup::ReadFile(file);
        for (Markup& element : root.children) {
            if (element.tag == "Color") {
                DefineColor(element);
            } else if (element.tag == "Style") {
                std::string name = element.Take("name");
                Shelve(shelves.styles, std::move(name), std::move(element));
            } else {
                // Copied into a string of its own first, because the element holding the text is
                // moved away in the next call.
                std::string name(element.Get("name"));
                Shelve(shelves.widgets, std::move(name), std::move(element));
            }
        }
    }
    return widgetShelves.emplace(std::move(shelves));
}

void ShelveTemplates(Shelf& shelf, const std::string& file) {
    Markup root = Markup::ReadFile(file);
    if (root.tag != "Templates") {
        // A file with any other root is a single template, addressed by its file name:
        // "screens/Shop.xml" becomes "Shop". The address stays so even if the root has another
        // `name`; the attribute is filled in only when missing.
        std::string address = std::filesystem::path(file).stem();
        if (!root.Find("name"))
            root.Set({"name", address, root.place});
        return Shelve(shelf, std::move(address), std::move(root));
    }
    for (const Markup& element : root.children) {
        // One element can yield several copies, and each needs a different name to be shelved.
        for (Markup& copy : Templates::Repeated(element)) {
            std::string address(copy.Get("name"));
            Shelve(shelf, std::move(address), std::move(copy));
        }
    }
}

const RegisterAssets kTemplates(typeid(GameObject), [] {
    std::vector<AssetLocation> locations;
    for (const auto& [address, markup] : TemplateLibrary::Templates()) {
        // Points into the shelf, so the loader can be used only while that shelf stands. The
        // markup is expanded and built afresh on every load.
        const auto load = [source = &markup]() -> std::unique_ptr<Object> {
            return std::move(Templates::Build(Templates::Expand(*source), true).front());
        };
        locations.push_back({nullptr, address, *markup.place.file, load});
    }
    return locations;
});

} // namespace

const Shelf& TemplateLibrary::Widgets() {
    return LoadWidgets().widgets;
}

const Shelf& TemplateLibrary::Styles() {
    return LoadWidgets().styles;
}

const Shelf& TemplateLibrary::Templates() {
    if (templateShelf)
        return *templateShelf;
    Shelf shelf;
    // Both folders share one shelf, so a screen and a template cannot have the same address.
    for (const char* folder : {"screens", "templates"}) {
        for (const std::string& file : Content::List(folder, ".xml"))
            ShelveTemplates(shelf, file);
    }
    return templateShelf.emplace(std::move(shelf));
}

// A widget hides a template of the same name. The pointer leads into a shelf and lasts until the
// reset; null means that neither has the name.
const Markup* TemplateLibrary::FindUsable(std::string_view name) {
    if (const auto widget = Widgets().find(name); widget != Widgets().end())
        return &widget->second;
    const auto found = Templates().find(name);
    return found == Templates().end() ? nullptr : &found->second;
}

} // namespace fh
