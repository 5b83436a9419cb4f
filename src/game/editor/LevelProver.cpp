/*
 * Keeps one process-wide proof maker in a function-local static, empty until one is installed.
 */
#include "game/editor/LevelProver.h"

namespace {
LevelProver& Installed() {
    static LevelProver prover;
    return prover;
}
}  // namespace

void InstallLevelProver(LevelProver prover) { Installed() = std::move(prover); }

const LevelProver& InstalledLevelProver() { return Installed(); }
