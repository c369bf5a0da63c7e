#pragma once
// A marker on the object that carried the link settings in older scenes; it does nothing.

#include "platform/core/component.h"

namespace gb {

class DynamicLinkInfor : public Component {};

}  // namespace gb
