#pragma once
// The game keeps its process-wide state in static fields, as a phone game does. Each class
// that owns some names their start values once and puts them back in its ResetStatics; a
// process that plays more than one game (the level checker, autoplay checks, tests) calls
// this before each new game, and it calls every one of those resets.
void ResetGameStatics();
// The same but for the ad broker's state, which lasts the process as the ad services do (their
// handlers are subscribed once): what a new scene, or a game run inside another one, starts from.
void ResetSceneStatics();
