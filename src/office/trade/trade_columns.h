// Where the two trade columns lie: the user's on the left, the partner's on the right, rows 60
// apart from y 90; a column scrolls once its rows reach below y 505.
#pragma once

namespace qx::office::trade {

inline constexpr double kMineX = 10;
inline constexpr double kThemX = 495;
inline constexpr double kColumnTop = 90;
inline constexpr double kColumnBottom = 505;
inline constexpr double kColumnWidth = 290;
inline constexpr double kRowPitch = 60;
// The most items one side may give.
inline constexpr int kMostItems = 4;

}  // namespace qx::office::trade
