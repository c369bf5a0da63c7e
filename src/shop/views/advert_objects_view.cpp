/*
 * Builds one kept object that carries the advert components, with the attribution object as its
 * inactive child; finding the kept object by name is what stops a second build.
 */
#include "shop/views/advert_objects_view.h"

#include "platform/core/object.h"
#include "shop/app_open_ad_manager.h"
#include "shop/att.h"
#include "shop/hx_ads.h"

namespace gb {

namespace {
constexpr const char* kName = "HX_Ads";
}

void add_advert_objects() {
    if (Object::find(kName)) return;
    Object& kept = Object::create(kName);
    kept.keep();
    kept.add<HX_Ads>();
    kept.add<AppOpenAdManager>();
    Object& attribution = Object::create("AppsFlyerObject", &kept);
    attribution.set_active(false);
    kept.add<ATT>().AFobj = Ref<Object>(attribution);
}

}  // namespace gb
