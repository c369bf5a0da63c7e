#pragma once
// The hero's looks; the saved id is GameManagers::GetHeroSkinID of one of them.

namespace gb {

enum class HeroSkins { None = 0, Normal = 1, Noel = 2 };

}  // namespace gb
