/*
 * Treats the children of its own object as the free copies.
 */
#include "ui/legacy_state/legacy/pool.h"

#include "platform/core/object.h"
#include "platform/core/templates.h"

namespace gb {

void pool::start() {
    for (int i = 0; i < pooledAmount; ++i) Templates::instantiate(PooledTemplate, &object()).set_active(false);
}

Object& pool::getObject() {
    // Not detached here: until the caller moves it, the next call returns the same copy.
    if (object().child_count() > 0) return object().child(0);
    return Templates::instantiate(PooledTemplate);
}

void pool::removeObject(Object& pooled) {
    pooled.set_active(false);
    pooled.set_parent(&object());
}

}  // namespace gb
