/*
 * Requests a picture by id and applies the answer only if it still matches.
 */
#include "social/avatar.h"

#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "social/felbo.h"
#include "social/util.h"

namespace gb {

void Avatar::GetAvtTop(std::string_view id) {
    if (!Felbo::IsLoggedIn()) return;
    m_id = std::string(id);
    if (!imgAvt) imgAvt = Ref<Image>(get<Image>());
    // The handler keeps its own copy of the id, since the string_view may not outlive the request.
    Util::RequestPicture(id, [self = Ref<Avatar>(*this), asked = m_id](SpriteRef sprite) {
        if (!self || self->m_id != asked || !self->imgAvt) return;
        self->imgAvt->sprite = std::move(sprite);
        self->imgAvt->object().set_active(true);
    });
}

}  // namespace gb
