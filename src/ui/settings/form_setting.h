#pragma once
// The settings form of the map: the sound, music and notification switches, the language list, the version and the
// way back to the menu. A switch flips the player's setting and saves it at once ("True"/"False" for sound and
// music, "true"/"false" for notifications); choosing a language switches the game to it.

#include <array>

#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "ui/forms/form_base.h"
#include "ui/localization/language_choose.h"

namespace gb {

class Dropdown;
class Image;
class Text;

class FormSetting : public FormBase {
public:
    static constexpr const char* kMenuScene = "menuNew";
    static constexpr float kMRecHideDelay = 0.25f;

    Ref<Text> txtVersion;
    Ref<Image> imgSound, imgMusic, imgNotification;
    // Index 0 off, 1 on.
    std::array<SpriteRef, 2> sttSprSound, sttSprMusic, sttSpriNotification;
    // The languages in LanguageChoose order.
    Ref<Dropdown> myDropdown;
    LanguageChoose languageCurrent = LanguageChoose::English;

    void Open() override;
    void Close() override;
    virtual void ChangeSound();
    virtual void ChangeMusic();
    virtual void ChangeNotification();
    // The list's chosen entry becomes the game's language.
    virtual void _OnChangeLanguageClick();
    // Covers the map and loads the menu.
    virtual void backHome();

    // Sign-in and sign-out are not offered here.
    void LoginFacebook() {}
    void LogOutFacebook() {}
    void AppleSignInClick() {}
    void AppleSignOutClick() {}

private:
    void show_switches();
    Routine IELoadHome();
};

}  // namespace gb
