#pragma once
// The house style of every screen: colours, type sizes, pictures and timings, in design pixels and seconds.

#include "platform/render/color.h"

namespace gb::kit::style {

// Type: white with a dark outline on colour, brown on paper.
inline constexpr Color kInk = Color::bytes(0x16, 0x30, 0x5c);
inline constexpr Color kBrown = Color::bytes(0x7a, 0x42, 0x16);
inline constexpr Color kWhite = Color::white();
inline constexpr Color kTitleOutline = Color::bytes(0x8e, 0x12, 0x26);
inline constexpr Color kGreenOutline = Color::bytes(0x2d, 0x7d, 0x1c);
inline constexpr Color kBlueOutline = Color::bytes(0x16, 0x52, 0xa8);
inline constexpr Color kRedOutline = Color::bytes(0x8e, 0x12, 0x26);
inline constexpr Color kDim = Color::black(180.0f / 255);

inline constexpr int kTitleSize = 54;
inline constexpr int kButtonSize = 48;
inline constexpr int kBodySize = 36;
inline constexpr int kSmallSize = 28;
inline constexpr float kOutline = 4;
inline constexpr float kThinOutline = 3;

// Touch targets are 80 px or more.
inline constexpr float kMinTouch = 80;

// Motion.
inline constexpr float kPressScale = 0.92f;
inline constexpr float kPressSeconds = 0.08f;
inline constexpr float kReleaseSeconds = 0.25f;

// Pictures of the kit atlas.
inline constexpr const char* kPopup = "kit/popup";
inline constexpr const char* kPanel = "kit/panel";
inline constexpr const char* kRibbon = "kit/ribbon";
inline constexpr const char* kClose = "kit/close";
inline constexpr const char* kCounter = "kit/counter";
inline constexpr const char* kPlus = "kit/plus";
inline constexpr const char* kBadge = "kit/badge";
inline constexpr const char* kBar = "kit/bar";
inline constexpr const char* kBarFill = "kit/bar_fill";
inline constexpr const char* kStar = "kit/star";
inline constexpr const char* kStarEmpty = "kit/star_empty";
inline constexpr const char* kCoin = "kit/coin";
inline constexpr const char* kHeart = "kit/heart";

// Sounds.
inline constexpr const char* kClick = "sounds/click_ok";
inline constexpr const char* kCancel = "sounds/click_cancel";
inline constexpr const char* kOpenSound = "sounds/form_open";
inline constexpr const char* kCloseSound = "sounds/form_close";
inline constexpr const char* kToast = "sounds/ui_select";

}  // namespace gb::kit::style
