#pragma once

#include "engine/Engine.h"

namespace fh {

class Image;
class Label;
class Sprite;

/// One player's place in the raid: a row of the leaderboard, or the player's own line.
class LeaderboadUIItem : public Component {
public:
    static void Describe(Type<LeaderboadUIItem>& type);

    /// The name may be anybody's text, and is never read as markup.
    void BindData(std::string name, int rank, int score) const;
    /// A medal for the first three; 0 and below are unranked.
    void ShowRank(int rank) const;

private:
    Ref<Image> _rankImg;
    std::vector<Ref<Sprite>> _rankIconList;
    Ref<Label> _userRank;
    Ref<Label> _userName;
    Ref<Label> _userScore;
};

} // namespace fh
