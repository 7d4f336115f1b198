// Stand-in until the real one lands.
#include "frame/sound/snd.hpp"

SoundId snd(Game&, std::string_view, bool, int) { return kNoSound; }
