#pragma once
// Test pieces kept from development that do next to nothing; no scene places them.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace gb {

// An inspector demo: sizes and shared lists of texture sizes.
class TestInspector : public Component {
public:
    static inline const std::vector<std::pair<std::string, int>> textureSizes = {
        {"Small", 256}, {"Medium", 512}, {"Large", 1024}};
    static inline const std::array<int, 3> sizes = {256, 512, 1024};
    int width = 256, height = 256, depth = 1;
};

// Logs "Click" when the button on its object is tapped, and when Click is called.
class Test : public Component {
public:
    void Click();

protected:
    void awake() override;
};

class TestCompression : public Component {};

class DataLoader {
public:
    void ReadXml(const std::string& file) { (void)file; }
};

class FacebookStatus : public Component {};

class SceneBase : public Component {};

}  // namespace gb
