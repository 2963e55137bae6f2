/*
 * Hashes the game's state at every whole second and writes the sums to a file, compares them with
 * an earlier file, or does both. RecordTo and CompareWith are called before the frames they are to
 * cover; with neither in effect, AfterFrame returns without hashing. Each line of the file holds a
 * second and its sum in hexadecimal.
 */
#include "apps/farvanhold-drive/StateChecksums.h"

#include "engine/core/Hash.h"
#include "engine/core/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScriptedPlayer.h"
#include "game/persistence/PlayerProfile.h"

#include <fmt/format.h>

#include <sstream>

namespace fh {

std::filesystem::path StateChecksums::BesideScript(const std::filesystem::path& script) {
    std::filesystem::path sums = script;
    return sums.replace_extension(".sums");
}

void StateChecksums::RecordTo(const std::filesystem::path& file) {
    _record.open(file);
    if (!_record)
        throw std::runtime_error("cannot write " + file.string());
}

void StateChecksums::CompareWith(const std::filesystem::path& file) {
    // Taking an error code keeps a missing file from throwing; `_expected` then stays empty and
    // nothing is compared.
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing))
        return;
    std::ifstream sums(file);
    if (!sums)
        throw std::runtime_error("cannot read " + file.string());
    long second = 0;
    std::string sum;
    while (sums >> second >> sum)
        _expected[second] = std::stoull(sum, nullptr, 16);
}

void StateChecksums::AfterFrame(long frame) {
    if (frame % ScriptedPlayer::kFramesPerSecond != 0 || (!_record.is_open() && _expected.empty()))
        return;
    const long second = frame / ScriptedPlayer::kFramesPerSecond;
    const std::uint64_t sum = OfTheGame();
    // `std::endl` flushes each line, so the sums so far are in the file even if the run breaks
    // off.
    if (_record.is_open())
        _record << second << ' ' << fmt::format("{:016x}", sum) << std::endl;
    // A second that the file does not list passes unchecked.
    const auto expected = _expected.find(second);
    if (_parted || expected == _expected.end() || expected->second == sum)
        return;
    // Only the first parting is news; what follows from it is not.
    _parted = true;
    throw ScriptError(fmt::format("the game's state parts from the recording at second {}", second));
}

std::uint64_t StateChecksums::OfTheGame() {
    const Ref<PlayerProfile> profile = FindObjectOfType<PlayerProfile>();
    std::ostringstream state;
    state << GameObject::LiveCount() << '\n';
    // Before the profile is ready its save is only a default.
    if (profile && profile->DependenciesReadied())
        state << ToJson(profile->MasterData());
    return HashText(state.str());
}

} // namespace fh
