/*
 * Writes one log line when enabled and another when disabled.
 */
#include "shop/legacy/fix_mrec_show_override.h"

#include "platform/base/log.h"

namespace gb {

void FixMrecShowOverride::on_enable() {
    log::info("DISABLE MREC");
}

void FixMrecShowOverride::on_disable() {
    log::info("RE-SHOW MREC");
}

}  // namespace gb
