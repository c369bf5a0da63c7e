/*
 * Turns the text of a level's tutorial into records and looks up the hints that go with its turns.
 * Loading works downwards from the script to its turn list, to each turn, then to the table, hand
 * or arrow its flags ask for. Odd values become false or 0, while a missing key throws a
 * ScriptFault that LoadTutorialData catches, so a half-read script is never returned. Table texts
 * come from the current level and the turn's position, so VariableSystem::levelCurrent must be set
 * before loading.
 */
#include "boosters/tutorial/tutorial_factory.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/variable_system.h"
#include "platform/base/log.h"
#include "platform/content/json_load.h"
#include "ui/localization/localization_manager.h"

namespace gb {

namespace {
using nlohmann::json;
using script::ArrowTutorial, script::HandTutorial, script::TableTutorial, script::Tutorial, script::TurnTutorial;

// A fault in a script: the key that is missing or out of range.
struct ScriptFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string trimmed(const json& value) {
    // Quoted and bare values both work: the string " 12 " and the number 12 each end as "12", and
    // null becomes the text "null".
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && space(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t first = 0;
    while (first < text.size() && space(static_cast<unsigned char>(text[first]))) ++first;
    return text.substr(first);
}

bool read_bool(const json& value) {
    std::string text = trimmed(value);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text == "true";
}

int read_int(const json& value) {
    const std::string text = trimmed(value);
    int result = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, result);
    // The whole text must be consumed, so "12a", "+12", "5.0" and a number too large for int all
    // give 0.
    return error == std::errc() && at == end ? result : 0;
}

float read_float(const json& value) {
    const std::string text = trimmed(value);
    float result = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent: "-95" and "1.5" read as written, but "1e3" stops at the
    // e and gives 0.
    const auto [at, error] = std::from_chars(text.data(), end, result, std::chars_format::fixed);
    return error == std::errc() && at == end ? result : 0;
}

// The reference points into the parsed document, which must outlive it. A key holding null counts
// as present.
const json& need(const json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key)) throw ScriptFault(where + "\"" + key + "\" is missing");
    return object.at(key);
}

TableTutorial read_table(const json& table, const std::string& where, int position) {
    TableTutorial t;
    t.idTable = read_int(need(table, "idTable", where));
    // The position in the turn list picks the hint, so moving a turn within the script also
    // changes its text.
    t.text = TutorialFactory::GetString(position);
    t.isChangeImg = read_bool(need(table, "isChangeImg", where));
    t.indexImgLoad = read_int(need(table, "indexImgLoad", where));
    t.isChangePos = read_bool(need(table, "isChangePos", where));
    t.anchorPosX = read_float(need(table, "anchorPosX", where));
    t.anchorPosY = read_float(need(table, "anchorPosY", where));
    return t;
}

TurnTutorial read_turn(const json& turn, int position) {
    const std::string where = "turn " + std::to_string(position) + ": ";
    TurnTutorial t;
    t.isRaycast = read_bool(need(turn, "isRaycast", where));
    t.isHaveMask = read_bool(need(turn, "isHaveMask", where));
    t.isBlockShoot = read_bool(need(turn, "isBlockShoot", where));
    // The flags and indexMask are required even when unused; table, hand and arrow are looked up
    // only when their flag is true.
    t.indexMask = read_int(need(turn, "indexMask", where));
    t.isHaveTable = read_bool(need(turn, "isHaveTable", where));
    t.isHaveHand = read_bool(need(turn, "isHaveHand", where));
    t.isHaveArrow = read_bool(need(turn, "isHaveArrow", where));
    if (t.isHaveTable) t.tableTut = read_table(need(turn, "table", where), where + "table ", position);
    if (t.isHaveHand) t.handTut = HandTutorial{read_int(need(need(turn, "hand", where), "indexAnim", where + "hand "))};
    if (t.isHaveArrow)
        t.arrowTut = ArrowTutorial{read_int(need(need(turn, "arrow", where), "indexShow", where + "arrow "))};
    return t;
}

Tutorial read_tutorial(const json& root) {
    const json& top = need(root, "tutorial", "");
    Tutorial tutorial;
    tutorial.Index = read_int(need(top, "index", ""));
    tutorial.IndexComplete = read_int(need(top, "indexComplete", ""));
    tutorial.lstTurn = TutorialFactory::LoadTurnData(need(top, "turn", ""));
    // With 3 turns, an indexComplete of 3 plays to the end of the list and 4 is refused.
    if (tutorial.IndexComplete > static_cast<int>(tutorial.lstTurn.size()))
        throw ScriptFault("\"indexComplete\" " + std::to_string(tutorial.IndexComplete) + " is beyond the " +
                          std::to_string(tutorial.lstTurn.size()) + " turns");
    return tutorial;
}
}  // namespace

std::optional<Tutorial> TutorialFactory::LoadTutorialData(std::string_view text, std::string_view source) {
    const auto root = parse_json(text, source);
    if (!root) return std::nullopt;
    try {
        return read_tutorial(*root);
    } catch (const ScriptFault& fault) {
        log::error("{}: {}", source, fault.what());
        return std::nullopt;
    }
}

std::vector<TurnTutorial> TutorialFactory::LoadTurnData(const json& turns) {
    if (!turns.is_array()) throw ScriptFault("\"turn\" is not a list");
    std::vector<TurnTutorial> read;
    // The index k serves twice: it names the turn in a fault, as in "turn 2: hand ", and it
    // selects the hint.
    for (size_t k = 0; k < turns.size(); ++k) read.push_back(read_turn(turns[k], static_cast<int>(k)));
    return read;
}

std::string TutorialFactory::GetString(int id) {
    const auto key = HintKey(VariableSystem::levelCurrent, id);
    return key ? GetString(*key) : std::string();
}

std::string TutorialFactory::GetString(Key key) {
    // Without a localization manager the hint is empty and the script still loads.
    const auto* texts = LocalizationManager::instance.get();
    return texts ? texts->GetLocalizedValue(key) : std::string();
}

}  // namespace gb
