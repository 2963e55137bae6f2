/*
 * Supplies sprites from two kinds of content: SVG icons, one to a file, and box shapes, several to
 * an XML file. An icon's text and natural size are read at load, but its pixels are drawn later,
 * at whatever size is asked for. A shape carries only a box style and has no drawing function.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/Markup.h"
#include "engine/core/Text.h"
#include "engine/scene/Templates.h"

#include <SDL_image.h>

namespace fh {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct ShapeRecord : BoxStyle {
    static void Describe(Type<ShapeRecord>& type) { DescribeBox(type); }
};

// The natural size is the third and fourth numbers of the viewBox, so "0 0 24 16" gives 24 by 16.
// A missing box, a wrong count or an unreadable number leaves a zero, which is refused below.
Vec2 ReadViewBoxSize(const std::string& file, const std::string& svg) {
    const Markup root = Markup::Parse(file, svg);
    const std::vector<std::string_view> box = Text::Split(root.Get("viewBox"));
    Vec2 size(0);
    if (box.size() == 4)
        size = Vec2(Text::ParseNumber(box[2]).value_or(0), Text::ParseNumber(box[3]).value_or(0));
    if (size.x <= 0 || size.y <= 0)
        root.place.Fail("an icon needs a viewBox with a width and a height");
    return size;
}

Bitmap RasterizeSvg(const std::string& svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(stream, width, height), SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the check that may throw.
    SDL_RWclose(stream);
    if (!surface)
        throw std::runtime_error(fmt::format("cannot draw an icon: {}", IMG_GetError()));

    Bitmap bitmap(width, height);
    // The surface may differ in size from what was asked, so only the overlap is copied. Rows are
    // found by pitch, as they may be padded.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < std::min(width, surface->w); ++x, from += Bitmap::kChannels) {
            std::uint8_t* to = bitmap.At(x, y);
            // Colour is multiplied by opacity: 200 at an opacity of 128 becomes 200 * 128 / 255 =
            // 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<std::uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return bitmap;
}

std::unique_ptr<Object> LoadIcon(const std::string& file) {
    const std::string svg = Content::ReadText(file);
    // The drawing function holds its own copy of the text, as it outlives this call.
    return std::make_unique<Sprite>(
        ReadViewBoxSize(file, svg), [svg](int width, int height) { return RasterizeSvg(svg, width, height); }, true);
}

// Takes a copy of the element, because the style is applied to it in place. The library is loaded
// first so that its styles can be found.
std::unique_ptr<Object> LoadShape(Markup element) {
    Templates::LoadLibrary();
    Templates::ApplyStyle(element);
    ShapeRecord shape;
    element.ReadInto(CodecOf<ShapeRecord>(), &shape);
    return std::make_unique<Sprite>(shape);
}

std::vector<AssetLocation> ListShapes() {
    std::vector<AssetLocation> shapes;
    for (const std::string& file : Content::List("sprites", ".xml")) {
        for (Markup& element : Markup::ReadFile(file).children) {
            std::string name = element.Take("name");
            if (element.tag != "Shape" || name.empty())
                element.place.Fail("expected a <Shape> with a name");
            shapes.push_back({&typeid(Sprite), std::move(name), file, [element] { return LoadShape(element); }});
        }
    }
    return shapes;
}

const RegisterAssets kIcons(typeid(Sprite), "icons", ".svg", LoadIcon);
const RegisterAssets kShapes(typeid(Sprite), ListShapes);

} // namespace

const Bitmap* Sprite::Silhouette() const {
    // Enough to tell a ring or a ray from a disc.
    constexpr int kSide = 32;
    // Shapes have no source, so they give null here as well.
    if (!_drawnOnTheSpot || !_source)
        return nullptr;
    if (!_silhouette)
        _silhouette = _source(kSide, kSide);
    return &*_silhouette;
}

} // namespace fh
