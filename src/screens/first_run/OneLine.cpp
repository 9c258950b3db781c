#include "screens/first_run/OneLine.h"

#include "platform/display/TextField.h"

namespace lumo {

OneLine::OneLine(const GameContext& game, Owner& owner, int row)
    : Clip(game.stage, "OneLine")
    , myLine_(row)
{
    for (int key = 0; key < Kana::keysPerRow; ++key) {
        game.myClickManager.addEventListener(button(key), [this, &owner, key](const PointerEvent& tap) {
            // A key travels with the finger that scrolls the list, so a drag ends on it too.
            const Point travel = owner.travelOf(tap);
            if (travel.x < width() / 2 && travel.y < height() / 2)
                owner._outPutString({mode_, myLine_, key});
        });
    }
    setScript(mode_);
}

void OneLine::setScript(KanaScript script)
{
    mode_ = script;
    for (int key = 0; key < Kana::keysPerRow; ++key)
        button(key).textField("char_txt").setText(Kana{script, myLine_, key}.text());
}

} // namespace lumo
