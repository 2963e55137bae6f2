#include "apps/farvanhold-drive/FieldChecks.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/presentation/FieldCrowding.h"
#include "game/battle/session/BattleSimulator.h"

#include <fmt/format.h>

#include <array>

namespace fh {

namespace {

/// A control no wider than this share of the screen, standing in this share of its width at either side, is one of the
/// columns of buttons beside the fight.
constexpr float kSideColumn = 0.22f;
/// Controls whose middle lies above this share of the screen's height, from the bottom, belong to the top bar; below
/// the other, to the controls under the fight.
constexpr float kTopControls = 2.0f / 3;
constexpr float kBottomControls = 0.5f;
/// Controls further apart than this share of the screen's height stand in two groups.
constexpr float kStackGap = 0.06f;
/// The picture is looked at in square blocks of this many pixels, or a share of its height, whichever is larger.
constexpr int kLeastBlock = 4;
constexpr int kBlocksDown = 120;
/// A block whose colours span this much in any channel shows something; a smooth wash or shading spans less.
constexpr int kDetailStep = 24;

/// What stands over the fight only for a moment, or belongs to a screen of its own.
bool IsPassing(const GameObject& object) {
    const std::string path = object.GetPath();
    return path.starts_with("Toasts/") || path.starts_with("Tutorial/") || path.starts_with("Screens/");
}

/// What stands around the fight when nothing covers it: its own display, the home's, the skills, and the passing
/// notes and hands.
bool IsOfTheField(const GameObject& object) {
    const std::string path = object.GetPath();
    // The home's own panels open over the field, as screens do.
    if (path.starts_with("HomeHub/HomePopups/"))
        return false;
    return std::ranges::any_of(std::array{"Battle/", "HomeHub/", "SkillBar/", "Toasts/", "Tutorial/"},
                               [&](std::string_view root) { return path.starts_with(root); });
}

bool IsAtTheSide(const Rect& rect, const Rect& picture) {
    const float column = picture.Size().x * kSideColumn;
    return rect.max.x <= picture.min.x + column || rect.min.x >= picture.max.x - column;
}

float Area(const Rect& box) {
    return box.IsEmpty() ? 0 : box.Size().x * box.Size().y;
}

/// A screen, a panel or a dialog stands over the field, which is then not the fight's to fill.
bool IsCovered() {
    const std::vector<ScreenElement> elements = ScreenReader().Elements();
    return std::ranges::any_of(elements, [](const ScreenElement& one) { return !IsOfTheField(*one.object); });
}

Rect CurrentField() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? FieldChecks::FreeField(ScreenReader().Elements(), camera->GetPixelRect()) : Rect{};
}

struct Tally {
    double sum = 0;
    long looks = 0;
};

/// By screen size, then by mode.
std::map<std::string, std::map<std::string, Tally>>& Tallies() {
    static std::map<std::string, std::map<std::string, Tally>> tallies;
    return tallies;
}

/// The mode whose fight is being watched, and since when, in real seconds.
struct Watched {
    GameMode mode = GameMode::NORMAL_MODE;
    double since = -1;
};

Watched& Current() {
    static Watched watched;
    return watched;
}

} // namespace

Rect FieldChecks::FreeField(const std::vector<ScreenElement>& elements, const Rect& picture) {
    Rect field = picture;
    const float height = picture.Size().y;
    std::vector<Rect> below;
    for (const ScreenElement& element : elements) {
        if (!element.object || IsPassing(*element.object) || IsAtTheSide(element.rect, picture))
            continue;
        const float middle = element.rect.Center().y - picture.min.y;
        if (middle >= height * kTopControls)
            field.max.y = std::min(field.max.y, element.rect.min.y);
        else if (middle <= height * kBottomControls)
            below.push_back(element.rect);
    }
    // The controls below are those stacked up from the bottom edge; one that stands apart, higher up, stands in the
    // field and hides a part of it.
    std::ranges::sort(below, {}, [](const Rect& rect) { return rect.min.y; });
    for (const Rect& rect : below) {
        if (rect.min.y > field.min.y + height * kStackGap)
            break;
        field.min.y = std::max(field.min.y, rect.max.y);
    }
    return field.IsEmpty() ? Rect{} : field;
}

