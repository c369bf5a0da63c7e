/*
 * Lets the player switch sound, music and notifications, choose a language and go back to the
 * menu. The VariableSystem flags hold the state of the switches: a change flips its flag, saves it
 * as text in Prefs and redraws the pictures from the flags. The language goes through the
 * LocalizationManager, after which the texts this form fills itself are written again.
 */
#include "ui/settings/form_setting.h"

#include <string>

#include "daily/form_mission.h"
#include "data/key_data.h"
#include "data/variable_system.h"
#include "map/map_controller.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/hx_ads.h"
#include "ui/audio/sound_base.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
// The pair holds the off picture first and the on picture second, the order in which add_switches
// fills it.
void show(Ref<Image>& image, const std::array<SpriteRef, 2>& pictures, bool on) {
    if (image) image->set_picture(pictures[on ? 1 : 0]);
}

LocalizationManager& localization() {
    if (Ref<LocalizationManager> manager = LocalizationManager::instance) return *manager;
    return LocalizationManager::GetOrCreate();
}

// "Version: 1.4", its word in the player's language.
std::string version_text() {
    const LocalizationManager& texts = localization();
    std::string label = texts.GetIsReady() ? texts.GetLocalizedValue(Key::VersionLabel) : texts.missingTextString;
    // Catches both a manager that is not ready and a lookup that yields the missing text, so the
    // placeholder is not shown.
    if (label == texts.missingTextString) label = "Version:";
    return label + " " + Device::facts().app_version;
}
}  // namespace

void FormSetting::Open() {
    languageCurrent = localization().GetCurrentLanguage();
    show_switches();
    FormBase::Open();
    if (HX_Ads::Current) HX_Ads::Current->ShowMRec();
    // Set without notifying, since a notified change would run _OnChangeLanguageClick and choose
    // the language again on opening.
    if (myDropdown) myDropdown->set_value(localization().GetIDLanguage(languageCurrent), {.notify = false});
    if (txtVersion) txtVersion->set_text(version_text());
}

void FormSetting::Close() {
    if (HX_Ads::Current) HX_Ads::Current->HideMRECs(kMRecHideDelay);
    FormBase::Close();
}

void FormSetting::show_switches() {
    show(imgSound, sttSprSound, VariableSystem::isSound);
    show(imgMusic, sttSprMusic, VariableSystem::isMusic);
    show(imgNotification, sttSpriNotification, VariableSystem::isEnableNotify);
}

void FormSetting::ChangeSound() {
    VariableSystem::isSound = !VariableSystem::isSound;
    Prefs::set_text(KeyData::keySound, VariableSystem::isSound ? "True" : "False");
    show_switches();
}

void FormSetting::ChangeMusic() {
    VariableSystem::isMusic = !VariableSystem::isMusic;
    // The music follows the flag at once; without a hub the choice is still saved and drawn.
    if (Ref<SoundBase> hub = SoundBase::Instance) {
        if (VariableSystem::isMusic)
            hub->Replaymusic();
        else
            hub->stopmusic();
    }
    Prefs::set_text(KeyData::keyMusic, VariableSystem::isMusic ? "True" : "False");
    show_switches();
}

void FormSetting::ChangeNotification() {
    VariableSystem::isEnableNotify = !VariableSystem::isEnableNotify;
    // Saved in lower case, while the sound and music keys hold "True" or "False".
    Prefs::set_text(KeyData::keyNotification, VariableSystem::isEnableNotify ? "true" : "false");
    show_switches();
}

void FormSetting::_OnChangeLanguageClick() {
    if (!myDropdown) return;
    LocalizationManager& manager = localization();
    // The list position becomes a language and then its name. The version text is written only
    // afterwards, because it looks up its word in the language now chosen.
    manager.ChooseLanguage(std::string(language_name(manager.GetLanguage(myDropdown->value()))));
    if (txtVersion) txtVersion->set_text(version_text());
    if (Ref<MapController> map = MapController::instance) {
        if (Ref<FormMission> missions = map->formMission) {
            missions->LoadDataAchievement();
            missions->LoadDataDailyMission();
        }
    }
}

void FormSetting::backHome() {
    if (Ref<MapController> map = MapController::instance) {
        // The loading object goes up first, as the load started below is waited for over several
        // frames.
        if (map->objLoading) map->objLoading->set_active(true);
    }
    if (HX_Ads::Current) HX_Ads::Current->DestroyMREC();
    start_routine(IELoadHome());
}

Routine FormSetting::IELoadHome() {
    auto load = Scenes::load_async(kMenuScene);
    while (!load->done) co_await next_frame();
}

}  // namespace gb
