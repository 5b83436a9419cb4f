#pragma once
// The game keeps its process-wide state in static fields, as a phone game does. A process
// that plays more than one game (the level checker, autoplay checks, tests) puts them back
// to their start values before each new game.
void ResetGameStatics();
