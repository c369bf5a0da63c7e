/*
 * Keeps a record per turn and turns bubble deaths into points and combos. Registering a bubble
 * puts it on the current turn's pending list and hooks its death event; the death adds the
 * bubble's points, books them in the record that holds it, and may settle a combo. EndTurn settles
 * a complete turn at once; otherwise later deaths do it through Scored. Settling a combo may erase
 * the record, so pointers to it must not be kept.
 */
#include "level/score_manager.h"

#include <algorithm>
#include <memory>

#include "bubble/ball.h"
#include "level/game_play.h"
#include "level/mainscript.h"
#include "platform/base/log.h"
#include "platform/system/random.h"

namespace gb {

namespace {

int& shared_counter(int ScoreManager::*member) {
    static int nothing = 0;
    // Zeroed on each call, so a value written through the reference while no manager lives is not
    // read back later.
    nothing = 0;
    ScoreManager* manager = ScoreManager::instance();
    return manager ? manager->*member : nothing;
}

bool super_now() {
    return GamePlay::Instance && GamePlay::Instance->isSuper;
}

void add_score(int points) {
    if (mainscript* level = mainscript::Instance.get()) level->set_Score(level->Score() + points);
}

}  // namespace

int ScoreManager::turnCount() {
    return shared_counter(&ScoreManager::m_turnCount);
}
void ScoreManager::set_turnCount(int value) {
    if (instance()) instance()->m_turnCount = value;
}
int ScoreManager::popStreak() {
    return shared_counter(&ScoreManager::m_popStreak);
}
void ScoreManager::set_popStreak(int value) {
    if (instance()) instance()->m_popStreak = value;
}
int ScoreManager::dropStreak() {
    return shared_counter(&ScoreManager::m_dropStreak);
}
void ScoreManager::set_dropStreak(int value) {
    if (instance()) instance()->m_dropStreak = value;
}
std::map<int, TurnScoreData>* ScoreManager::scoreData() {
    return instance() ? &instance()->m_scoreData : nullptr;
}

void ScoreManager::awake() {
    m_instance = *this;
    // Register ignores bubbles when the current turn has no record, so the first one must exist
    // before any shot.
    AddTurn(m_turnCount, {});
}

void ScoreManager::on_destroy() {
    // A manager destroyed after a newer one has taken over must not clear the newer one's
    // reference.
    if (m_instance.get() == this) m_instance.reset();
}

TurnScoreData* ScoreManager::TryGetTurn(int turn) {
    auto it = m_scoreData.find(turn);
    return it == m_scoreData.end() ? nullptr : &it->second;
}

void ScoreManager::AwardPopPoint(ball& bubble, bool issuper) {
    if (instance()) instance()->Register(bubble, issuper, Kind::Pop);
}

void ScoreManager::AwardDropPoint(ball& bubble, bool issuper) {
    if (instance()) instance()->Register(bubble, issuper, Kind::Drop);
}

void ScoreManager::Register(ball& bubble, bool issuper, Kind kind) {
    TurnScoreData* record = TryGetTurn(m_turnCount);
    if (!record) return;
    record->m_isSuper = issuper;
    // A bubble may outlive the manager, so the handlers test this reference before scoring.
    Ref<ScoreManager> keeper = *this;
    if (kind == Kind::Pop) {
        // The pop handler takes itself off the bubble before scoring.
        auto id = std::make_shared<int>(0);
        *id = bubble.add_DeathEvent([keeper, id](ball& b) {
            // The id is known only after add_DeathEvent returns, so the lambda shares an int that
            // is filled in afterwards.
            b.remove_DeathEvent(*id);
            if (keeper) keeper->OnPopDeath(b);
        });
        record->m_poppedBalls.emplace_back(bubble);
    } else {
        bubble.add_DeathEvent([keeper](ball& b) {
            if (keeper) keeper->OnDropDeath(b);
        });
        record->m_droppedBalls.emplace_back(bubble);
    }
}

void ScoreManager::OnPopDeath(ball& bubble) {
    Scored(bubble, Kind::Pop);
}

void ScoreManager::OnDropDeath(ball& bubble) {
    Scored(bubble, Kind::Drop);
}

// Reads the super flag from the turn that is open now. A target in super gives 50 + 500 = 550;
// otherwise the bonus goes on top of the bubble's own score_exp or score_fall.
int ScoreManager::PointsOf(const ball& bubble, Kind kind) {
    const TurnScoreData* current = TryGetTurn(m_turnCount);
    if (!current) return 0;
    int points = current->m_isSuper ? kSuperPoints
                                    : (kind == Kind::Pop ? bubble.ballData.score_exp : bubble.ballData.score_fall);
    if (bubble.isTarget) points += kTargetBonus;
    return points;
}

void ScoreManager::Scored(ball& bubble, Kind kind) {
    const int points = PointsOf(bubble, kind);
    // The level score gets the points even when no record holds the bubble, as after a Reset.
    add_score(points);
    // Must precede ProcessPop and ProcessDrop, which take the bubble off the pending list GetTurn
    // searches.
    const int turn = GetTurn(bubble);
    TurnScoreData* record = turn < 0 ? nullptr : TryGetTurn(turn);
    if (!record) return;
    if (kind == Kind::Pop)
        record->ProcessPop(points, bubble);
    else
        record->ProcessDrop(points, bubble);
    if (!record->m_isSuper && !super_now())
        if (mainscript* level = mainscript::Instance.get()) {
            if (kind == Kind::Pop)
                level->PopupScoreforBall(points, bubble.object().position(), false, 2);
            else
                level->PopupDropScore(points, bubble.object().position());
        }
    // The open turn may still gain bubbles, so its combos wait for EndTurn.
    if (turn >= m_turnCount) return;
    // A turn that ended with bubbles still pending settles once its last one of the kind has died.
    if (kind == Kind::Pop && !record->m_popScored && record->popComplete()) ScorePopCombo(turn);
    if (kind == Kind::Drop && !record->m_dropScored && record->dropComplete()) ScoreDropCombo(turn);
}

void ScoreManager::EndTurn() {
    log::debug("endTurn");
    ScoreManager* keeper = instance();
    if (!keeper) return;
    if (TurnScoreData* record = keeper->TryGetTurn(keeper->m_turnCount)) {
        if (record->isComplete()) {
            log::debug("Endturn - isComplete");
            keeper->ScoreCombos(keeper->m_turnCount);
        }
        ++keeper->m_turnCount;
    }
    keeper->AddTurn(keeper->m_turnCount, {});
}

void ScoreManager::ScoreCombos(int turn) {
    if (!HasTurn(turn)) return;
    // The drop combo may erase the record; ScorePopCombo looks it up again and then does nothing.
    // A super turn paid for its drops thus gets no pop combo.
    ScoreDropCombo(turn);
    ScorePopCombo(turn);
}

// Erases the record once both combos are marked, or at once after a payment in super. Callers must
// not touch the record afterwards.
void ScoreManager::Settled(int turn, TurnScoreData& record, bool paidInSuper) {
    if ((record.m_popScored && record.m_dropScored) || paidInSuper) RemoveTurn(turn);
}

void ScoreManager::ScorePopCombo(int turn) {
    TurnScoreData* record = TryGetTurn(turn);
    if (!record || record->m_popScored) return;
    const bool super = record->m_isSuper;
    // A super turn leaves the streak as it was; any other turn without scoring pops sets it to 0.
    if (!super) m_popStreak = record->m_popped ? m_popStreak + 1 : 0;
    // The first popping turn pays nothing: streak 1 gives 0, streak 3 gives 2, streak 7 and above
    // give 6. Super adds 1, so 120 points at streak 3 pay 240, or 360 in super.
    const int multiplier = std::clamp(m_popStreak - 1, 0, kMostPopMultiplier) + (super ? 1 : 0);
    const int amount = record->scorePop * multiplier;
    if (amount >= 1) {
        add_score(amount);
        const std::string word = super ? GetSuperText(multiplier) : GetNormalText();
        if (mainscript* level = mainscript::Instance.get())
            level->ShowScoreCombo(amount, word, record->averagePopPosition(), false);
    }
    record->MarkPopAsScored();
    Settled(turn, *record, super && amount >= 1);
}

void ScoreManager::ScoreDropCombo(int turn) {
    TurnScoreData* record = TryGetTurn(turn);
    if (!record || record->m_dropScored) return;
    const bool super = record->m_isSuper;
    if (!super) m_dropStreak = record->m_dropped ? m_dropStreak + 1 : 0;
    // Unlike pops, the first dropping turn already pays: streaks 1, 2 and 3 give 2, 4 and 6, where
    // the cap holds. Super adds 1.
    const int multiplier = std::clamp(2 * m_dropStreak, 0, kMostDropMultiplier) + (super ? 1 : 0);
    const int amount = record->scoreDrop * multiplier;
    if (amount >= 1) {
        add_score(amount);
        if (super)
            if (mainscript* level = mainscript::Instance.get())
                level->ShowScoreCombo(amount, GetSuperText(m_dropStreak), record->averageDropPosition(), false);
    }
    record->MarkDropAsScored();
    Settled(turn, *record, super && amount >= 1);
}

int ScoreManager::GetTurn(const ball& bubble) const {
    auto holds = [&](const std::vector<Ref<ball>>& list) {
        return std::ranges::any_of(list, [&](const Ref<ball>& entry) { return entry.get() == &bubble; });
    };
    // Records run in ascending turn order, so a bubble listed twice counts for the earliest turn.
    for (const auto& [turn, record] : m_scoreData)
        if (holds(record.m_poppedBalls) || holds(record.m_droppedBalls)) return turn;
    return -1;
}

std::string ScoreManager::GetSuperText(int streak) {
    static const char* const kWords[] = {"SUPER COMBO", "MEGA COMBO", "ULTRA COMBO", "GIGA COMBO"};
    if (streak <= 0) return {};
    return kWords[std::min(streak, 4) - 1];
}

std::string ScoreManager::GetNormalText() {
    static const char* const kWords[] = {"SUPER!", "NICE!", "GREAT!", "COOL"};
    return kWords[Random::range(0, 4)];
}

void ScoreManager::Reset() {
    ScoreManager* keeper = instance();
    if (!keeper) return;
    keeper->m_popStreak = keeper->m_dropStreak = 0;
    if (mainscript* level = mainscript::Instance.get()) level->set_Score(0);
    keeper->m_turnCount = 1;
    keeper->m_scoreData.clear();
    keeper->AddTurn(1, {});
}

}  // namespace gb
