#pragma once

#include "apps/farvanhold-drive/FrameWatch.h"

namespace fh {

/// A label whose text is cut, overflows its box, or runs into another: anywhere on the screen, dimmed or not.
std::vector<std::string> FindCutLabels(const WatchedFrame& frame);
/// Two popups drawn in one frame, the platform's own dialogs among them.
std::vector<std::string> FindTwoPopups(const WatchedFrame& frame);
/// Two pointing hands on show at once.
std::vector<std::string> FindTwoHands(const WatchedFrame& frame);
/// A toast over a control that a press would reach, over another toast, or over a lesson's dim.
std::vector<std::string> FindToastsInTheWay(const WatchedFrame& frame);

} // namespace fh
