/*
 * Holds the developer panel's choices until they are applied. The switch handlers just record
 * flags; _ActiveClick writes them to the game state, closes the panel and then reads the typed
 * fields. Open copies two stored settings back into their switches, and update maps the keyboard
 * to the close and apply buttons.
 */
#include "ui/developer/ui_hack.h"

#include <algorithm>
#include <charconv>

#include "data/data_cache.h"
#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "net/net_transport.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "shop/hx_interface.h"

namespace gb {

namespace {
constexpr std::string_view kBlank = " \t\r\n";

// A field that was never attached reads like an empty one.
UIHack::FieldNumber field_of(const Ref<TextField>& field) {
    return field ? UIHack::ReadField(field->text()) : UIHack::FieldNumber{};
}
}  // namespace

// Blanks around the number and one leading plus are accepted, so " +25 " gives 25. Text such as
// "12a", or a number too large for int, comes back as present but not whole, with value 0.
UIHack::FieldNumber UIHack::ReadField(std::string_view text) {
    if (text.empty()) return {};
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {.present = true, .whole = false};
    text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
    // std::from_chars takes a minus sign but no plus, so the plus is cut off first.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check matters: from_chars stops without an error at the first character it can't
    // use, as after the 12 in "12a".
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return {.present = true, .whole = whole, .value = whole ? value : 0};
}

void UIHack::Open() {
    FormBase::Open();
    if (toggleCheatTime) {
        isCheatTime = VariableSystem::UseCheatTime();
        // Set without notifying, so that showing the stored state does not run the switch's
        // handler.
        toggleCheatTime->set_on(isCheatTime, {.notify = false});
    }
    isOpenPushLog = NetTransport::IsOpenPushLog();
    if (toggleOpenLog) toggleOpenLog->set_on(isOpenPushLog, {.notify = false});
}

void UIHack::update() {
    if (!isOpened) return;
    if (Input::key_down("Escape")) {
        log::info("========> Off Popup Hack");
        _CloseClick();
    } else if (Input::key_down("Return")) {
        _ActiveClick();
    }
}

// Clearing comes before the level steps, so levels opened in the same go are written after the
// erase and survive it.
void UIHack::_ActiveClick() {
    VariableSystem::UseCheatTime(isCheatTime);
    if (isClearData) {
        Prefs::erase_all();
        VariableSystem::Start();
    }
    if (isOpenFullLevel) {
        VariableSystem::levelCurrent = VariableSystem::levelLimited;
        VariableSystem::LevelMax(VariableSystem::levelLimited);
        DataCache::SetAllLevelUnlock();
    }
    VariableSystem::devMode = isBuyShop;
    if (isBuyShop) HX_Interface::IsTypeUser(1);
    if (PopupReporter) PopupReporter->set_active(isOnReporter);
    Close();
    // The checks run left to right and stop at the first unreadable field. With level "5" and
    // stars "x" the level is applied, but the stars, the coins and the two settings below are left
    // alone.
    if (!apply_level() || !apply_star() || !apply_gold()) return;
    NetTransport::IsOpenPushLog(isOpenPushLog);
    if (Ref<GameManagers> managers = GameManagers::Instance()) managers->isSkipVideoAds = isSkipVideoAds;
}

bool UIHack::apply_level() {
    const FieldNumber level = field_of(inputLevelOpen);
    if (!level.whole) return false;
    // Zero and negative levels are skipped yet count as success. With a limit of 100, typing 250
    // gives level 100; when no limit is known the typed number is used as it is.
    if (level.present && level.value > 0) {
        // Only levels that exist: a higher one would run past the level table.
        const int limited =
            VariableSystem::levelLimited > 0 ? std::min(level.value, VariableSystem::levelLimited) : level.value;
        VariableSystem::levelCurrent = limited;
        VariableSystem::LevelMax(limited);
        DataCache::SetAllLevelUnlock();
    }
    return true;
}

bool UIHack::apply_star() {
    const FieldNumber star = field_of(inputStar);
    if (!star.whole) return false;
    if (star.present && star.value > 0) VariableSystem::AddStar(star.value);
    return true;
}

bool UIHack::apply_gold() {
    const FieldNumber gold = field_of(inputGold);
    if (!gold.whole) return false;
    // Unlike the stars, a typed zero is passed on too; only an empty field leaves the coins alone.
    if (gold.present) VariableSystem::Coins(gold.value);
    return true;
}

void UIHack::_CloseClick() {
    Close();
}
void UIHack::_ReporterClick(bool on) {
    isOnReporter = on;
}
void UIHack::_BuyShop(bool on) {
    isBuyShop = on;
}
void UIHack::_OpenFullLevel(bool on) {
    isOpenFullLevel = on;
}
void UIHack::_ClearData(bool on) {
    isClearData = on;
}
void UIHack::_CheatTime(bool on) {
    isCheatTime = on;
}
void UIHack::_OpenPushLog(bool on) {
    isOpenPushLog = on;
}
void UIHack::_SkipVideoAds(bool on) {
    isSkipVideoAds = on;
}

}  // namespace gb
