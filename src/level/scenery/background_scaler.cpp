/*
 * Fits the background to the screen and places the downloaded floor. awake picks a band by aspect
 * and applies its scale and lift; SetFloor later turns level and floor number into an index shared
 * by the loaded pictures and their setups. A failed check in SetFloor leaves the scene's floor
 * untouched.
 */
#include "level/scenery/background_scaler.h"

#include <array>

#include "data/download/game_managers.h"
#include "data/variable_system.h"
#include "level/game_play.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

namespace gb {

namespace {
struct Band {
    float from;  // the aspect at which the band starts
    BackgroundScaler::Fit fit;
};
// Must stay in descending order, since FitFor takes the first band whose start is reached. A 1080
// by 1920 screen has 0.5625 and falls in the 0.56 band.
constexpr std::array<Band, 8> kBands{{{0.75f, {1.3f, 1, 0}},
                                      {0.67f, {1.2f, 1, 0}},
                                      {0.63f, {1.1f, 1, 0}},
                                      {0.56f, {1.05f, 1.05f, 0.01f}},
                                      {0.53f, {1.05f, 1.08f, 0.1f}},
                                      {0.49f, {1.05f, 1.1f, 0.15f}},
                                      {0.46f, {1.05f, 1.15f, 0.2f}},
                                      {0, {1.05f, 1.2f, 0.2f}}}};
}  // namespace

BackgroundScaler::Fit BackgroundScaler::FitFor(float aspect) {
    for (const Band& band : kBands)
        if (aspect >= band.from) return band.fit;
    return kBands.back().fit;
}

void BackgroundScaler::awake() {
    // The camera fills the screen; the scene may still be building, with no main camera to ask.
    const glm::vec2 screen(Screen::size());
    // A zero height would divide by zero; the fallback is 0.5625, also in the 0.56 band.
    const float aspect = screen.y > 0 ? screen.x / screen.y : 720.0f / 1280.0f;
    log::warn("Ratio:{}", aspect);
    const Fit fit = FitFor(aspect);
    scaleX = fit.scaleX;
    scaleY = fit.scaleY;
    posY = fit.posY;
    object().set_local_scale(glm::vec2(scaleX, scaleY));
    glm::vec3 at = object().local_position();
    // The lift is added to the position set in the scene, not put in its place.
    at.y += posY;
    object().set_local_position(at);
}

int BackgroundScaler::FloorIndex(int level, int idFloor) const {
    if (level >= 1 && level <= kDefaultLevels) {
        // The last entry for a level wins, and a level without one gets 0.
        int index = 0;
        for (const DefaultFloor& entry : lstDefaultMap)
            if (entry.Level == level) index = entry.Id;
        return index;
    }
    // Floor numbers count from 1: 3 gives index 2, and 0 gives -1, which SetFloor rejects.
    return idFloor - 1;
}

void BackgroundScaler::SetFloor() {
    GameManagers* content = GameManagers::Instance().get();
    if (!content || !content->isFloorInGameLoaded || content->lstFloorLoaded.empty() || !floor) return;
    const int index = FloorIndex(VariableSystem::levelCurrent, GamePlay::Instance ? GamePlay::Instance->idFloor : 0);
    if (index < 0 || index >= static_cast<int>(content->lstFloorLoaded.size())) return;
    SpriteRef picture = content->lstFloorLoaded[static_cast<size_t>(index)].sprite();
    if (!picture) return;
    floor->set_picture(picture);
    // A picture without a setup is still shown, at the floor's present position and scale.
    if (index < static_cast<int>(lstFloorSetup.size())) {
        const FloorSetup& setup = lstFloorSetup[static_cast<size_t>(index)];
        floor->object().set_local_position(setup.Position);
        floor->object().set_local_scale(setup.Scale);
    }
}

}  // namespace gb
