/*
 * Swaps the sprites on a row of star images. The component only supplies its own row, sprites and
 * length to a free function.
 */
#include "game/screens/home/collections/stars/StarUIHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace fh {
namespace {

const RegisterType<StarUIHelper, Component> kStarUIHelper("StarUIHelper");

} // namespace

// `root` needs at least `count` children. With a count of 5 and 3 stars, children 0 to 2 are lit
// and 3 and 4 are not.
void LightStars(const Transform& root, int count, int star, Ref<Sprite> lit, Ref<Sprite> unlit) {
    for (int i = 0; i < count; ++i)
        root.GetChild(i).GetComponent<Image>()->SetSprite(i < star ? lit : unlit);
}

void StarUIHelper::Describe(Type<StarUIHelper>& type) {
    type.Field("_activeStarIcon", &StarUIHelper::_activeStarIcon);
    type.Field("_deactiveStarIcon", &StarUIHelper::_deactiveStarIcon);
    type.Field("_startUIRoot", &StarUIHelper::_startUIRoot);
    type.Field("_maxStar", &StarUIHelper::_maxStar);
}

void StarUIHelper::SetStar(int star) const {
    LightStars(*_startUIRoot, _maxStar, star, _activeStarIcon, _deactiveStarIcon);
}

} // namespace fh
