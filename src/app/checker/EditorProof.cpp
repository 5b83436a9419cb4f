/*
 * Proves that a level drawn in the editor can be won and needs at least one slide, then settles
 * its scramble and slide budget. EditorProof is a state machine driven by Advance: it checks the
 * board, wins it solved and perturbed, scrambles it, searches for the fewest slides and proves the
 * final level. A scramble that wins too easily leads back to Scramble, while a fault that cannot
 * be mended ends in Refuse. Tries run on the level installed in shared tables, so level_ must be
 * installed again after each change. next_ is the cursor of whichever stage is running.
 */
#include "app/checker/EditorProof.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "app/checker/LevelSearch.h"
#include "app/checker/NestedTry.h"
#include "app/checker/ScrambleWalk.h"
#include "app/checker/TapPlans.h"
#include "app/checker/TurnSettings.h"
#include "game/board/LevelBoards.h"
#include "game/levels/ExtraLevels.h"
#include "model/levels/LevelFaults.h"
#include "model/levels/LevelSheets.h"

namespace checker {

using tapboard::Tap;
using tapboard::TapBoard;

// Named, not anonymous: the sources compile in batches with the checker's other files.
namespace editor_proof {

using Clock = std::chrono::steady_clock;

constexpr int kScrambles = 4;              // scrambles made before the level is given up
constexpr std::size_t kLayoutLimit = 4000; // layouts short of the solved board's slides
// With a fewest of 3 the player gets 4 slides, or more if the proved taps need more.
constexpr int kSlack = 1;                  // slides the budget allows beyond the fewest

struct Words {
    std::string jpn, eng;
};

// Turns a fragment from Explain or When into a full sentence. The cast matters: toupper is
// undefined for negative char values.
Words Sentence(const Words& w) {
    Words out = w;
    if (!out.eng.empty()) out.eng[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out.eng[0])));
    out.eng += ".";
    out.jpn += "。";
    return out;
}

// What the donut did in a lost try, as a player would say it.
Words Explain(const NestedOutcome& o, int columns, int basket) {
    if (!o.problem.empty()) return {"レベルを遊べませんでした (" + o.problem + ")", "the game could not play the level (" + o.problem + ")"};
    if (o.swallowed) return {"ブラックホールがドーナツを吸い込みます", "a black hole swallows the donut"};
    if (o.end == "DONUTS_SLEEP") return {"ドーナツが盤の上で止まってしまいます", "the donut comes to rest on the board"};
    if (o.end == "DONUTS_LOOP") return {"ドーナツがワープから抜け出せません", "the donut loops through the warps for ever"};
    if (o.end == "DONUTS_FALL") {
        // The board is taken as 4 units wide and centred on 0. With 8 columns a cell is 0.5 wide,
        // and a basket in column 2 stands at (2 - 4 + 0.5) * 0.5 = -0.75.
        const float cell = 4.0f / static_cast<float>(columns);
        const float basketX = ((static_cast<float>(basket) - columns * 0.5f) + 0.5f) * cell;
        if (o.lastX < -2.0f) return {"ドーナツが左からこぼれ落ちます", "the donut falls out at the left"};
        if (o.lastX > 2.0f) return {"ドーナツが右からこぼれ落ちます", "the donut falls out at the right"};
        if (o.lastX < basketX) return {"ドーナツがかごの左に落ちます", "the donut falls to the left of the basket"};
        return {"ドーナツがかごの右に落ちます", "the donut falls to the right of the basket"};
    }
    // Every end not named above is told as a try that ran out of time.
    return {"ドーナツが45秒たっても転がり続けます", "the donut is still rolling after 45 seconds"};
}

// The change of a perturbed try, as the start of a sentence.
Words When(const Perturbation& p) {
    // A wait is told by itself; shift and friction are not looked at then.
    if (p.waitFrames > 0) return {"ロールを1秒遅く押すと", "when the roll is pressed a second later"};
    Words w{"", "when"};
    if (p.donutShift != 0) {
        w.jpn += p.donutShift > 0 ? "ドーナツが少し右から落ちると" : "ドーナツが少し左から落ちると";
        w.eng += p.donutShift > 0 ? " the donut starts a little to the right" : " the donut starts a little to the left";
    }
    if (p.frictionScale != 1) {
        if (p.donutShift != 0) {
            // Swaps the closing particle for a comma so that the friction clause can follow. Its
            // length is measured in bytes, as the character takes several.
            w.jpn = w.jpn.substr(0, w.jpn.size() - std::string("と").size()) + "、";
            w.eng += " and";
        }
        w.jpn += p.frictionScale < 1 ? "少し滑りやすいと" : "少し滑りにくいと";
        w.eng += p.frictionScale < 1 ? " the board is a little more slippery" : " the board is a little rougher";
    }
    return w;
}

