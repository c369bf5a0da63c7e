/*
 * Opens the two legal pages, looking up each address in the settings at the click.
 */
#include "map/menu/form_policy.h"

#include "platform/content/settings.h"
#include "platform/system/links.h"

namespace gb {

void FormPolicy::ClickUrlTerms() {
    Links::open(Settings::text("links.terms"));
}

void FormPolicy::ClickUrlPolicy() {
    Links::open(Settings::text("links.privacy"));
}

}  // namespace gb
