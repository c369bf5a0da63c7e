// Opens every registered form, and the kit's gallery, in every language, and checks what a player would see: no
// text that overflows, no character without a glyph, nothing logged as a warning, and the form reported as open.

#include <gmock/gmock.h>

#include "form_fixture.h"
#include "platform/anim/animator.h"
#include "ui/forms/form_registry.h"
#include "ui/kit/gallery.h"
#include "ui/localization/language_choose.h"
#include "ui/localization/localization_manager.h"

namespace gb {
namespace {

constexpr int kLanguages = static_cast<int>(LanguageChoose::Vietnamese) + 1;
constexpr float kSettleSeconds = 1;

// As the settings form does.
void use_language(LanguageChoose language) {
    LocalizationManager::GetOrCreate().ChooseLanguage(std::string(language_name(language)));
}

std::vector<RegisteredForm> every_form() {
    std::vector<RegisteredForm> forms = registered_forms();
    forms.push_back({"FormGallery", [](Object& canvas) {
                         Animator& motion = *kit::gallery(canvas).panel.get<Animator>();
                         motion.set_bool("Is Show", true);
                         motion.set_trigger("Play");
                     }});
    return forms;
}

struct EveryForm : FormFixture, ::testing::WithParamInterface<RegisteredForm> {
    std::vector<std::string> warned;
    EveryForm() {
        log::set_listener([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warning) warned.emplace_back(line);
        });
    }
};

TEST_P(EveryForm, FitsItsTextsInEveryLanguage) {
    const RegisteredForm& form = GetParam();
    for (int language = 0; language < kLanguages; ++language) {
        SCOPED_TRACE(language);
        use_language(static_cast<LanguageChoose>(language));
        Object& screen = make_canvas();
        form.open(screen);
        seconds_pass(kSettleSeconds);
        if (form.name != "FormGallery") {
            EXPECT_THAT(open_form_classes(), ::testing::Contains(form.name));
        }
        const auto texts = Interface::texts();
        EXPECT_THAT(texts, ::testing::Not(::testing::IsEmpty()));
        for (const TextInfo& text : texts) {
            EXPECT_FALSE(text.overflows) << text.text;
            EXPECT_THAT(text.missing_glyphs, ::testing::IsEmpty()) << text.text;
        }
        Object::destroy(screen);
        frames(1);
    }
    EXPECT_THAT(warned, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryForm, ::testing::ValuesIn(every_form()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gb
