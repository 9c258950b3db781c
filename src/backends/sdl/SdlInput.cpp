/*
 * Turns SDL events into calls on the stage's pointer and keyboard, converting window coordinates
 * to stage points on the way. One flag, set by a left press, decides whether later motion, release
 * or loss of the pointer reaches the stage. Text input runs apart from the events: followFocus()
 * compares the focused field with the last one served and restarts input on a change.
 */
#include "backends/sdl/SdlInput.h"

#include "backends/sdl/SdlWindow.h"
#include "platform/Stage.h"
#include "platform/display/TextField.h"

namespace lumo {

SdlInput::SdlInput(Stage& stage, const SdlWindow& window)
    : stage_(stage)
    , window_(window)
{
    // SDL 2 can start with text input on; it stays off until followFocus() finds a focused field.
    SDL_StopTextInput();
}

void SdlInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            isDown_ = true;
            stage_.pointer().press(at(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (isDown_)
            stage_.pointer().move(at(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release with no press still open, such as one after dropPointer(), is swallowed here.
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(isDown_, false))
            stage_.pointer().release(at(event.button.x, event.button.y));
        break;
    case SDL_TEXTINPUT:
        stage_.keyboard().type(event.text.text);
        break;
    case SDL_TEXTEDITING:
        stage_.keyboard().compose(event.edit.text);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE)
            stage_.keyboard().backspace();
        break;
    }
}

void SdlInput::dropPointer()
{
    if (std::exchange(isDown_, false))
        stage_.pointer().leave();
}

void SdlInput::followFocus()
{
    const TextField* field = stage_.keyboard().focused();
    // Stopping also drops the composition, which the field that lost the focus has kept.
    if (std::exchange(served_, field) == field)
        return;
    SDL_StopTextInput();
    if (field) {
        SDL_StartTextInput();
        const SDL_Rect box = toSdl(window_.fromStage(field->stageBounds()));
        SDL_SetTextInputRect(&box);
    }
}

Point SdlInput::at(int x, int y) const
{
    return window_.toStage({static_cast<double>(x), static_cast<double>(y)});
}

} // namespace lumo
