#pragma once
// Language exercises kept from development, with sample data in their fields; no scene places them.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class TestYield : public Component {
public:
    struct Student {
        std::string name;
        float age = 0;
    };

    std::string name = "Jack";
    float age = 24.5f;
    float secondAge = 10;
    std::string names = "Alfred,Curly,Mermew";
    std::string letters = std::string(50, 'a');
    std::map<int, std::string> dictionary = {{1, "Alfred"}, {2, "Curly"}, {3, "Mermew"}};
    std::vector<int> numbers = {3, 5, 8, 13};
    int picked = 0;
    std::string first = "left", second = "right";

    template <class T>
    static void Swap(T& a, T& b) {
        std::swap(a, b);
    }

    bool IsTrue() const { return age >= 10; }
    std::string ToString() const;
    // An empty list of records, as name-and-age pairs.
    std::vector<std::pair<std::string, float>> GetStudent() const;
    // 0 to max - 1, each logged as it is given.
    std::vector<int> YieldGetList(int max) const;
    void ONha(const std::function<void(const std::string&)>& callback) const { callback("ONha"); }
    void TangQua(const std::string& text) const;
    void Add() {}

protected:
    void start() override;
};

}  // namespace gb
