#pragma once
// The pre-level popup of the map and of a level.

#include "ui/forms/form_base.h"

namespace gb {

class FormPopupPlay : public FormBase {
public:
    // Fills the popup for the level and opens it.
    // TODO: level-screens fills this in.
    virtual void LoadDataLevel(int level) { (void)level; }
};

}  // namespace gb
