/*
 * Parses short texts such as numbers and query strings, and walks the object tree to build path
 * names or set layers. The query is split before url_decode() runs, so an escaped "&" or "=" stays
 * part of its text.
 */
#include "ui/tools/kq_utils.h"

#include <stdexcept>

#include "platform/system/culture.h"
#include "ui/tools/text_trim.h"

namespace gb {

namespace {
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string url_decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hex_digit(text[i + 1]) >= 0 &&
                   hex_digit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter "A". A "%" without two hex digits after it
            // is copied as it stands.
            out += static_cast<char>(hex_digit(text[i + 1]) * 16 + hex_digit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

int KQUtils::TrimToInt(std::string_view s, int def) {
    std::string digits;
    // Signs and points are dropped with the rest: "-1.5" reads as 15.
    for (char c : s)
        if (c >= '0' && c <= '9') digits += c;
    return culture::parse_int(digits).value_or(def);
}

std::map<std::string, KQUtils::QueryValue> KQUtils::ParseQueryString(std::string_view query) {
    std::map<std::string, QueryValue> found;
    // The "<=" lets an empty query or a trailing "&" yield one last empty piece, which throws for
    // its missing "=".
    for (size_t start = 0; start <= query.size();) {
        const size_t amp = std::min(query.find('&', start), query.size());
        const std::string_view piece = query.substr(start, amp - start);
        start = amp + 1;
        const size_t eq = piece.find('=');
        if (eq == std::string_view::npos) throw std::invalid_argument("no \"=\" in " + std::string(piece));
        std::string name = url_decode(piece.substr(0, eq));
        // The value stops at a second "=": "a=1=2" gives "1".
        std::string value = url_decode(piece.substr(eq + 1, piece.find('=', eq + 1) - eq - 1));
        if (const size_t bracket = name.find('['); bracket != std::string::npos) {
            name.resize(bracket);
            // A list grows only under a name that already holds one; a text stored there earlier
            // is replaced.
            auto* list = found.contains(name) ? std::get_if<std::vector<std::string>>(&found[name]) : nullptr;
            if (!list) list = &found[name].emplace<std::vector<std::string>>();
            list->push_back(std::move(value));
        } else {
            found[name] = std::move(value);
        }
    }
    return found;
}

std::optional<std::string> KQUtils::GetMacAddress(std::span<const std::string> addresses) {
    for (const std::string& address : addresses)
        if (!address.empty() && !address.starts_with("0000")) return address;
    return std::nullopt;
}

bool KQUtils::NotEmpty(std::string& s) {
    // trim() returns a view into s, so the copy is made before s is overwritten.
    s = std::string(trim(s));
    return !s.empty();
}

void KQUtils::CopyTransform(const Object& fromT, Object& toT) {
    toT.set_position(fromT.position());
    toT.set_local_scale(fromT.local_scale());
    toT.set_rotation(fromT.rotation());
}

std::string KQUtils::FullNameFrom(const Object& t, const Object* root) {
    std::string name;
    for (const Object* at = &t; at && at != root; at = at->parent()) {
        // Names go in front while climbing: "c", then "b/c", then "a/b/c". When t is root itself,
        // the result is empty.
        if (!name.empty()) name.insert(0, 1, '/');
        name.insert(0, at->name());
    }
    return name;
}

std::string KQUtils::FullName(const Object& t) {
    std::string name = FullNameFrom(t, nullptr);
    return name.starts_with('/') ? name : "/" + name;
}

void KQUtils::SetLayerRecursively(Object& go, int newLayer, bool includeInactive) {
    go.set_layer(newLayer);
    // A skipped inactive child keeps its whole subtree on the old layers, active descendants
    // included; go itself changes even when inactive.
    for (Object* child : go.children())
        if (includeInactive || child->active_self()) SetLayerRecursively(*child, newLayer, includeInactive);
}

}  // namespace gb
