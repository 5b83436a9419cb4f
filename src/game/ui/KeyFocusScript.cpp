/*
 * Moves a highlight over what can be tapped and turns key presses into pointer taps. Each frame
 * Update rebuilds the list of targets, looks up the remembered focus in it, applies a move or a
 * tap and redraws the frame. What is kept between frames is the identity of the focus (a cell's
 * line and column, or an area's object), not a list index, because the list can differ from frame
 * to frame. A tap spans two updates: the press is queued in one, the release in the next.
 */
#include "game/ui/KeyFocusScript.h"

#include <algorithm>
#include <limits>

#include "game/board/BlockMovingScript.h"
#include "game/flow/StatusControlScript.h"
#include "game/ui/MenuScript.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Scene.h"

using S = StatusControlScript;

namespace {

// The highlight stands a little outside what it surrounds.
constexpr float kRingMargin = 1.12f;
// and never past the screen's edge; its sides keep one thickness whatever it surrounds.
constexpr float kInView = 0.985f;
constexpr float kEdge = 0.12f;

BlockMovingScript* Board(platform::Scene& scene) {
    platform::GameObject* controller = scene.Find("GameController");
    return controller ? controller->GetBehaviour<BlockMovingScript>() : nullptr;
}

MenuScript* Menu(platform::Scene& scene) {
    platform::GameObject* button = scene.Find("MenuButton");
    return button ? button->GetBehaviour<MenuScript>() : nullptr;
}

}  // namespace

// Fills two lists in step: entry i of `foci` says what entry i of the returned targets stands for.
// `foci` is appended to, so callers pass it in empty. Board cells come first, then the other
// areas.
std::vector<platform::FocusTarget> KeyFocusScript::Targets(std::vector<Focus>& foci) {
    std::vector<platform::FocusTarget> targets;
    platform::Scene& s = scene();
    // The highlight keeps to the board's cells, not to the tiles that slide through them: a
    // cell counts while the puzzle waits for the player and nothing covers its tile.
    std::vector<const platform::GameObject*> tiles;
    // Both bounds are checked because the line and column counts and the stored rows may disagree
    // in size.
    if (BlockMovingScript* board = Board(s); board && S::sGameStatus == S::MADE_PUZZLE)
        for (int l = 0; l < board->mSdLine && l < static_cast<int>(board->allocateDatas.size()); ++l)
            for (int c = 0; c < board->mSdColumn && c < static_cast<int>(board->allocateDatas[l].size()); ++c) {
                const auto& entry = board->allocateDatas[l][c];
                platform::GameObject* tile = entry ? entry->blockObject.get() : nullptr;
                if (tile == nullptr) continue;
                // Noted before the cover test below, so that a covered tile is also kept out of
                // the area list and cannot come back as an ordinary target.
                tiles.push_back(tile);
                platform::FocusTarget cell = platform::AreaTarget(*tile);
                // Another object answering at the tile's centre means the tap would go there. No
                // answer at all still leaves the cell in the list.
                if (const platform::GameObject* hit = platform::Input::HitTest(s, cell.centre); hit && hit != tile) continue;
                // Without its area the cell is known by line and column alone, so the focus stays
                // on the cell when a different tile comes to rest there.
                cell.area = {};
                targets.push_back(cell);
                foci.push_back({l, c, {}});
            }
    for (const platform::FocusTarget& area : platform::ReachableAreas(s)) {
        if (std::find(tiles.begin(), tiles.end(), area.area.get()) != tiles.end()) continue;
        targets.push_back(area);
        foci.push_back({-1, -1, area.area});
    }
    return targets;
}

// Builds the targets afresh, so the centre and size belong to this moment. A focus whose target
// has gone gives nothing, but is not cleared here; Update does that.
std::optional<platform::FocusTarget> KeyFocusScript::Focused() {
    if (!focus_) return std::nullopt;
    std::vector<Focus> foci;
    const std::vector<platform::FocusTarget> targets = Targets(foci);
    for (std::size_t i = 0; i < foci.size(); ++i)
        if (foci[i].line == focus_->line && foci[i].column == focus_->column && foci[i].area.get() == focus_->area.get())
            return targets[i];
    return std::nullopt;
}