const Words kWonWithTurns{"スライドなしで勝ててしまいます: 回すだけでクリアできます",
                          "won without a slide: the scrambled board wins by turning tiles alone"};
const Words kWonAsItStands{"スライドなしで勝ててしまいます: 混ぜた盤のままでクリアできます",
                           "won without a slide: the scrambled board wins as it stands"};
const Words kNoScramble{"スライドが必要な混ぜ方が見つかりません", "no scramble was found that needs a slide to undo"};

// The same board is scrambled the same way each time it is proved.
std::uint64_t Seed(const TableLevel& level) {
    // Each value is xored in before a multiplication, so the order of the cells counts as well as
    // their contents. Angles lose any fraction in the cast.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](long long v) { h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull; };
    mix(level.board.Lines());
    mix(level.board.Columns());
    mix(level.donut);
    mix(level.basket);
    for (int l = 0; l < level.board.Lines(); ++l)
        for (int c = 0; c < level.board.Columns(); ++c) {
            const model::Cell& cell = level.board.at(l, c);
            mix(cell.kind);
            mix(static_cast<long long>(cell.angle));
            mix(cell.fixed);
        }
    return h;
}

class EditorProof : public LevelProof {
public:
    EditorProof(platform::Engine& host, std::function<void()> rehost, const TableLevel& solved)
        : host_(host), rehost_(std::move(rehost)), level_(solved), index_(static_cast<int>(model::Sheets().size())),
          robust_(RobustnessSet(false)), random_(Seed(solved)) {
        // The level's own taps are dropped, so the first tries play the board exactly as drawn;
        // MakeScramble fills them in later.
        level_.taps.clear();
        level_.moves = 1;
    }
    // Takes the level out of the shared list, whether the proof finished or was dropped halfway.
    // As the list is global, a second proof alive at the same time would overwrite this one's
    // level.
    ~EditorProof() override { gExtraLevels.clear(); }

    bool Advance(double milliseconds) override {
        const auto until = Clock::now() + std::chrono::duration<double, std::milli>(milliseconds);
        // At least one step runs, even with no time given. The clock is read only between steps,
        // so a step once begun is finished even if it overruns.
        do Step();
        while (stage_ != Stage::Done && Clock::now() < until);
        return stage_ == Stage::Done;
    }
    float Progress() const override { return progress_; }
    const ProofVerdict& Verdict() const override { return verdict_; }

private:
    enum class Stage { Check, Solved, Robust, Scramble, Start, Turns, Plans, Final, Done };

    // The level takes the index just past the built-in sheets. Tries and planners are given only
    // that index, so they see a change to level_ only after this call.
    void Install() {
        gExtraLevels = {level_};
        PutLevelInTable(static_cast<std::size_t>(index_), level_);
    }

    void Reach(float from, float to, std::size_t done, std::size_t total) {
        const float part = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f;
        // Progress never runs backwards. Turn setting 5 of 10 gives 0.3 + 0.15 * 0.5 = 0.375; if a
        // new scramble then starts over at 1 of 10, worth 0.315, 0.375 stays. An empty total
        // counts as done.
        progress_ = std::max(progress_, from + (to - from) * std::min(part, 1.0f));
    }

    void Refuse(const Words& why) {
        const Words s = Sentence(why);
        // Needed because Final sets proved before its last test, which can still refuse.
        verdict_.proved = false;
        verdict_.whyJpn = s.jpn;
        verdict_.whyEng = s.eng;
        Close();
    }

    void Close() {
        progress_ = 1;
        stage_ = Stage::Done;
    }

    // One real try of the installed level: a step of the proof.
    NestedOutcome Play(const std::vector<Tap>& taps, const Perturbation& p = {}) {
        return PlayNestedTry(host_, rehost_, index_, taps, p);
    }

    Words Loss(const NestedOutcome& o) const { return Explain(o, level_.board.Columns(), level_.basket); }

    void Step() {
        switch (stage_) {
            case Stage::Check: return Check();
            case Stage::Solved: return Solved();
            case Stage::Robust: return Robust();
            case Stage::Scramble: return MakeScramble();
            case Stage::Start: return Start();
            case Stage::Turns: return Turns();
            case Stage::Plans: return Plans();
            case Stage::Final: return Final();
            case Stage::Done: return;
        }
    }

