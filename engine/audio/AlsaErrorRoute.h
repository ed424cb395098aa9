#pragma once

namespace rv {

/// Sends the ALSA library's own error lines (printed to stderr by default, eight of them on a
/// machine without a sound card) to the game's log at debug level, so that a start without
/// sound shows only the game's one warning. Call before SDL opens the audio device. Does
/// nothing when ALSA is not installed; safe to call more than once.
void RouteAlsaErrorsToLog();

}  // namespace rv
