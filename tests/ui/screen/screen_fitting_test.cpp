// Screen classes and what is fitted by them: the canvas blend, the first menu, popups, the older ratio text.

#include <cmath>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/anim/animator.h"
#include "platform/anim/tween_set.h"
#include "platform/app/headless_app.h"
#include "platform/render/camera.h"
#include "platform/scene.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface_view.h"
#include "platform/ui/rect_transform.h"
#include "scenes/map_scene.h"
#include "scenes/menu_scene.h"
#include "ui/localization/localization_manager.h"
#include "ui/screen/fix_resolution_canvas.h"
#include "ui/screen/fix_resolution_menu.h"
#include "ui/screen/legacy/other_fitters.h"
#include "ui/screen/popup_fitters.h"
#include "ui/screen/screen_class.h"
#include "ui/screen/set_aspect_ratio.h"

namespace gb {
namespace {

// The aspect is width over height, so a smaller number means a taller screen and a higher class.
// Only the ratio counts: 3 by 4 and 0.75 by 1 share class 1. The edge of the last class is tested
// closely: 9:18 is exactly 0.5 and belongs to 5, while 0.4999 already belongs to 6.
TEST(ScreenClass, ByAspect) {
    const struct {
        float width, height;
        int screen_class;
    } cases[] = {{3, 4, 1},  {0.75f, 1, 1}, {2, 3, 3},     {10, 16, 4},
                 {9, 16, 4}, {9, 18, 5},    {9, 19.5f, 6}, {0.4999f, 1, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(screen_class(c.width / c.height), c.screen_class) << c.width << ":" << c.height;
    // Classes count from 1, and the long ones begin at 5, the class of 9:18.
    for (int k = 1; k <= kScreenClasses; ++k) EXPECT_EQ(is_long_screen(k), k >= 5) << k;
}

// Tests here choose a screen size first and build the fitted objects after it, since the fitters
// choose by the size they find.
struct Fitting : EngineFixture {
    HeadlessApp app;
    Object& eye = make_camera();

    static Object& make_camera() {
        Object& o = Object::create("Main Camera");
        o.set_tag("MainCamera");
        o.add<Camera>();
        return o;
    }
    void screen(int width, int height) { app.resize({width, height}); }
    // The object stays inactive while its parts are added, so the fitter wakes with both factors
    // already set. The two factors differ from each other, which lets a test tell which one was
    // taken.
    Canvas& fitted_canvas() {
        Object& o = Object::create("Canvas");
        o.set_active(false);
        Canvas& canvas = o.add<Canvas>();
        auto& fit = o.add<FixResolutionCanvas>();
        fit.WitdhOrHeightFactor43 = 1;
        fit.WitdhOrHeightFactor199 = 0.25f;
        o.set_active(true);
        return canvas;
    }
};

// 900 / 1200 = 0.75 is class 1 and takes the 4:3 factor, 1. 540 / 1170 is about 0.46, class 6, and
// takes 0.25. The class is still readable after the canvas that set it is destroyed, so code that
// runs between two canvases gets the last one's answer.
TEST_F(Fitting, CanvasTakesItsClassBlendAndTheClassOutlivesIt) {
    screen(900, 1200);
    Canvas& tablet = fitted_canvas();
    EXPECT_EQ(tablet.match, 1);
    EXPECT_FALSE(FixResolutionCanvas::current->CheckLongDisplay());
    screen(540, 1170);
    Canvas& tall = fitted_canvas();
    EXPECT_EQ(tall.match, 0.25f);
    Object::destroy(tall.object());
    frame();
    EXPECT_EQ(FixResolutionCanvas::screen_class_now(), 6);
}

// A menu cut down to the two pieces the tests measure. The pieces are made with the fixture, but
// they get their rects only in build, once the screen has its size.
struct Menu : Fitting {
    Object& logo = Object::create("Logo");
    Object& play = Object::create("Play");
    FixResolutionMenu* menu = nullptr;

    // The order matters: the size comes first, then the ratio component, then the menu fitter with
    // its references filled in. The closing frame lets the fitter do its work, so a test reads
    // fitted values straight after this call.
    void build(int width, int height) {
        screen(width, height);
        Object::create("Ratio").add<SetAspectRatio>();
        logo.add<RectTransform>();
        play.add<RectTransform>();
        Object& o = Object::create("Menu");
        menu = &o.add<FixResolutionMenu>();
        menu->transLogo = logo;
        menu->transBtnPlay = play;
        frame();
    }
    // Steps through the time frame by frame and keeps the largest scale seen, because the peak of
    // a pulse can fall anywhere inside the span and the last frame alone would miss it.
    float largest_logo(float seconds) {
        float largest = 0;
        // Rounding up covers the whole span. The small subtraction keeps float error from adding a
        // frame: a quotient of 66.00001 still gives 66, not 67.
        const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-3f));
        for (int i = 0; i < frames; ++i) {
            frame();
            largest = std::max(largest, logo.local_scale().x);
        }
        return largest;
    }
};

// 720 / 1280 = 0.5625 is class 4, where the play button keeps its scale of 1 and the logo swells
// to 1.2.
TEST_F(Menu, OrdinaryPhonesKeepTheLayoutAndOnlyPulseTheLogo) {
    build(720, 1280);
    EXPECT_EQ(play.local_scale().x, 1);
    EXPECT_NEAR(largest_logo(1.1f), 1.2f, 0.02f);
}

// 960 / 1280 = 0.75 is class 1. Both pieces get set positions and the button shrinks to 0.7; the
// logo swings between 0.85 and 0.95, so even its peak is below full size.
TEST_F(Menu, TabletsShrinkAndMoveThePiecesAndPulseTheLogoLess) {
    build(960, 1280);
    EXPECT_EQ(play.get<RectTransform>()->anchored_position(), glm::vec2(0, -148));
    EXPECT_NEAR(play.local_scale().x, 0.7f, 1e-6f);
    EXPECT_EQ(logo.get<RectTransform>()->anchored_position(), glm::vec2(30, -142));
    EXPECT_NEAR(largest_logo(1.1f), 0.95f, 0.02f);
    // The search starts at 1, above the logo's peak of 0.95, so the first frame already replaces
    // it. These 70 frames follow the ones that found the peak and reach the low end of the pulse.
    float smallest = 1;
    for (int i = 0; i < 70; ++i) {
        frame();
        smallest = std::min(smallest, logo.local_scale().x);
    }
    EXPECT_NEAR(smallest, 0.85f, 0.02f);
}

// The three controllers are empty: only their addresses matter, as the tests compare pointers to
// see which set was chosen. The constructor puts them in a manager before any popup is made.
struct Popups : Fitting {
    std::shared_ptr<AnimatorController> small = std::make_shared<AnimatorController>(),
                                        normal = std::make_shared<AnimatorController>(),
                                        large = std::make_shared<AnimatorController>();
    Popups() {
        Object& sets = Object::create("Sets");
        auto& manager = sets.add<AnimatorManager>();
        manager.PopupSmall = small;
        manager.PopupNormal = normal;
        manager.PopupLarge = large;
    }
    // Makes a new popup on each call, so an earlier choice cannot carry over. The flag is set
    // before the frame in which the popup takes its set.
    const AnimatorController* chosen(bool mrecs) {
        Object& popup = Object::create("Popup");
        Animator& animator = popup.add<Animator>();
        popup.add<ChangeAnimatorPopup>().isMrecsPopup = mrecs;
        frame();
        return animator.controller();
    }
    // Gives the end scale of the popup's opening tween after fitting. The popup is inactive until
    // its "Open" steps exist, because the fitter rewrites them as it wakes; the step is written
    // with a target of 1, and a tablet turns that into 0.75. No frame is needed.
    float open_scale() {
        Object& popup = Object::create("Popup");
        popup.set_active(false);
        popup.add<TweenSet>().add("Open", TweenStep::scale(1, 0.3f).from(0.0f));
        popup.add<ResizePopup>();
        popup.set_active(true);
        return popup.get<TweenSet>()->steps("Open")->front().to.x;
    }
};

// The four sizes are classes 1, 4, 5 and 6. The two long ones share the large set and the full
// scale of 1.
TEST_F(Popups, GrowAndMoveByTheClassWithAdvertPopupsAlwaysSmall) {
    const struct {
        int width, height;
        float scale;
        const AnimatorController* set;
    } cases[] = {{900, 1200, 0.75f, small.get()},
                 {720, 1280, 0.9f, normal.get()},
                 {640, 1280, 1.0f, large.get()},
                 {540, 1170, 1.0f, large.get()}};
    for (const auto& c : cases) {
        screen(c.width, c.height);
        // A new canvas on each pass brings the screen class up to date with the new size; the
        // popups made below read that class.
        fitted_canvas();
        EXPECT_EQ(open_scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(chosen(false), c.set) << c.width << "x" << c.height;
        EXPECT_EQ(chosen(true), small.get()) << c.width << "x" << c.height;
    }
}

// The first holder comes from the fixture's constructor. One frame after the second is added, its
// whole object is gone, not just the component, and the first is still current.
TEST_F(Popups, ASecondSetHolderGoesAtOnce) {
    Object& second = Object::create("Sets again");
    Ref<Object> ref(second);
    second.add<AnimatorManager>();
    frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(AnimatorManager::current);
}

// 720 / 1280 = 0.5625 reads "0.56", and 0.5 keeps its trailing zero as "0.50". Code that compares
// this text needs exactly two decimals.
TEST_F(Fitting, OlderRatioTextHasTwoDecimals) {
    screen(720, 1280);
    auto& older = Object::create("Older").add<FixResolutions>();
    EXPECT_EQ(older.screenRatio, "0.56");
    EXPECT_EQ(FixResolutions::Instance.get(), &older);
    EXPECT_EQ(screen_ratio_text(0.5f), "0.50");
    EXPECT_EQ(screen_ratio_text(9 / 19.5f), "0.46");
}

// The menu and the map fit their canvas by the screen's class: height on a tablet, width on a long phone.
TEST_F(Fitting, TheMenuAndTheMapFitTheirCanvasByTheScreensClass) {
    LocalizationManager::GetOrCreate();
    add_menu_scene();
    add_map_scene();
    for (const char* scene : {"menuNew", "MapNew"}) {
        for (auto [width, height, match] : {std::tuple{900, 1200, 1.0f}, std::tuple{540, 1170, 0.0f}}) {
            screen(width, height);
            // The scene is loaded again for each size, after the resize, so its fitters start on
            // the screen under test.
            Scenes::load(scene);
            frame();
            const Ref<Object> canvas = Object::find("Canvas");
            ASSERT_TRUE(canvas) << scene;
            EXPECT_EQ(canvas->get<Canvas>()->match, match) << scene << " " << width << "x" << height;
            ASSERT_TRUE(SetAspectRatio::current) << scene;
            EXPECT_EQ(SetAspectRatio::current->indexScreen, screen_class(float(width) / float(height))) << scene;
            // The map's story places its boss by the canvas's ratio text.
            if (std::string_view(scene) == "MapNew") {
                EXPECT_EQ(FixResolutionCanvas::current->screenRatio, width == 900 ? "0.75" : "0.46");
            }
        }
    }
}

// The menu's own fitter over the real menu: on a tablet the table's moves apply to the menu's pieces, and on every
// shape the logo, the character and the play button stay whole on the screen and clear of each other.
TEST_F(Fitting, TheMenuSceneFitsItsLayoutOnEveryShape) {
    LocalizationManager::GetOrCreate();
    add_menu_scene();
    // The shapes are a tablet at 0.75, an ordinary phone at 0.5625 and a long phone at about 0.43:
    // classes 1, 4 and 6.
    for (glm::ivec2 size : {glm::ivec2{720, 960}, glm::ivec2{720, 1280}, glm::ivec2{720, 1680}}) {
        screen(size.x, size.y);
        Scenes::load("menuNew");
        frame();
        frame();  // the scene is made, then its start steps run
        const Ref<Object> fitter = Object::find("FixResolutionMenu");
        ASSERT_TRUE(fitter);
        const auto& menu = *fitter->get<FixResolutionMenu>();
        // The fitter is worth measuring only if the scene filled in its references, so all four
        // are checked before their rects are read.
        for (const Ref<Object>* set : {&menu.transBg, &menu.transbotPn, &menu.transBtnPlay, &menu.transLogo})
            EXPECT_TRUE(*set) << size.y;
        // These are the values the small menu above gets on a tablet, here reached through the
        // real scene.
        if (size.y == 960) {
            EXPECT_NEAR(menu.transBtnPlay->local_scale().x, 0.7f, 1e-6f);
            EXPECT_EQ(menu.transBtnPlay->get<RectTransform>()->anchored_position(), glm::vec2(0, -148));
            EXPECT_EQ(menu.transLogo->get<RectTransform>()->anchored_position(), glm::vec2(30, -142));
        }
        for (int i = 0; i < 60; ++i) frame();  // the logo at the top of its pulse
        // Gives an object's rect in screen pixels, so pieces with different parents can be
        // compared with each other and with the screen's edges.
        const auto shown = [](const Object& o) {
            return o.get<RectTransform>()->screen_rect(InterfaceView::current());
        };
        const Rect logo = shown(*menu.transLogo), play = shown(*menu.transBtnPlay);
        const Rect jack = shown(*menu.transbotPn->find_child("Jack"));
        constexpr float kEdge = 1;  // a pixel: the tablet's logo box, at the top of its pulse, meets the top edge
        for (const Rect& r : {logo, play, jack}) {
            EXPECT_GE(r.min.x, -kEdge) << size.y;
            EXPECT_GE(r.min.y, -kEdge) << size.y;
            EXPECT_LE(r.max().x, size.x + kEdge) << size.y;
            EXPECT_LE(r.max().y, size.y + kEdge) << size.y;
        }
        EXPECT_FALSE(logo.overlaps(jack)) << size.y;
        EXPECT_FALSE(logo.overlaps(play)) << size.y;
        // Screen y grows downwards, so the larger value is the lower one. The button's top edge
        // has to lie below the character's middle; the two may still overlap in the character's
        // lower half.
        EXPECT_GT(play.min.y, jack.center().y) << size.y;  // below the character, on the island
    }
}

}  // namespace
}  // namespace gb
