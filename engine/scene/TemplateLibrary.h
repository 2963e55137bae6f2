#pragma once

#include "engine/assets/Markup.h"

#include <map>

namespace fh {

/// The markup of every widget, style and template, read once.
class TemplateLibrary {
public:
    using Shelf = std::map<std::string, Markup, std::less<>>;

    /// Also defines the palette.
    static const Shelf& Widgets();
    static const Shelf& Styles();
    static const Shelf& Templates();

    /// The widget or template that a `use` names, or null.
    static const Markup* FindUsable(std::string_view name);
};

} // namespace fh
