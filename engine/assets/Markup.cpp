/*
 * Parses XML into a tree of `Markup` elements that remember their file and line, and reads such
 * elements into objects and records. `Parser` builds the tree; `ReadInto` then converts an element
 * to JSON with `ValueOf` and hands it to the serializer. When the serializer rejects a value,
 * `ReadWith` follows the error's path back through the elements with `PlaceOf`, so the message
 * names the line in the XML.
 */
#include "engine/assets/Markup.h"

#include "engine/assets/AssetResolver.h"
#include "engine/assets/Content.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace fh {
namespace {

/// Parses one XML text in place, so that a name's address tells its line.
class Parser {
public:
    // The line ends are collected before parsing, because the parser then rewrites the buffer in
    // place.
    Parser(std::string_view file, std::string_view text) : _file(std::make_shared<std::string>(file)), _buffer(text) {
        for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
            _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Markup Run() {
        pugi::xml_document document;
        // Stating UTF-8 avoids a conversion into another buffer, so names keep pointing into
        // `_buffer`. The parse changes that buffer, so a parser is good for one run.
        const pugi::xml_parse_result result =
            document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result)
            PlaceOf(result.offset).Fail(result.description());
        return Convert(document.document_element());
    }

private:
    SourcePlace PlaceOf(std::ptrdiff_t offset) const {
        const auto end = std::lower_bound(_lineEnds.begin(), _lineEnds.end(), offset);
        return {_file, 1 + static_cast<int>(end - _lineEnds.begin())};
    }

    Markup Convert(const pugi::xml_node& node) const {
        Markup element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            const SourcePlace place = PlaceOf(attribute.name() - _buffer.data());
            // The XML parser accepts repeated attributes, so they are refused here.
            if (element.Find(attribute.name()))
                place.Fail(fmt::format("{} is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const pugi::xml_node& child : node.children()) {
            // The default parse options drop comments and blank text between elements, so what
            // remains besides elements is real text or CDATA.
            if (child.type() != pugi::node_element)
                PlaceOf(child.offset_debug()).Fail("text belongs in an attribute");
            element.children.push_back(Convert(child));
        }
        return element;
    }

    std::shared_ptr<const std::string> _file;
    std::string _buffer;
    std::vector<std::ptrdiff_t> _lineEnds;
};

Json ValueOf(const Markup::Attribute& attribute) {
    // Every plain value becomes a JSON string, even a number. A backslash followed by n in the
    // attribute stands for a line break, since the parser turns real ones into spaces.
    return Text::ReplaceAll(attribute.value, "\\n", "\n");
}

Json ValueOf(const Markup& element) {
    const bool isItem = element.tag == "Item";
    const bool hasKey = isItem && element.Find("key");
    // An Item with just a value, and perhaps a key, is a plain value: both `<Item value="3"/>` and
    // `<Item key="a" value="3"/>` give "3". Any further attribute makes it a record.
    if (isItem && element.children.empty() && element.attributes.size() == 1u + hasKey && element.Find("value"))
        return ValueOf(*element.Find("value"));

    const auto isListEntry = [](const Markup& child) { return child.tag == "Item" && !child.Find("key"); };
    // The test for children is needed because `all_of` is true for an empty range, which would
    // turn a childless element into a list.
    if (!element.children.empty() && std::all_of(element.children.begin(), element.children.end(), isListEntry)) {
        Json list = Json::array();
        for (const Markup& child : element.children)
            list.push_back(ValueOf(child));
        return list;
    }

    Json record = Json::object();
    for (const Markup::Attribute& attribute : element.attributes) {
        // The key of a keyed Item names its slot in the parent's record, so it is left out of its
        // own. On other elements "key" is an ordinary field.
        if (!hasKey || attribute.name != "key")
            record[attribute.name] = ValueOf(attribute);
    }
    for (const Markup& child : element.children)
        record[child.tag == "Item" ? std::string(child.Get("key")) : child.tag] = ValueOf(child);
    return record;
}

/// The place of the value that `steps` lead to, or of the nearest element above it.
const SourcePlace& PlaceOf(const Markup& element, std::span<const std::string_view> steps) {
    if (steps.empty())
        return element.place;
    if (const Markup::Attribute* attribute = element.Find(steps.front()))
        return attribute->place;
    for (std::size_t index = 0; index < element.children.size(); ++index) {
        const Markup& child = element.children[index];
        // A step may be a tag, an Item's key or a list index, mirroring `ValueOf`. For
        // "_waves/2/_id" this goes to the _waves child, then its third child, whose _id attribute
        // gives the place.
        if (child.tag == steps.front() || child.Get("key") == steps.front() || std::to_string(index) == steps.front())
            return PlaceOf(child, steps.subspan(1));
    }
    return element.place;
}

template <class Read>
void ReadWith(const Markup& element, Read read) {
    // An element without content leaves the target untouched.
    if (element.attributes.empty() && element.children.empty())
        return;
    try {
        read(ValueOf(element));
    } catch (const DataErrors& errors) {
        std::vector<ContentError> all;
        for (const DataError& error : errors.all)
            all.push_back(
                PlaceOf(element, Text::Split(error.path, "/")).Error(fmt::format("{}: {}", element.tag, error.what())));
        throw ContentError(std::move(all));
    } catch (const DataError& error) {
        PlaceOf(element, Text::Split(error.path, "/")).Fail(fmt::format("{}: {}", element.tag, error.what()));
    }
}

} // namespace

void SourcePlace::Fail(std::string_view problem) const {
    throw Error(problem);
}

ContentError SourcePlace::Error(std::string_view problem) const {
    // A place without a file, as in a default-constructed one, is reported under "content".
    return {file ? *file : "content", line, problem};
}

Markup Markup::ReadFile(std::string_view file) {
    return Parse(file, Content::ReadText(file));
}

Markup Markup::Parse(std::string_view file, std::string_view text) {
    return Parser(file, text).Run();
}

const Markup::Attribute* Markup::Find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute)
            return &candidate;
    }
    return nullptr;
}

std::string_view Markup::Get(std::string_view attribute) const {
    const Attribute* found = Find(attribute);
    // A missing attribute and an empty one both give an empty view; use `Find` to tell them apart.
    return found ? std::string_view(found->value) : std::string_view();
}

void Markup::Set(Attribute attribute) {
    if (const Attribute* found = Find(attribute.name))
        *const_cast<Attribute*>(found) = std::move(attribute);
    else
        attributes.push_back(std::move(attribute));
}

std::string Markup::Take(std::string_view attribute) {
    // Copied first, because `Get` returns a view into the attribute that is erased next.
    std::string value(Get(attribute));
    std::erase_if(attributes, [&](const Attribute& candidate) { return candidate.name == attribute; });
    return value;
}

void Markup::ReadInto(Object& object, ReferenceResolver& resolver) const {
    ReadWith(*this, [&](const Json& json) { Serializer::ReadAuthored(json, object, &resolver); });
}

void Markup::ReadInto(const Codec& codec, void* record) const {
    // This overload brings its own resolver, so it also loads the template library first, as
    // `ReadJsonWith` does for JSON content.
    Templates::LoadLibrary();
    AssetResolver resolver;
    ReadWith(*this, [&](const Json& json) { Serializer::ReadAuthored(json, codec, record, &resolver); });
}

} // namespace fh
