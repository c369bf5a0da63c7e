#pragma once
// Seeded mutation of real samples: bytes flipped, cut, doubled, swapped and spliced with tokens that parsers of JSON,
// XML, links and saved texts treat specially. The same seed gives the same text.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace gb::robust {

class Mutator {
public:
    explicit Mutator(uint64_t seed) : m_random(seed) {}

    // One to a few mutations of sample.
    std::string operator()(std::string sample) {
        for (int n = below(4) + 1; n > 0; --n) mutate_once(sample);
        return sample;
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(m_random); }

private:
    static constexpr std::array<std::string_view, 26> kTokens{"{",          "}",
                                                              "[",          "]",
                                                              "\"",         ",",
                                                              ":",          "null",
                                                              "-1",         "0",
                                                              "2147483648", "1e999",
                                                              "NaN",        "\\u0000",
                                                              "<",          ">",
                                                              "/>",         "&",
                                                              "&amp;",      "%",
                                                              "%00",        "?",
                                                              "=",          "\xff\xfe",
                                                              "\xe2\x80",   "999999999999999999999"};

    size_t at(const std::string& s) { return static_cast<size_t>(below(static_cast<int>(s.size()) + 1)); }

    void mutate_once(std::string& s) {
        switch (below(7)) {
            case 0:  // a byte flipped
                if (!s.empty()) s[at(s) % s.size()] ^= static_cast<char>(1 << below(8));
                break;
            case 1: {  // a stretch cut out
                const size_t from = at(s);
                s.erase(from, static_cast<size_t>(below(32) + 1));
                break;
            }
            case 2: {  // a stretch doubled
                const size_t from = at(s);
                s.insert(from, s.substr(from, static_cast<size_t>(below(64) + 1)));
                break;
            }
            case 3:  // a special token
                s.insert(at(s), kTokens[static_cast<size_t>(below(kTokens.size()))]);
                break;
            case 4:  // cut short
                s.resize(at(s));
                break;
            case 5: {  // a digit run replaced by an extreme number
                const size_t digit = s.find_first_of("0123456789", at(s));
                if (digit != std::string::npos)
                    s.replace(digit, s.find_first_not_of("0123456789", digit) - digit,
                              below(2) ? "-2147483649" : "4294967296");
                break;
            }
            default: {  // two stretches swapped
                const size_t a = at(s), b = at(s);
                const size_t from = std::min(a, b), to = std::max(a, b);
                if (to - from > 1)
                    s = s.substr(0, from) + s.substr((from + to) / 2, to - (from + to) / 2) +
                        s.substr(from, (from + to) / 2 - from) + s.substr(to);
            }
        }
    }

    std::mt19937_64 m_random;
};

}  // namespace gb::robust
