#pragma once
// A fresh engine with empty preferences, the built language files and, searched first, small language files of
// the test's own ("Localize/Tiny").

#include <string>
#include <string_view>

#include "platform/content/resources.h"
#include "platform/core/object.h"
#include "platform/prefs/prefs.h"
#include "platform/system/device.h"
#include "platform/system/scratch_folder.h"
#include "platform/ui/ui_fixture.h"
#include "ui/localization/localization_manager.h"

namespace gb {

class LocalizationFixture : public UiFixture {
protected:
    LocalizationFixture() {
        Prefs::erase_all();
        Resources::set_content_folder(Resources::default_content_folder());
        Resources::set_override_folder(own.path());
        saved_facts = Device::facts();
    }
    ~LocalizationFixture() override {
        Resources::set_override_folder({});
        Device::set_facts(saved_facts);
        Prefs::erase_all();
    }

    void device_locale(std::string locale) {
        DeviceFacts facts = Device::facts();
        facts.locale = std::move(locale);
        Device::set_facts(facts);
    }
    // A language file of the test's own; entries is the XML inside the root.
    void language_file(std::string_view name, std::string_view entries) {
        own.write("Localize/" + std::string(name) + ".xml", "<Texts>" + std::string(entries) + "</Texts>");
    }
    static LocalizationManager& start_manager() { return LocalizationManager::GetOrCreate(); }

    testing::ScratchFolder own;

private:
    DeviceFacts saved_facts;
};

}  // namespace gb
