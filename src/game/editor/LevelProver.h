#pragma once
// What the level editor needs of a proof: that the level it built wins in the real game and is
// a puzzle. The proof plays whole games of its own (the real templates, physics and input), so
// it lives with the app's level checker, which installs a maker of proofs here before the
// first scene loads, as autoplay is installed. The editor only drives a proof a slice at a
// time, once a frame, and shows how far it has come: the window and the page never freeze.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/board/TapBoard.h"
#include "model/levels/LevelCode.h"
#include "model/levels/TableLevel.h"

// How a proof ended. A proved level carries what it was proved with; a refused one, why, in
// words a player understands.
struct ProofVerdict {
    bool proved = false;
    model::CodedLevel level;  // the board as built, its scramble, its budget and three-star mark
    // The taps of the proved win from the scramble, the fewest slides that held in every try.
    std::vector<tapboard::Tap> winningTaps;
    std::string whyJpn;
    std::string whyEng;
};

class LevelProof {
public:
    virtual ~LevelProof() = default;
    // Works on for about `milliseconds` of wall time, at least one step of it; returns true
    // once the verdict is in. The main thread is the caller's again when this returns.
    virtual bool Advance(double milliseconds) = 0;
    // From 0 to 1, never going back.
    virtual float Progress() const = 0;
    // Once Advance has returned true.
    virtual const ProofVerdict& Verdict() const = 0;
};

// Starts the proof of a solved board with its donut and basket (no scramble, no budget).
using LevelProver = std::function<std::unique_ptr<LevelProof>(const TableLevel& solved)>;

void InstallLevelProver(LevelProver prover);
// Null when none is installed (a build without the checker): the editor then says so.
const LevelProver& InstalledLevelProver();
