/*
 * Switches the marks of one bar button by showing and hiding its objects, and passes clicks to the
 * parent bar. The composite states (Open, Infinity, Lock) are built from the small setters, and a
 * later call overrides an earlier one, so their order matters.
 */
#include "boosters/booster_bar_bottom.h"

#include <string>

#include "boosters/bottombar.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {

namespace {
void set_shown(const std::vector<Ref<Object>>& list, bool state) {
    for (const Ref<Object>& o : list) set_shown(o, state);
}
}  // namespace

void BoosterBarBottom::Open() {
    object().set_active(true);
    SetObjectOnActive(true);
    SetObjectLockActive(false);
}

void BoosterBarBottom::Close() {
    object().set_active(false);
}

// Open comes first because it activates the button and resets the lock; the count and add marks
// then give way to infinity.
void BoosterBarBottom::Infinity() {
    Open();
    SetInfinity(true);
    SetObjectOnActive(true);
    SetObjectLockActive(false);
    SetObjectNumber(false);
    CloseAdd();
}

// Also makes a closed button visible, because it goes through Open. Open must run first, since it
// would undo the lock marks.
void BoosterBarBottom::Lock() {
    Open();
    SetObjectLockActive(true);
    SetInfinity(false);
    SetObjectNumber(false);
    SetObjectOnActive(false);
    CloseAdd();
    CloseEffectUse();
}

void BoosterBarBottom::OpenEffectUse() {
    SetEffectUseActive(true);
}
void BoosterBarBottom::CloseEffectUse() {
    SetEffectUseActive(false);
}

// The add mark and the count badge exclude each other: this hides the badge, and OpenNumber hides
// the add mark.
void BoosterBarBottom::OpenAdd() {
    CloseNumber();
    SetObjectAdd(true);
}
void BoosterBarBottom::CloseAdd() {
    SetObjectAdd(false);
}

void BoosterBarBottom::OpenNumber(int number) {
    // Showing a count also lifts the lock marks, so a button meant to stay locked must not get
    // here.
    SetObjectLockActive(false);
    CloseAdd();
    SetObjectNumber(true);
    SetTextNumber(number);
}
void BoosterBarBottom::CloseNumber() {
    SetObjectNumber(false);
}

void BoosterBarBottom::_Click() {
    // A button without a parent bar ignores clicks.
    if (myParent) myParent->_BoosterClick(type);
}

void BoosterBarBottom::SetObjectLockActive(bool state) {
    set_shown(lstObjectLock, state);
}
void BoosterBarBottom::SetObjectOnActive(bool state) {
    set_shown(lstObjectOn, state);
}
void BoosterBarBottom::SetInfinity(bool state) {
    set_shown(objInfinity, state);
}
void BoosterBarBottom::SetObjectNumber(bool state) {
    set_shown(objNumber, state);
}
void BoosterBarBottom::SetEffectUseActive(bool state) {
    set_shown(objEffectUse, state);
}
void BoosterBarBottom::SetObjectAdd(bool state) {
    set_shown(objAdd, state);
}
void BoosterBarBottom::SetTextNumber(int number) {
    if (txtNumber) txtNumber->set_text(std::to_string(number));
}

}  // namespace gb
