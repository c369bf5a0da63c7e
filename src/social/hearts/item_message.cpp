/*
 * Fills one row of the messages popup and carries out its tap. Init picks the look for a heart or
 * an ask, then requests the picture and the name, whose answers come later and are matched against
 * idFriend. A tap on an ask sends a heart and then deletes the ask; a tap on a heart hands over to
 * FormMessage::Claim. In both cases the row disappears through its form's Remove.
 */
#include "social/hearts/item_message.h"

#include <nlohmann/json.hpp>

#include "data/variable_system.h"
#include "net/torvo.h"
#include "platform/core/object.h"
#include "platform/services/services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "social/felbo.h"
#include "social/form_message.h"
#include "social/util.h"
#include "ui/localization/localization_manager.h"

namespace gb {

void ItemMessage::Init(bool isCheck) {
    if (objArrow) objArrow->set_active(false);
    if (objtxtGift) objtxtGift->set_active(false);
    isRequestAsk = isCheck;
    // Both marks were switched off above, so exactly one kind shows even when the row is set up a
    // second time with the other kind.
    if (Object* mark = (isCheck ? objArrow : objtxtGift).get()) mark->set_active(true);
    if (txtDes && LocalizationManager::instance)
        txtDes->set_text(LocalizationManager::instance->GetLocalizedValue(
            isCheck ? Key::PleaseSendMeAHeart : Key::ReceivedAHeartFromMeDontGiveUp));
    if (Felbo::IsLoggedIn()) SetAvatar(idFriend);
    SetName();
}

void ItemMessage::SetAvatar(const std::string& id) {
    Util::RequestPicture(id, [self = Ref<ItemMessage>(*this), id](SpriteRef sprite) {
        // The row may be destroyed or given another friend before the picture arrives; comparing
        // with the id that was asked for keeps a wrong face off it.
        if (self && self->idFriend == id && self->imgAvt) self->imgAvt->sprite = std::move(sprite);
    });
}

void ItemMessage::SetName() {
    Services::social_network().query(
        "me/friends?fields=id,name", [self = Ref<ItemMessage>(*this), id = idFriend](const GraphResult& answer) {
            // This query returns the whole friends list, and the row picks its own friend from it.
            // If the id is not in the list the label keeps its text; an entry without a text name
            // blanks it.
            if (!answer.error.empty() || !self || self->idFriend != id || !self->txtName) return;
            const auto json = nlohmann::json::parse(answer.text, nullptr, false);
            if (!json.is_object() || !json.contains("data") || !json["data"].is_array()) return;
            for (const auto& f : json["data"]) {
                if (!f.is_object() || !f.contains("id")) continue;
                const auto& fid = f["id"];
                // The id may be a JSON string or a number. A number is compared by its printed
                // form, so 42 matches "42", where reading it as a string would throw.
                if ((fid.is_string() ? fid.get<std::string>() : fid.dump()) != id) continue;
                const auto name = f.find("name");
                self->txtName->set_text(name != f.end() && name->is_string() ? name->get<std::string>() : "");
                return;
            }
        });
}

void ItemMessage::OnClick() {
    if (isRequestAsk) {
        // One answer at a time: a second tap while this row's heart is on its way sends nothing more. The requests
        // run on the kept localization object, so closing the popup does not cut the answer in half.
        LocalizationManager* host = LocalizationManager::instance.get();
        if (m_request.running() || !host) return;
        const std::string id = idFriend;
        m_request = host->start_routine(
            Torvo::SendRequest(id, Felbo::UserId + ",", [self = Ref<ItemMessage>(*this), id](const std::string&) {
                LocalizationManager* kept = LocalizationManager::instance.get();
                if (!kept) return;
                RoutineHandle removal =
                    kept->start_routine(Torvo::DeleteAskRequest(Felbo::UserId, id, [self, id](const std::string&) {
                        if (self && self->idFriend == id && self->form) self->form->Remove(*self);
                    }));
                // The row now follows the second request, so the running check at the top of
                // OnClick goes on blocking taps until the deletion has ended too.
                if (self) self->m_request = removal;
            }));
        return;
    }
    // A heart is taken only when it can count: not during a claim, not in limited time and not
    // with hearts at the maximum. Returning before the request leaves the heart on the server for
    // later.
    if (FormMessage::Claiming() || VariableSystem::isLimitedTime ||
        VariableSystem::GetHeart() >= VariableSystem::maxOfHeart)
        return;
    FormMessage::Claim(Ref<ItemMessage>(*this), idFriend);
}

}  // namespace gb
