#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace fh {

class ContentError;

/// A place in a content file.
struct SourcePlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Throws the `ContentError` of this place.
    [[noreturn]] void Fail(std::string_view problem) const;
    ContentError Error(std::string_view problem) const;
};

/// An element of an XML content file, which remembers where each of its parts was written.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
        SourcePlace place;
    };

    static Markup ReadFile(std::string_view file);
    static Markup Parse(std::string_view file, std::string_view text);

    const Attribute* Find(std::string_view attribute) const;
    /// Empty when the attribute is absent.
    std::string_view Get(std::string_view attribute) const;
    void Set(Attribute attribute);
    /// Removes the attribute and returns its value.
    std::string Take(std::string_view attribute);

    /// Reads the attributes and child elements into the fields of the same names. A child is a record with attributes
    /// and children of its own, or a list of `<Item>` elements; an item is a record, or has one attribute, `value`.
    void ReadInto(Object& object, ReferenceResolver& resolver) const;
    /// The same for a plain record, whose references name assets.
    void ReadInto(const Codec& codec, void* record) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    SourcePlace place;
};

} // namespace fh
