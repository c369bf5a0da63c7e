#pragma once
// The test store's purchase dialog, over every scene until answered. Its buttons are "TestStore/buy" and
// "TestStore/cancel".

#include <functional>

#include "platform/services/store.h"

namespace gb::sandbox {

struct StoreDialogAnswers {
    std::function<void()> buy;
    std::function<void()> cancel;
};

void show_store_dialog(const Product& product, StoreDialogAnswers answers);
void hide_store_dialog();

}  // namespace gb::sandbox
