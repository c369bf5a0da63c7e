/*
 * Dresses the crate and its lid with the sprite of the current background. SetBox stores the index
 * in idBackground, and the later lid changes reuse it, so the opened lid matches the closed one.
 */
#include "level/box_animation.h"

#include <algorithm>

#include "bubble/ball/rules.h"
#include "level/char_controller.h"
#include "level/game_play.h"
#include "platform/render/sprite_renderer.h"
#include "ui/audio/sound_base.h"

namespace gb {

namespace {
// A sprite list shorter than its images leaves the images it cannot dress as they are.
void dress(const std::vector<Ref<SpriteRenderer>>& images, const std::vector<SpriteRef>& sprites, int background) {
    if (images.empty()) return;
    // The limit is the number of images, not of sprites: with two images, background 5 becomes
    // index 1, and both images get sprite 1.
    const size_t index = static_cast<size_t>(std::clamp(background, 0, static_cast<int>(images.size()) - 1));
    if (index >= sprites.size()) return;
    for (const Ref<SpriteRenderer>& image : images)
        if (image) image->set_picture(sprites[index]);
}
}  // namespace

void Box_animation::SetBox() {
    const auto* play = GamePlay::Instance.get();
    // idFloor counts from 1, so floor 3 gives index 2; at 0 or less idBackground keeps the value
    // it had.
    if (play && play->idFloor > 0) idBackground = play->idFloor - 1;
    SetBox1();
    SetBox2Lock();
}

void Box_animation::SetBox1() {
    dress(arrBox1, arrSpriteBox1, idBackground);
}

void Box_animation::SetBox2Lock() {
    dress(arrBox2, arrSpriteBox2Lock, idBackground);
}

void Box_animation::SetBox2Open() {
    dress(arrBox2, arrSpriteBox2Open, idBackground);
}

void Box_animation::StartBreak() {
    ball_rules::play_clip(&SoundBase::Obstaclecrack);
    if (Char_controller::main) Char_controller::main->ShowThreeBall();
    SetBox2Open();
}

}  // namespace gb
