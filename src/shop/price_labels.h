#pragma once
// Price labels: a text that shows the store's price of one product, refreshed when it starts, each time it is shown
// and on Retrieve(). HX_LocalPrice shows what the product table holds; LocalizePrice first copies the store's own
// prices into the table, so that a label shown after the store is ready always has the store's text.

#include <string>

#include "platform/core/component.h"

namespace gb {

class Text;

class HX_LocalPrice : public Component {
public:
    std::string idProduct;  // the game's product id
    Ref<Text> localizePrice;

    void Retrieve();

protected:
    void awake() override;
    void start() override { Retrieve(); }
    void on_enable() override { Retrieve(); }
};

class LocalizePrice : public Component {
public:
    std::string idProduct;
    Ref<Text> localizePrice;

    void Retrieve();

protected:
    void awake() override;
    void start() override { Retrieve(); }
    void on_enable() override;
};

}  // namespace gb
