/*
 * Exercises swapping, random picks, formatting and list building on the component's own sample
 * fields, logging some results.
 */
#include "ui/developer/legacy/test_yield.h"

#include <fmt/format.h>

#include "platform/base/log.h"
#include "ui/tools/random_tools.h"

namespace gb {

// With the sample values age becomes 10 and secondAge 24.5, so ToString then gives "Name:
// Jack.Age: 10.00" and IsTrue still holds, at its very limit.
void TestYield::start() {
    picked = RandomTools::PickRandom(numbers);
    Swap(age, secondAge);
    Swap(first, second);
}

std::string TestYield::ToString() const {
    return fmt::format("Name: {}.Age: {:.2f}", name, age);
}

std::vector<std::pair<std::string, float>> TestYield::GetStudent() const {
    const std::vector<Student> students;
    std::vector<std::pair<std::string, float>> pairs;
    pairs.reserve(students.size());
    for (const Student& s : students) pairs.emplace_back(s.name, s.age);
    return pairs;
}

std::vector<int> TestYield::YieldGetList(int max) const {
    std::vector<int> given;
    // A max of zero or less gives an empty list and logs nothing.
    for (int i = 0; i < max; ++i) {
        log::info("return {}", i);
        given.push_back(i);
    }
    return given;
}

void TestYield::TangQua(const std::string& text) const {
    log::info("{}", text);
}

}  // namespace gb