double FieldChecks::FightShare(const std::vector<Rect>& fighters, const Rect& field) {
    if (fighters.empty() || Area(field) <= 0)
        return 0;
    Rect fight = fighters.front();
    for (const Rect& box : fighters) {
        fight.min = glm::min(fight.min, box.min);
        fight.max = glm::max(fight.max, box.max);
    }
    return Area(fight.Intersection(field)) / Area(field);
}

double FieldChecks::DetailShare(const Bitmap& picture, const Rect& field) {
    const int block = std::max(kLeastBlock, picture.height / kBlocksDown);
    // Between the columns of buttons at the sides, which show detail of their own.
    const float column = field.Size().x * kSideColumn;
    const int left = std::max(Saturate(field.min.x + column), 0);
    const int right = std::min(Saturate(field.max.x - column), picture.width);
    // The field counts rows from the bottom, the picture from the top.
    const int top = std::max(picture.height - Saturate(field.max.y), 0);
    const int bottom = std::min(picture.height - Saturate(field.min.y), picture.height);
    long blocks = 0;
    long detailed = 0;
    for (int y = top; y + block <= bottom; y += block) {
        for (int x = left; x + block <= right; x += block) {
            std::array<int, 3> least{255, 255, 255};
            std::array<int, 3> most{0, 0, 0};
            for (int row = y; row < y + block; ++row) {
                for (int pixel = x; pixel < x + block; ++pixel) {
                    const std::uint8_t* colour = picture.At(pixel, row);
                    for (std::size_t channel = 0; channel < 3; ++channel) {
                        least[channel] = std::min<int>(least[channel], colour[channel]);
                        most[channel] = std::max<int>(most[channel], colour[channel]);
                    }
                }
            }
            ++blocks;
            detailed += std::ranges::any_of(std::array{0, 1, 2}, [&](int channel) {
                const auto index = static_cast<std::size_t>(channel);
                return most[index] - least[index] >= kDetailStep;
            });
        }
    }
    return blocks == 0 ? 1 : static_cast<double>(detailed) / static_cast<double>(blocks);
}

std::vector<std::string> FieldChecks::FindFlatField(const WatchedFrame& frame) {
    if (!frame.picture || IsCovered())
        return {};
    const Rect field = CurrentField();
    const double share = DetailShare(*frame.picture, field);
    if (share >= kLeastDetail)
        return {};
    return {fmt::format("only {:.0f}% of the field between rows {:.0f} and {:.0f} from the top shows anything but one "
                        "smooth colour",
                        share * 100, static_cast<float>(Screen::Height()) - field.max.y,
                        static_cast<float>(Screen::Height()) - field.min.y)};
}

std::vector<std::string> FieldChecks::FindSmallFight(const WatchedFrame& frame) {
    const Ref<BattleSimulator> battle = FindObjectOfType<BattleSimulator>();
    Watched& watched = Current();
    const double now = Time::Now(Clock::Real);
    if (!battle || frame.changing || battle->CurrentMode() != watched.mode) {
        watched = {.mode = battle ? battle->CurrentMode() : GameMode::NORMAL_MODE, .since = now};
        return {};
    }
    // Something over the fight, or a side without fighters: nothing to frame.
    if (IsCovered() || Sides::Members(GlobalConfig::ENEMY_TAG).empty() ||
        Sides::Members(GlobalConfig::PLAYER_TAG).empty())
        return {};
    const Rect field = CurrentField();
    const double share = FightShare(FieldCrowding::FighterBoxes(), field);
    Tally& tally = Tallies()[fmt::format("{}x{}", Screen::Width(), Screen::Height())][NameOf(watched.mode)];
    tally.sum += share;
    ++tally.looks;
    const auto& army = Sides::Members(GlobalConfig::PLAYER_TAG);
    const auto fighters =
        std::ranges::count_if(army, [](const CharacterBase* one) { return one->IsAlive() && !one->IsSummon(); });
    if (now - watched.since < kSettleSeconds || fighters < kFullArmy || share >= kLeastFightShare)
        return {};
    return {fmt::format("the fight fills {:.0f}% of the field in {}", share * 100, NameOf(watched.mode))};
}

std::map<std::string, std::map<std::string, double>> FieldChecks::FightShares() {
    std::map<std::string, std::map<std::string, double>> shares;
    for (const auto& [size, modes] : Tallies()) {
        for (const auto& [mode, tally] : modes)
            shares[size][mode] = std::round(tally.sum / static_cast<double>(tally.looks) * 1000) / 1000;
    }
    return shares;
}

} // namespace fh
