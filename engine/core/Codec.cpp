/*
 * Calls a described method by name, turning the authored text into its first parameter through
 * that parameter's codec, and instantiates the commonest codecs.
 */
#include "engine/core/Codec.h"

#include "engine/core/Json.h"

namespace fh {

void MethodCall::Invoke() const {
    if (!target)
        return;
    const MethodInfo* info = TypeInfo::Of(*target).FindMethod(method);
    if (!info)
        throw DataError(fmt::format("there is no method {}", method));
    // Any `argument` text is ignored for a method without parameters.
    if (info->parameters.empty())
        return info->Invoke(*target);

    const Codec& codec = *info->parameters.front();
    const std::shared_ptr<void> value = codec.Make();
    Serializer::ReadAuthoredText(argument, codec, value.get());
    info->Invoke(*target, std::array{value.get()});
}

// Each line matches an `extern template` in the header; a declaration left without its
// instantiation here fails to link.
template const Codec& CodecOf<bool>();
template const Codec& CodecOf<int>();
template const Codec& CodecOf<float>();
template const Codec& CodecOf<std::string>();
template const Codec& CodecOf<Vec2>();
template const Codec& CodecOf<Vec3>();
template const Codec& CodecOf<Color>();
template const Codec& CodecOf<BigDouble>();
template const Codec& CodecOf<Cell<int>>();
template const Codec& CodecOf<Cell<bool>>();
template const Codec& CodecOf<std::vector<int>>();
template const Codec& CodecOf<std::vector<float>>();
template const Codec& CodecOf<std::vector<std::string>>();

} // namespace fh
