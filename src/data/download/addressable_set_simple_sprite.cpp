/*
 * Fetches one asset and shows it on a target cached in awake. Either on_enable or start calls
 * Load, which runs LoadTask through IELoad; LoadTask waits for the download, looks the picture up
 * by name and hands over to Apply. The picture stays in assetLoaded between loads.
 */
#include "data/download/addressable_set_simple_sprite.h"

#include "platform/base/log.h"
#include "platform/content/downloads.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/ui/image.h"

namespace gb {

void AddressableSetSimpleSprite::awake() {
    if (isCanvas)
        myImage = object().get<Image>();
    else
        mySpriteRenderer = object().get<SpriteRenderer>();
}

// This and start test opposite values of onEnbale, so the first activation loads once and not
// twice.
void AddressableSetSimpleSprite::on_enable() {
    if (onEnbale) Load();
}

void AddressableSetSimpleSprite::start() {
    if (!onEnbale) Load();
}

void AddressableSetSimpleSprite::Load() {
    start_routine(IELoad());
}

Routine AddressableSetSimpleSprite::IELoad() {
    start_routine(LoadTask());
    co_await next_frame();
}

Routine AddressableSetSimpleSprite::LoadTask() {
    if (assetReference.empty()) co_return;
    const auto item = ContentDownload::load(assetReference.asset);
    co_await wait_for(*item);
    if (item->state() == ContentItem::State::Failed) {
        log::info("Load asset sprite \" {} \" faild! {}", assetReference.yields(), item->error());
        log::error("AddressableSetSimpleSprite ({}): {}", object().path(), item->error());
        co_return;
    }
    // A finished download without the named picture leaves assetLoaded alone, so Apply sets the
    // earlier picture again, or does nothing if there was none.
    if (item->loaded())
        if (SpriteRef picture = Sprites::find(assetReference.yields())) assetLoaded = std::move(picture);
    Apply();
}

void AddressableSetSimpleSprite::Apply() {
    if (!assetLoaded) return;
    if (isCanvas) {
        if (!myImage) return;
        myImage->sprite = assetLoaded;
        if (isSetNativeSize) myImage->set_native_size();
    } else if (mySpriteRenderer) {
        mySpriteRenderer->sprite = assetLoaded;
    }
}

}  // namespace gb
