#pragma once
// The global leaderboard: up to 20 players as the game server ranks them, places 1 to 3 on fixed rows and the rest
// on copies of a row template; a friends tab without content; panels for signed-in and signed-out players. Each
// opening loads the list afresh. The reply is handled on the persistent localization object and dropped when the
// popup is gone.

#include <functional>
#include <string_view>
#include <vector>

#include "ui/forms/form_base.h"

namespace gb {

class Avatar;
class FormInfor;
class ItemLeaderboard;
class Image;
class RectTransform;
class Text;

class FormLeaderboard : public FormBase {
public:
    static constexpr int kMaxRows = 20;
    static constexpr float kRowHeight = 138.9f;

    // Makes a copy of the row template under the list; the view supplies it.
    std::function<ItemLeaderboard&(Object& grid)> objItemLeaderboard;
    Ref<Object> objLogined, objNotLogin;
    int numItemGlobal = 0;
    Ref<Image> imgBtnGlobal, imgBtnFriends;
    Ref<Object> objGlobal, objFriends;
    Ref<ItemLeaderboard> objTop1Global, objTop2Global, objTop3Global;
    Ref<RectTransform> gridLbGlobal;
    Ref<Text> txtNodataGlobal;
    Ref<Avatar> imgAvt;        // the player's own picture on the signed-in panel
    Ref<FormInfor> formInfor;  // opened from the player's own card
    bool isCommingSoon = false;

    void Open() override;
    void Close() override;
    void ChangeTabs(int id);
    void LoginFb();
    void CheckLoginFb();
    void OpenInfor();
    void OnLeaderboard(std::string_view reply);

protected:
    void update() override;

private:
    void LoadLeaderboardGlobal();
    void ShowLoginPanels();
    void ClearRows();
    std::vector<Ref<Object>> m_copies;
    bool m_signedIn = false;
};

}  // namespace gb
