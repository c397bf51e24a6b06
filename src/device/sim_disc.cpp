#include "device/sim_disc.h"

namespace dm {

SimDisc SimDisc::FromLengths(const std::vector<int32_t>& lengthsMs, int32_t firstStart) {
    SimDisc disc;
    int32_t at = firstStart;
    for (int32_t len : lengthsMs) {
        disc.starts.push_back(at);
        at += len;
    }
    disc.leadOut = at;
    return disc;
}

} // namespace dm