    void Check() {
        if (auto fault = model::BoardFault(level_)) return Refuse({"この盤は遊べません: " + *fault, "the board cannot be played: " + *fault});
        int in = 0, out = 0;
        for (int l = 0; l < level_.board.Lines(); ++l)
            for (int c = 0; c < level_.board.Columns(); ++c) {
                in += level_.board.at(l, c).kind == model::WARP_IN;
                out += level_.board.at(l, c).kind == model::WARP_OUT;
            }
        // Only the numbers are compared, so a board without warps passes.
        if (in != out)
            return Refuse({"ワープは入口と出口の両方が必要です", "a warp needs both gates: place an entrance and an exit"});
        const TapBoard solved = TapBoard::Solved(level_.board);
        bool slides = false;
        for (int l = 0; l < solved.Lines(); ++l)
            for (int c = 0; c < solved.Columns(); ++c) slides = slides || solved.CanSlide(l, c, 1);
        if (!slides)
            return Refuse({"スライドできるタイルがありません: 空きマスのとなりのタイルを固定しないでください",
                           "no tile can slide: leave a tile beside the empty cell loose"});
        Install();
        stage_ = Stage::Solved;
    }

    void Solved() {
        const auto r = Play({});
        if (!r.won) return Refuse(Loss(r));
        Reach(0, 0.05f, 1, 1);
        stage_ = Stage::Robust;
        next_ = 0;
    }

    void Robust() {
        const auto r = Play({}, robust_[next_]);
        if (!r.won) {
            const Words when = When(robust_[next_]), loss = Loss(r);
            return Refuse({"きわどすぎます: " + when.jpn + "、" + loss.jpn, "too close a call: " + when.eng + ", " + loss.eng});
        }
        Reach(0.05f, 0.3f, ++next_, robust_.size());
        if (next_ == robust_.size()) stage_ = Stage::Scramble;
    }

    void MakeScramble() {
        // lastLoss_ tells why the latest scramble that got as far as a try was turned down, or
        // that none was found.
        if (scrambles_ == kScrambles) return Refuse(lastLoss_);
        ++scrambles_;
        const int walk = 4 + random_.Below(4);
        const TapBoard solved = TapBoard::Solved(level_.board);
        // Each scramble starts from the solved board again, so failed ones do not pile up.
        level_.taps.clear();
        for (Tap t : RandomScramble(solved, walk, random_)) level_.taps.push_back(t);
        // Leaves the planner room beyond the walk: 5 steps give a budget of 8. It is provisional,
        // as Turns and SetBudget replace it.
        level_.moves = walk + 3;
        Install();
        home_ = PlanTaps(index_, tapboard::SolvedLevel(index_));
        if (!home_ || home_->slides < 1) return;  // back home without a slide: another scramble
        // The tiles that turn or mirror where they stand, every other setting of them.
        auto settings = TurnSettings(index_, tapboard::ScrambledLevel(index_));
        if (!settings)
            return Refuse({"その場で回るタイルが多すぎて確かめきれません",
                           "too many tiles turn or mirror where they stand to try every setting of them"});
        // The first setting is the board as it stands, which Start tries, so only the rest are
        // kept.
        turnSets_.assign(std::make_move_iterator(settings->begin() + 1), std::make_move_iterator(settings->end()));
        stage_ = Stage::Start;
    }

    void Start() {
        const auto r = Play({});
        // A win without any tap means there is nothing to solve, so the scramble is thrown away.
        if (r.won) {
            lastLoss_ = kWonAsItStands;
            stage_ = Stage::Scramble;
            return;
        }
        next_ = 0;
        stage_ = Stage::Turns;
    }

    void Turns() {
        if (next_ < turnSets_.size()) {
            const auto r = Play(turnSets_[next_]);
            if (r.won) {
                lastLoss_ = kWonWithTurns;
                stage_ = Stage::Scramble;
                return;
            }
            Reach(0.3f, 0.45f, ++next_, turnSets_.size());
            return;
        }
        // Every layout with fewer slides than the solved board, fewest first: the first that
        // wins tells the fewest slides a player needs.
        level_.moves = home_->slides - 1;
        Install();
        // The planner reads the budget from the installed level. With a way home of 3 slides it
        // looks at layouts up to 2 slides away; with 1 there is nothing shorter to try and the
        // list stays empty.
        plans_ = level_.moves > 0 ? ReachablePlans(index_, kLayoutLimit + 1) : std::vector<TapPlan>{};
        // One plan more than the limit was asked for, so exactly 4000 still passes and 4001 shows
        // that there are too many.
        if (plans_.size() > kLayoutLimit)
            return Refuse({"動かし方が多すぎて確かめきれません: タイルをいくつか固定してください",
                           "there are too many ways to slide the tiles to try them all: fix some tiles"});
        std::erase_if(plans_, [](const TapPlan& p) { return p.slides == 0; });  // turns alone were tried
        next_ = 0;
        stage_ = Stage::Plans;
    }

