/*
 * Writes one player's values into a leaderboard row and requests the picture. Fill may come before
 * or after start: before it, only the id is stored and start makes the request; after it, Fill
 * requests again only when the id has changed.
 */
#include "social/leaderboard/item_leaderboard.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/util.h"

namespace gb {

namespace {
void write(const Ref<Text>& label, const std::string& text) {
    if (label) label->set_text(text);
}
}  // namespace

void ItemLeaderboard::Fill(int rank, const std::string& name, const std::string& level, const std::string& score,
                           const std::string& stars, std::string id) {
    write(txtRank, std::to_string(rank));
    write(txtName, name);
    write(txtLevel, level);
    write(txtScore, score);
    write(txtStar, stars);
    fbId = std::move(id);
    // A fixed row that now lists someone else asks for that player's picture.
    if (m_started && fbId != m_asked) RequestPicture();
}

void ItemLeaderboard::start() {
    m_started = true;
    RequestPicture();
}

void ItemLeaderboard::RequestPicture() {
    // Recorded even for an empty id, so that Fill compares with what the row last stood for.
    m_asked = fbId;
    if (fbId.empty()) return;
    Util::RequestPicture(fbId, [self = Ref<ItemLeaderboard>(*this), asked = fbId](SpriteRef sprite) {
        // If the row went from player A to player B while A's picture was loading, fbId is B and
        // asked is A, so A's picture is dropped.
        if (!self || self->fbId != asked || !self->imgAvt) return;
        self->imgAvt->sprite = std::move(sprite);
    });
}

}  // namespace gb
