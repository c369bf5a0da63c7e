#pragma once
// The row that the mission screen shows for one goal, daily or achievement: an icon, the title (and a line under
// it), a progress bar with its count, the coin reward, and its Go, Claim and done faces.

#include <string>

namespace gb {

class Button;
class Object;
class Text;

struct GoalRowSpec {
    std::string name;  // the row's object
    std::string role;  // its buttons' role before "/go" and "/get": "FormMission/daily/3"
    const char* icon = nullptr;
    bool detail = false;  // a line under the title
};

struct GoalRowParts {
    Object& root;
    Text& title;
    Text* detail = nullptr;
    Text& progress;
    Object& bar;
    Text& coins;
    Object& coinGroup;
    Button& go;
    Button& get;
    Object& done;
};

GoalRowParts goal_row(Object& list, const GoalRowSpec& spec);

}  // namespace gb
