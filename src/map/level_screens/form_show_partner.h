#pragma once
// The rescued partner's thanks after the first win of a partner level: a speech panel slides in with the partner
// and a thank-you line, the partner speaks, and 3.5 s after opening it slides out and hands over to the
// level-complete transition, marked to show that partner.

#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "ui/forms/form_base.h"
#include "ui/localization/key.h"

namespace gb {

class RectTransform;
class Text;

class FormShowPartner : public FormBase {
public:
    static constexpr float kSlideIn = 0.5f;
    static constexpr float kVoiceAt = 0.8f;
    static constexpr float kOutAt = 3.5f;
    static constexpr float kShrink = 0.15f;
    static constexpr float kSlideOut = 0.2f;
    static constexpr float kOutX = 976;

    int id = 0;  // 0 red, 1 green, 2 blue, 3 yellow
    Ref<RectTransform> recPopup;
    std::vector<Ref<Object>> lstObject;       // one per partner
    std::vector<const char*> lstTalkPartner;  // one voice per partner
    Ref<Text> txtDes;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    void Open() override;
    void Close() override;

    // The thank-you line of a partner; none for an id outside 0 to 3.
    static const Key* ThanksKey(int id);

private:
    Routine IEShow();
    Ref<Object> Partner() const;
    RoutineHandle m_show;
};

}  // namespace gb
