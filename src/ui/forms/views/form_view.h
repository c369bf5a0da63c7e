#pragma once
// Joins a kit popup to its form: the form sits on the popup's root, the dim cover is its dim, the frame carries
// the UIController driven by the kit's motion, and the close button closes it. The popup rests hidden until Open.
//
//     auto parts = kit::popup(canvas, {.name = "FormPause", .title = "Pause"});
//     auto& form = add_form<FormPause>(parts);

#include "platform/core/object.h"
#include "ui/kit/popup.h"

namespace gb {

class FormBase;

void wire_form(FormBase& form, const kit::PopupParts& parts);

template <class T>
T& add_form(const kit::PopupParts& parts) {
    T& form = parts.root.add<T>();
    wire_form(form, parts);
    return form;
}

}  // namespace gb
