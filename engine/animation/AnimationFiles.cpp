/*
 * Finds clip and controller elements in the `.anim` files and turns each into an asset location
 * whose loader builds the object on demand. `List` reads the elements of one tag into a map that
 * its loaders share, and a loader resolves the "extends" chain only when it runs. The remaining
 * functions check and parse attributes for both kinds of asset.
 */
#include "engine/animation/AnimationFiles.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <map>

namespace fh::AnimationFiles {

namespace {

using Elements = std::map<std::string, Markup, std::less<>>;

Elements ReadElements(std::string_view tag) {
    Elements elements;
    for (const char* folder : {"models", "widgets"}) {
        for (const std::string& file : Content::List(folder, ".anim")) {
            const Markup root = Markup::ReadFile(file);
            for (const Markup& element : root.children) {
                if (element.tag != "Clip" && element.tag != "Controller")
                    element.place.Fail(fmt::format("expected <Clip> or <Controller>, not <{}>", element.tag));
                // Names must be unique per tag across both folders, but a clip and a controller
                // may share one. The map stores a copy, since `root` ends with this pass.
                if (element.tag == tag && !elements.emplace(element.Get("name"), element).second)
                    element.place.Fail(fmt::format("there is already a {} named \"{}\"", tag, element.Get("name")));
            }
        }
    }
    return elements;
}

Lineage LineageOf(const Markup& element, const Elements& elements) {
    Lineage lineage{&element};
    while (const Markup::Attribute* base = lineage.front()->Find("extends")) {
        const auto found = elements.find(base->value);
        // A chain without a cycle is at most as long as the map. An element that extends itself in
        // a map of one reaches length 2 on the first pass and fails on the second.
        if (found == elements.end() || lineage.size() > elements.size())
            base->place.Fail(fmt::format("\"{}\" is unknown or extends itself", base->value));
        lineage.insert(lineage.begin(), &found->second);
    }
    return lineage;
}

} // namespace

std::vector<AssetLocation> List(const std::type_info& type, std::string_view tag,
                                std::unique_ptr<Object> (*make)(const Lineage&)) {
    const auto elements = std::make_shared<const Elements>(ReadElements(tag));
    std::vector<AssetLocation> locations;
    for (const auto& [name, element] : *elements) {
        // Holding `elements` keeps the map alive for as long as the loader exists; `source` and
        // the pointers in a lineage point into it.
        const auto load = [make, elements, source = &element] { return make(LineageOf(*source, *elements)); };
        locations.push_back({&type, name, *element.place.file, load});
    }
    return locations;
}

void AllowOnly(const Markup& element, std::string_view names) {
    const auto allowed = Text::Split(names);
    for (const Markup::Attribute& attribute : element.attributes) {
        if (std::find(allowed.begin(), allowed.end(), attribute.name) == allowed.end())
            attribute.place.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
    }
}

// Accepts "true" and "false" as 1 and 0, so switches and flags can be written either way.
float ParseNumber(std::string_view text, const SourcePlace& place) {
    if (text == "true" || text == "false")
        return text == "true" ? 1 : 0;
    const auto number = Text::ParseNumber(text);
    if (!number)
        place.Fail(fmt::format("\"{}\" is not a number", text));
    return static_cast<float>(*number);
}

float Number(const Markup& element, std::string_view attribute, float fallback) {
    const Markup::Attribute* found = element.Find(attribute);
    return found ? ParseNumber(found->value, found->place) : fallback;
}

} // namespace fh::AnimationFiles
