// The partner conversations as the map shows them: who is large for each line, what Arthur's panels show, the
// Go button, and the flag that the end saves.

#include <gtest/gtest.h>

#include "../ui/forms/form_fixture.h"
#include "boosters/story/running_text.h"
#include "boosters/talks/arthur_conversation.h"
#include "boosters/views/conversation_view.h"
#include "data/variable_system.h"
#include "platform/anim/tween_set.h"
#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace gb {
namespace {

// Plays the partner conversations on a form canvas and compares panel sizes, active faces and
// saved flags with what each line should show. The said flags are static, so the constructor
// clears the four used here before each test. A test builds its view with conversation_view and
// starts it with InitBefore or InitAfter; time then moves the typewriter, except in Arthur's test,
// which calls DoneStep itself. The handover of a line is what changes the panels and lets Go be
// tapped again.
struct Conversation : FormFixture {
    Conversation() {
        using Set = void (*)(bool);
        // Each flag has one name for reading and writing; converting to Set picks the overload
        // that takes a bool.
        for (Set set : {Set{&VariableSystem::IsJackAndAlfredSaid4}, Set{&VariableSystem::IsJackAndAlfredSaid5},
                        Set{&VariableSystem::IsJackAndCurlySaid7}, Set{&VariableSystem::IsJackAndCurlySaid8}})
            set(false);
    }
    static float scale(const Ref<TweenSet>& panel) { return panel->object().local_scale().x; }
    static bool shown(const Ref<TweenSet>& panel) { return panel->object().active_self(); }
    // Waits until the typewriter hands over the line with the index (the line has typed and paused).
    void until_line_done(PartnerConversation& talk, const std::string& line) {
        // The loop gives up after 1200 frames, so a line that never completes fails in the
        // caller's checks instead of hanging the test.
        for (int i = 0; i < 60 * 20 && talk.txtNotify->text() != line; ++i) frames(1);
        // The full text appears before the handover, which waits for timeDelayRunText; the extra
        // half second gets past it.
        seconds_pass(talk.timeDelayRunText + 0.5f);
    }
};

TEST_F(Conversation, CurlysFirstTwoLinesPlayWithHerLargeAndTheLastTwoWithJack) {
    PartnerConversation& talk = conversation_view(canvas, Talk::Curly);
    talk.InitBefore();
    seconds_pass(1);
    ASSERT_EQ(talk.strings.size(), 4u);
    EXPECT_TRUE(shown(talk.objPartner) && shown(talk.objJack));
    EXPECT_GT(scale(talk.objPartner), scale(talk.objJack));
    until_line_done(talk, talk.strings[0]);
    EXPECT_GT(scale(talk.objPartner), scale(talk.objJack)) << "still Curly after line 0";
    until_line_done(talk, talk.strings[1]);
    // Index 1 is the last of her two lines, so its handover swaps the sizes. Two lines are still
    // to come, hence the flag is still unset.
    EXPECT_LT(scale(talk.objPartner), scale(talk.objJack));
    EXPECT_FALSE(VariableSystem::IsJackAndCurlySaid7());
    for (int i = 0; i < 60 * 30 && talk.object().active_self(); ++i) frames(1);
    EXPECT_FALSE(talk.object().active_self()) << "it closes by itself when the lines are told";
    EXPECT_TRUE(VariableSystem::IsJackAndCurlySaid7());
    EXPECT_FALSE(VariableSystem::IsJackAndCurlySaid8());
}

TEST_F(Conversation, ArthursPanelsChangeFaceAndNameLineByLine) {
    auto& talk = static_cast<UIJackAndArthurConversation&>(conversation_view(canvas, Talk::Arthur));
    talk.InitBefore();
    seconds_pass(1);
    struct Step {
        bool uncomfortable, humor, arthur, alfred, mermew;
        const char* name;
    };
    // Row i is the state after DoneStep(i). Between rows 2 and 3 Jack's face changes while
    // Mermew's panel and name stay.
    const Step after_line[] = {{true, false, true, false, false, "ARTHUR"},
                               {true, false, false, true, false, "ALFRED"},
                               {true, false, false, false, true, "MERMEW"},
                               {false, true, false, false, true, "MERMEW"}};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        talk.DoneStep(line);
        const Step& s = after_line[line];
        EXPECT_EQ(talk.avtJackUncomfortable->active_self(), s.uncomfortable);
        EXPECT_EQ(talk.avtJackHumor->active_self(), s.humor);
        EXPECT_EQ(talk.avtArthur->active_self(), s.arthur);
        EXPECT_EQ(talk.avtAlfred->active_self(), s.alfred);
        EXPECT_EQ(talk.avtMermew->active_self(), s.mermew);
        EXPECT_EQ(talk.txtNamePartner->text(), s.name);
        EXPECT_TRUE(talk.isGoClick);
    }
}

TEST_F(Conversation, AfterTheRescueOnlyTheFreedPartnerShowsAndItsOwnFlagIsSaved) {
    auto& talk = static_cast<UIJackAndAlfredConversation&>(conversation_view(canvas, Talk::Alfred));
    talk.InitAfter();
    seconds_pass(1);
    ASSERT_EQ(talk.strings.size(), 2u);
    EXPECT_EQ(talk.strings, talk.arrAlfredSaidSaveAfterWinLevel4) << "the After lines play";
    EXPECT_FALSE(shown(talk.objJack));
    EXPECT_FALSE(shown(talk.objPartner));
    EXPECT_TRUE(shown(talk.objAlfred));
    EXPECT_GT(scale(talk.objAlfred), 1);
    // Go completes the line being typed; a second tap on the same line does nothing.
    ASSERT_TRUE(tap("UIJackAndAlfredConversation/go"));
    frames(4);
    EXPECT_EQ(talk.txtNotify->text(), talk.strings[0]);
    // The tap has used up isGoClick; it stays false until a handover sets it again, so a repeated
    // tap has no effect.
    EXPECT_FALSE(talk.isGoClick);
    for (int i = 0; i < 60 * 30 && talk.object().active_self(); ++i) frames(1);
    EXPECT_TRUE(VariableSystem::IsJackAndAlfredSaid5());
    EXPECT_FALSE(VariableSystem::IsJackAndAlfredSaid4());
}

}  // namespace
}  // namespace gb