// Round targets get the ring, others the four edges, and no target hides both. Each part may be
// missing and is then skipped.
void KeyFocusScript::Show(const std::optional<platform::FocusTarget>& target) {
    platform::GameObject* ring = gameObject().Find("Ring");
    platform::GameObject* edges[] = {gameObject().Find("Top"), gameObject().Find("Bottom"), gameObject().Find("Left"),
                                     gameObject().Find("Right")};
    if (ring) ring->SetActive(target && target->round);
    for (platform::GameObject* edge : edges)
        if (edge) edge->SetActive(target && !target->round);
    if (!target) return;
    // A card or board that covers the whole screen is framed at the screen's edge.
    platform::Engine& engine = platform::Engine::Current();
    const platform::Camera& camera = scene().MainCamera();
    const float halfH = camera.orthographicSize * kInView;
    const float halfW = halfH * static_cast<float>(engine.ScreenWidth()) / std::max(1, engine.ScreenHeight());
    // Each side is clamped to the view on its own. With an orthographic size of 5 and the camera
    // at y 0, halfH is 4.925: a target 12 high centred there would reach 6.72 up and down, and is
    // cut to 4.925 both ways.
    const float left = std::max(target->centre.x - target->size.x * kRingMargin / 2, camera.position.x - halfW);
    const float right = std::min(target->centre.x + target->size.x * kRingMargin / 2, camera.position.x + halfW);
    const float bottom = std::max(target->centre.y - target->size.y * kRingMargin / 2, camera.position.y - halfH);
    const float top = std::min(target->centre.y + target->size.y * kRingMargin / 2, camera.position.y + halfH);
    const float midX = (left + right) / 2, midY = (bottom + top) / 2;
    // The lower limit keeps the sizes positive even when clamping a target outside the view puts
    // right before left.
    const float w = std::max(right - left, kEdge), h = std::max(top - bottom, kEdge);
    // The parts are children of an unscaled object: their local scale is their world size.
    if (target->round) {
        if (!ring) return;
        ring->SetWorldPosition({midX, midY, 0});
        const float d = std::max(w, h);
        ring->SetLocalScale({d, d, 1});
        return;
    }
    // Same order as `edges`: top, bottom, left, right. Each bar is moved in by half its thickness,
    // so its outer side lies on the frame's border.
    const platform::Vec3 at[] = {{midX, top - kEdge / 2, 0}, {midX, bottom + kEdge / 2, 0}, {left + kEdge / 2, midY, 0},
                                 {right - kEdge / 2, midY, 0}};
    const platform::Vec3 size[] = {{w, kEdge, 1}, {w, kEdge, 1}, {kEdge, h, 1}, {kEdge, h, 1}};
    for (int i = 0; i < 4; ++i)
        if (edges[i]) {
            edges[i]->SetWorldPosition(at[i]);
            edges[i]->SetLocalScale(size[i]);
        }
}

// Only queues the press. The two flags tell the next Update to queue the release, and not to take
// this press for one of the pointer's own.
void KeyFocusScript::Tap(platform::Vec2 world) {
    platform::Engine& engine = platform::Engine::Current();
    const platform::Vec2 screen = scene().MainCamera().WorldToScreen(world, engine.ScreenWidth(), engine.ScreenHeight());
    engine.GetInput().Queue({platform::PointerInput::Press, screen});
    releaseDue_ = true;
    pressedByKey_ = true;
}

void KeyFocusScript::Update(float) {
    platform::Engine& engine = platform::Engine::Current();
    platform::Input& input = engine.GetInput();

    if (releaseDue_) {
        releaseDue_ = false;
        engine.GetInput().Queue({platform::PointerInput::Release, input.MouseScreen()});
    }
    // A tap of the pointer's own: the player has the pointer in hand again.
    if (input.MouseDownThisFrame() && !pressedByKey_) focus_.reset();
    // Cleared only after the check above, so the flag excuses a press for one Update and a real
    // pointer press after that drops the focus again.
    pressedByKey_ = false;

    // The gamepad's menu buttons work through Esc, as the keyboard's.
    if (input.KeyPressed("Pad Start")) input.QueueKey("Escape");
    // Escape also opens a closed menu, so B passes it on only while the menu is open.
    if (input.KeyPressed("Pad B"))
        if (MenuScript* menu = Menu(scene()); menu && menu->IsOpen()) input.QueueKey("Escape");

    std::vector<Focus> foci;
    const std::vector<platform::FocusTarget> targets = Targets(foci);
    // Index of the focus in this frame's lists; -1 when nothing is focused or the focused thing is
    // no longer a target.
    int current = -1;
    if (focus_)
        for (std::size_t i = 0; i < foci.size(); ++i)
            if (foci[i].line == focus_->line && foci[i].column == focus_->column && foci[i].area.get() == focus_->area.get())
                current = static_cast<int>(i);

    // With no targets the move is ignored and the branch below can still drop a stale focus.
    if (const std::optional<platform::FocusMove> move = platform::MovePressed(input); move && !targets.empty()) {
        int next = -1;
        if (current >= 0) {
            // A negative result means no move: the highlight stays where it is.
            next = platform::NextTarget(targets, targets[current].centre, *move);
        } else {
            // The first press lands on what is nearest the middle of the screen.
            float nearest = std::numeric_limits<float>::max();
            const platform::Vec2 middle = scene().MainCamera().position;
            for (std::size_t i = 0; i < targets.size(); ++i) {
                const platform::Vec2 d = targets[i].centre - middle;
                // Squared distances order the same as distances. On a tie the earlier target wins,
                // so a cell goes before an area.
                if (const float d2 = d.x * d.x + d.y * d.y; d2 < nearest) {
                    nearest = d2;
                    next = static_cast<int>(i);
                }
            }
        }
        if (next >= 0) {
            current = next;
            focus_ = foci[next];
        }
    } else if (focus_ && current < 0) {
        // What was highlighted went away (a board closed, the level ended).
        focus_.reset();
    }

    // Comes after the move, so a direction and a tap in the same frame tap the newly highlighted
    // target. With nothing highlighted the key does nothing.
    if (platform::TapPressed(input) && current >= 0) Tap(targets[current].centre);
    Show(current >= 0 ? std::optional<platform::FocusTarget>(targets[current]) : std::nullopt);
}
