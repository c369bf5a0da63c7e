#pragma once
// The older skin flags, carried forward at every start: "Skin_<n>" into "Skin_0_<n>", then each older
// "Skin_<c>_<n>" into its newer "Skin_<d>:<n>" (0 to 1, 1 to 3, 2 to 2), n from 0 to 10. Flags are only set.

namespace gb {

void ConvertSkinFlags();

}  // namespace gb
