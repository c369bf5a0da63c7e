#pragma once
// The rescued partner's thanks after the first win of a partner level.

#include "ui/forms/form_base.h"

namespace gb {

// TODO: the level-screens branch fills this in.
class FormShowPartner : public FormBase {
public:
    int id = 0;  // 0 red, 1 green, 2 blue, 3 yellow
};

}  // namespace gb
