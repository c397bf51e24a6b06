#include "player/engine/player_state.h"

namespace dm {

const char* PlayModeCaption(PlayMode mode) {
    switch (mode) {
    case PlayMode::Random: return "Random";
    case PlayMode::Intro: return "Intro";
    case PlayMode::Point: return "Point";
    case PlayMode::Once: return "Once";
    case PlayMode::Normal: return "Normal";
    case PlayMode::Program: return "Program";
    case PlayMode::Thumb: return "Thumb";
    }
    return "Normal";
}

} // namespace dm
