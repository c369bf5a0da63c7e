/*
 * Opens a community page whose address is joined from two settings, and fills a score label
 * whenever its object is enabled.
 */
#include "social/legacy/likepage.h"

#include "platform/content/settings.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/links.h"
#include "platform/ui/text.h"

namespace gb {

void likepage::JoinPage(int choose) {
    const std::string page = Settings::text("deep_links.page_id");
    Links::open(Settings::text(choose != 0 ? "links.community_app" : "links.community") + page);
}

void Offlineleadboard::on_enable() {
    // The label is reached by child names, Slot and then Score; if either is absent, label stays
    // empty and no text is written.
    Object* slot = object().find_child("Slot");
    Object* score = slot ? slot->find_child("Score") : nullptr;
    label = score ? Ref<Object>(*score) : Ref<Object>();
    if (!score) return;
    if (auto* text = score->get<Text>())
        text->set_text(std::to_string(Prefs::get_int("Score" + std::to_string(Prefs::get_int("OpenLevel")))));
}

void Offlineleadboard::on_disable() {
    label.reset();
}

}  // namespace gb
