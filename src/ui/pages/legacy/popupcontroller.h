#pragma once
// Switches a scene between pages, each a named set of panels shown together, and keeps a stack to go back by.
// Panels are the CPanels below the controller, by object name. A panel listed as "?name" is left as it is.
// Build the controller's object inactive and activate it once its pages and panels are in place: it gathers them
// on its creation step.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace gb {

class CPanel;

struct Page {
    std::string name;
    std::vector<std::string> panels;
};

class popupcontroller : public Component {
public:
    static inline Ref<popupcontroller> instance;

    std::vector<Page> pages;
    std::map<std::string, Ref<CPanel>> dPanels;
    std::map<std::string, std::set<std::string>> dPages;
    std::string currentPage = "default";
    std::vector<std::string> stackPage;

    void ShowPage(std::string name);
    void PreviousPage();

protected:
    void awake() override;
    void start() override;

private:
    void apply(const std::string& page);
    void leave_board_pause(const std::string& page) const;
};

}  // namespace gb
