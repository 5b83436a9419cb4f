#pragma once
// The first time a level holds a kind of piece the player has never met, a card over the
// whole screen shows that piece and says what it does; a tap anywhere puts it away. Each
// kind is introduced once per player: the store remembers it under "MetPiece.<kind>".
// With several new kinds on one board the cards follow one another. The first level's
// tutorial finger waits until the last card has gone.
// The rules are taught the same way on the first levels: the goal on the first, that a whole
// run slides as one on the second, the stars on the third, each once per player (the store
// remembers it under "Taught.<rule>").
// The menu's "How to play" shows every card in turn, as a lesson (the goal, slides, stars,
// the pieces, lives and the assists): it remembers nothing, and the last tap goes back to the
// menu.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"

class PieceCardScript : public platform::Behaviour {
public:
    static constexpr const char* kInstanceName = "PieceCard(Clone)";
    struct Kind {
        std::string key;                     // the store key's tail, "MetPiece." + key
        std::vector<std::string> prefixes;   // names of the pieces of this kind start so
        std::string markSprite;              // or: the pieces of this kind wear this sprite
        std::string sprite;                  // what the card shows
        std::string badge;                   // drawn over it, when the kind has one
        std::string jpnTitle, engTitle;
        std::string jpnText, engText;
        // A rule rather than a piece: taught when a level from this index on (from 0) is
        // played, or only in the lesson when -1.
        bool rule = false;
        int firstLevel = -1;
    };
    static const std::vector<Kind>& Kinds();
    static std::string StoreKey(const std::string& kindKey) { return "MetPiece." + kindKey; }
    static std::string StoreKey(const Kind& kind) { return kind.rule ? "Taught." + kind.key : StoreKey(kind.key); }
    // Remembers every kind as met and every rule as taught, for a player who needs no
    // introductions (the level checker).
    static void MarkAllMet(platform::SettingsStore& store);

    // Shows the card of the first rule due on this level that the player has not been taught,
    // else of the first kind on the board that the player has not met, if any.
    // Returns whether a card is up.
    static bool ShowIfNew(platform::Scene& scene);
    // Whether a card is on screen now.
    static bool IsShowing(platform::Scene& scene);
    // Starts the lesson of every kind, from the first. Returns whether a card is up.
    static bool ShowLesson(platform::Scene& scene);
    // Whether a lesson card is on screen now; EndLesson takes it away.
    static bool IsInLesson(platform::Scene& scene);
    static void EndLesson(platform::Scene& scene);

    // Fills the card for `kind`.
    void Present(const Kind& kind);
    // The tap that puts the card away: the kind is remembered as met and the next new one shows.
    void OnClickClose();

    const std::string& KindKey() const { return key_; }

private:
    static PieceCardScript* Show(platform::Scene& scene, const Kind& kind);
    static PieceCardScript* LessonCard(platform::Scene& scene);

    const Kind* kind_ = nullptr;
    std::string key_;
    int lessonIndex_ = -1;  // which kind of the lesson this card shows; -1 when it is no lesson
    void StartLessonCard(int index);
    // Every card made and not yet seen gone: the finger and the menu ask on every frame
    // whether a card or a lesson is up, which a look through all the scene's objects made costly.
    static inline std::vector<platform::ObjectRef> sShown;
};