    void Plans() {
        // No shorter layout won, so the way back to the solved board is the fewest. Otherwise the
        // first win settles it, because plans come fewest slides first.
        if (next_ == plans_.size()) return Decide(*home_);
        const auto r = Play(plans_[next_].taps);
        if (r.won) return Decide(plans_[next_]);
        Reach(0.45f, 0.9f, ++next_, plans_.size());
    }

    // The fewest slides are known; the taps of a robust win within the budget come next.
    void Decide(const TapPlan& fewest) {
        fewest_ = fewest.slides;
        candidates_.clear();
        // The shorter win is tried first, with the way home as a fallback in case it does not
        // survive the perturbed tries.
        if (fewest.slides < home_->slides) candidates_.push_back(fewest);
        candidates_.push_back(*home_);
        next_ = 0;
        stage_ = Stage::Final;
        SetBudget();
    }

    void SetBudget() {
        // With a fewest of 2 and a way home of 5, the short plan gets max(3, 2) = 3 slides;
        // falling back to the way home raises it to max(3, 5) = 5. fewest_ itself stays 2.
        level_.moves = std::max(fewest_ + kSlack, candidates_.front().slides);
        Install();
    }

    // The level as it will be shared, proved once more with the candidate taps: as laid out
    // and in every perturbed try.
    void Final() {
        const Perturbation nominal;
        // Try 0 is the unperturbed one, so the perturbations are shifted by one: 6 of them make 7
        // tries.
        const Perturbation& p = next_ == 0 ? nominal : robust_[next_ - 1];
        const auto r = Play(candidates_.front().taps, p);
        if (!r.won) {
            // One lost try rules the candidate out. The next starts again from try 0 with its own
            // budget, as wins under another budget prove nothing for it.
            candidates_.erase(candidates_.begin());
            if (candidates_.empty()) {
                const Words loss = Loss(r);
                if (next_ == 0) return Refuse(loss);
                const Words when = When(p);
                return Refuse({"きわどすぎます: " + when.jpn + "、" + loss.jpn, "too close a call: " + when.eng + ", " + loss.eng});
            }
            next_ = 0;
            SetBudget();
            return;
        }
        Reach(0.9f, 1.0f, ++next_, robust_.size() + 1);
        if (next_ <= robust_.size()) return;
        verdict_.proved = true;
        verdict_.level = model::CodedLevel{level_, fewest_};
        verdict_.winningTaps = candidates_.front().taps;
        // The code itself is discarded; encoding is run only to learn whether it throws, so that a
        // proved level can also be shared.
        try {
            (void)model::EncodeLevel(verdict_.level);
        } catch (const std::invalid_argument& e) {
            return Refuse({std::string("コードにできません: ") + e.what(), std::string("the level cannot be written as a code: ") + e.what()});
        }
        Close();
    }

    platform::Engine& host_;
    std::function<void()> rehost_;
    TableLevel level_;
    int index_;
    std::vector<Perturbation> robust_;
    Random random_;
    Stage stage_ = Stage::Check;
    std::size_t next_ = 0;
    int scrambles_ = 0;
    Words lastLoss_ = kNoScramble;
    // Set whenever Scramble hands over to Start, so the later stages may dereference it without a
    // test.
    std::optional<TapPlan> home_;
    std::vector<std::vector<Tap>> turnSets_;
    std::vector<TapPlan> plans_;
    std::vector<TapPlan> candidates_;
    int fewest_ = 0;
    float progress_ = 0;
    ProofVerdict verdict_;
};

}  // namespace editor_proof

// The prover keeps a reference to host, which must outlive it and its proofs. The content folder
// is set at the start of each proof, before any try is played.
LevelProver MakeEditorProver(platform::Engine& host, std::string assetsRoot, std::function<void()> rehost) {
    return [&host, assetsRoot = std::move(assetsRoot), rehost = std::move(rehost)](const TableLevel& solved) {
        SetTryAssets(assetsRoot);
        return std::unique_ptr<LevelProof>(new editor_proof::EditorProof(host, rehost, solved));
    };
}

}  // namespace checker
