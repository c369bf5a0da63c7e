#pragma once
// A fresh run with the local social network signed out, its friends the stand-in's made-up players, and the
// identity of Felbo cleared.

#include <memory>

#include "data/player_fixture.h"
#include "platform/system/save_folder.h"
#include "platform/system/scratch_folder.h"
#include "sandbox/social_standin.h"
#include "social/felbo.h"

namespace gb::testing {

struct SocialFixture : PlayerFixture {
    ScratchFolder folder;
    std::shared_ptr<sandbox::LocalSocialNetwork> network;

    SocialFixture() {
        SaveFolder::choose(folder.path());
        network = sandbox::make_local_social();
        Services::install({.social_network = network});
        Felbo::UserId.clear();
        Felbo::UserName = "Me";
        Felbo::IdUserFriends.clear();
        Felbo::NameFriends.clear();
    }
    ~SocialFixture() override { Felbo::IdUserFriends.clear(), Felbo::NameFriends.clear(), Felbo::UserId.clear(); }

    // Signs in through the stand-in's dialog, as a player would, and lets the answers arrive.
    void sign_in() {
        Felbo::FBLogin();
        frame();
        network->approve();
        for (int i = 0; i < 4; ++i) frame();
    }
};

}  // namespace gb::testing
