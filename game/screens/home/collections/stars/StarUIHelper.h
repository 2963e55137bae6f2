#pragma once

#include "engine/Engine.h"

namespace fh {

class Sprite;

/// Gives `lit` to the images on the first `star` children of `root`, and `unlit` to the rest of the first `count`.
void LightStars(const Transform& root, int count, int star, Ref<Sprite> lit, Ref<Sprite> unlit);

/// A row of stars, lit from the left.
class StarUIHelper : public Component {
public:
    static void Describe(Type<StarUIHelper>& type);

    void SetStar(int star) const;

private:
    Ref<Sprite> _activeStarIcon;
    Ref<Sprite> _deactiveStarIcon;
    Ref<Transform> _startUIRoot;
    int _maxStar = 0;
};

} // namespace fh
