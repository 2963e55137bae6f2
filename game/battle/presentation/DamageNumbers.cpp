/*
 * Turns an amount of damage or healing into a signed, coloured text that floats up from a
 * combatant. The two public functions only pick sign, colour and size. Show then formats the
 * amount, scatters the point, lets NumberClearance move it off the interface and hands it to
 * FloatingText.
 */
#include "game/battle/presentation/DamageNumbers.h"

#include "engine/animation/FloatingText.h"
#include "framework/core/BigString.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/presentation/NumberClearance.h"

namespace fh {
namespace {

constexpr const char* kPreset = "lol";
// Colours of the palette.
constexpr const char* kHealing = "healing";
constexpr const char* kHitOnPlayer = "hit-on-player";
constexpr const char* kCriticalHit = "critical-hit";
constexpr const char* kHit = "hit";
constexpr float kSmall = 20;
constexpr float kLarge = 40;

void Show(const char* sign, BigDouble amount, Vec3 position, const char* colorName, float extraSize) {
    // An amount below 1 would be written with all its digits.
    if (amount < 1)
        amount = std::round(amount.ToDouble() * 100) / 100;
    const Color color = Color::Parse(colorName).value_or(Color{});
    // Scattered before the clearance, which has to judge the point where the text will really
    // start.
    position.x += Random::Cosmetic().Range(-0.2f, 0.2f);
    position.y += Random::Cosmetic().Range(0.1f, 0.23f);
    std::string text = sign + BigString::ToUIString(amount, 2, false);
    position = NumberClearance::Clear(kPreset, text, position, extraSize);
    FloatingText::Show(kPreset, std::move(text), position, color, extraSize);
}

} // namespace

void DamageNumbers::ShowHit(BigDouble damage, Vec3 position, CharType target, bool isCrit) {
    // A critical hit on the player keeps the small size and the usual colour.
    const bool critical = isCrit && target == CharType::Char_enemy;
    const float size = critical ? kLarge : kSmall;
    // The sign moves into the text: a hit of -30 shows as "+30" in the healing colour, whoever the
    // target is. Zero still counts as damage.
    if (damage < 0)
        Show("+", -damage, position, kHealing, size);
    else if (target == CharType::Char_player)
        Show("-", damage, position, kHitOnPlayer, size);
    else
        Show("-", damage, position, critical ? kCriticalHit : kHit, size);
}

void DamageNumbers::ShowHealing(float amount, Vec3 position) {
    Show("+", amount, position, kHealing, kLarge);
}

} // namespace fh
