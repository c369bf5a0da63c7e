// The typewriter that tells the story and the conversations, and the story boss's place by the screen's shape.

#include <gtest/gtest.h>

#include "boosters/story/popup_conversation_jack.h"
#include "boosters/story/running_text.h"
#include "boosters/ui_story.h"
#include "platform/core/object.h"
#include "platform/testing/engine_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

struct Typewriter : EngineFixture {
    // The owner: the bar that is told after each line. The typewriter runs apart, so that the bar's own watch
    // does not take its isDone.
    Object& holder = Object::create("Bar");
    PopupConversationJack& bar = holder.add<PopupConversationJack>();
    RunningText& typing = Object::create("Typewriter").add<RunningText>();
    Text& field = [this]() -> Text& {
        Object& o = Object::create("Words", &holder);
        o.add<RectTransform>();
        return o.add<Text>();
    }();

    void type(std::vector<std::string> lines, float pause = 3) {
        typing.RunText(&holder, std::move(lines), pause, Ref<Text>(field), true);
    }
};

TEST_F(Typewriter, TypesEachLineByCharacterThenPausesAndLetsTheBarTakeGoAgain) {
    type({"Oh no!", "Go"});
    run(0.12f);  // a character at once, then one every 0.05 s
    EXPECT_EQ(field.text(), "Oh ");
    run(0.4f);
    EXPECT_EQ(field.text(), "Oh no!");
    run(2.3f);
    EXPECT_FALSE(bar.isGoClick) << "the 3-second pause is not over";
    run(0.5f);
    EXPECT_TRUE(bar.isGoClick);
    EXPECT_EQ(field.text().substr(0, 1), "G");  // emptied, and the next line begun
    EXPECT_FALSE(typing.isDone);
    run(2.9f);
    EXPECT_FALSE(typing.isDone);
    run(0.5f);
    EXPECT_TRUE(typing.isDone) << "after the last line's pause";
}

TEST_F(Typewriter, ContinueShowsTheWholeLineButNotDuringThePause) {
    type({"The Giant Octopus", "has kidnapped all the kittens!"});
    run(0.2f);
    typing.Continue();
    run(0.1f);
    EXPECT_EQ(field.text(), "The Giant Octopus");
    run(1);  // in the pause: a tap changes nothing, the next line types as usual
    typing.Continue();
    run(2.1f);
    EXPECT_EQ(field.text().substr(0, 3), "has");
    EXPECT_NE(field.text(), "has kidnapped all the kittens!");
}

TEST_F(Typewriter, TypesWholeCharactersOfAnyScript) {
    type({"たいへん！"});
    run(0.12f);
    EXPECT_EQ(field.text(), "たいへ");
}

TEST_F(Typewriter, AnEmptyListEndsAtOnceButNothingAtAllNeverEnds) {
    type({});
    frame();
    EXPECT_TRUE(typing.isDone);
    typing.isDone = false;
    typing.RunText(&holder, {}, 3, {}, true);
    run(1);
    EXPECT_FALSE(typing.isDone);
}

TEST_F(Typewriter, TheTickStopsWithAHiddenBar) {
    type({"Oh no!"});
    EXPECT_TRUE(typing.is_pending(&RunningText::InvokeSoundRunText));
    typing.object().set_active(false);
    EXPECT_FALSE(typing.is_pending(&RunningText::InvokeSoundRunText)) << "a repeating call outlives its routine";
}

TEST_F(Typewriter, TheSingleTextFormAppendsAndEndsWithoutAPause) {
    field.set_text("Hi ");
    typing.RunText(&holder, std::string("Jack"), Ref<Text>(field));
    run(0.4f);
    EXPECT_EQ(field.text(), "Hi Jack");
    EXPECT_TRUE(typing.isDone);
    EXPECT_FALSE(bar.isGoClick);
}

TEST(StoryBoss, StandsLowerOnTheTallScreens) {
    struct Case {
        const char* ratio;
        float y;
    };
    for (Case c : {Case{"0.49", -363},
                   {"0.50", -363},
                   {"0.46", -363},
                   {"0.47", -363},
                   {"0.56", -220},
                   {"0.75", -220},
                   {"", -220},
                   {"0.4", -220}})
        EXPECT_EQ(UIStory::BossHeight(c.ratio), c.y) << c.ratio;
}

}  // namespace
}  // namespace gb
