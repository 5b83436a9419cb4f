#pragma once
// A fixed caption in both of the game's languages: the text label on the same object gets
// the Japanese or the English one when the object starts, and again whenever the language
// changes.
#include <string>

#include "platform/Behaviour.h"

class LocalizedTextScript : public platform::Behaviour {
public:
    std::string jpn;
    std::string eng;

    void Start() override;
    void Update(float dt) override;

private:
    bool shownJapanese = false;
};
