#pragma once
// A fixed caption in both of the game's languages: the text label on the same object gets
// the Japanese or the English one when the object starts, and again whenever the language
// changes.
#include <string>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class LocalizedTextScript : public platform::Behaviour {
public:
    std::string jpn;
    std::string eng;

    void Start() override;
    void Update(float dt) override;

    // Gives the label on `object` both texts now: shown at once, and followed on a change of
    // language when the object carries this behaviour.
    static void Set(platform::GameObject& object, const std::string& jpn, const std::string& eng);

private:
    bool shownJapanese = false;
};
