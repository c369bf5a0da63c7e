#pragma once
// The four buildings' information popups: a row a level with its star cost and, side by side, what a free and a
// VIP player store and earn at that level.

namespace gb {

class Object;
class YourIslandManager;

void add_information_views(Object& canvas, YourIslandManager& manager);

}  // namespace gb
