#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class CanvasGroup;
class Image;
class Label;
class Sprite;

/// Covers the screen while one battle mode gives way to another, with the name and the picture of the one that comes,
/// so that no arena is seen half built. Each `Lower` is matched by one `Raise`; it rises after the last.
class ModeCurtain : public ZORBehaviour {
public:
    static void Describe(Type<ModeCurtain>& type);

    /// Shows `title` and `picture` (the home picture when none), and returns once nothing shows through.
    Task<> Lower(std::string title, Ref<Sprite> picture);
    /// Returns once the curtain is gone, or at once while another holds it down.
    Task<> Raise();
    /// Someone holds it down.
    bool IsDown() const { return _holders > 0; }

private:
    Task<> FadeTo(float alpha);

    Ref<CanvasGroup> _group;
    Ref<Image> _picture;
    Ref<Label> _title;
    Ref<Sprite> _homePicture;
    int _holders = 0;
};

} // namespace fh
