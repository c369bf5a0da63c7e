// Recruit-friend gift boxes, box N at position N - 1.

#include "data/design/design_readers.h"

namespace gb {

// Boxes are appended in file order and their position is their number, so a row put in between
// renumbers those after it. A box without gifts is refused.
void ReadRecruitGifts(const TableField& root, DesignTables& tables) {
    tables.lstShareGift.clear();
    for (const TableField& row : root.list("lstShareGift")) {
        ShareLinkGift& box = tables.lstShareGift.emplace_back();
        for (const TableField& item : row.list("lstGift")) {
            ShareGift& gift = box.lstGift.emplace_back();
            ReadTypeAndNumber(item, gift.Type, gift.Number);
        }
        if (box.lstGift.empty()) row.at("lstGift").fail("is empty");
    }
}

}  // namespace gb
