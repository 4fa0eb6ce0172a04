// What a front end gives a run when the teacher gives nothing: a new series and the time stamp,
// both read off the clock here, never in the core.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace quad {

// A new series number (the seed of a run's draws) from the clock: at most nine digits, so that
// the window's "Серия" field and the command line's --seed can take it back.
uint64_t NewSeries();

// "(" day.month.year hours:minutes:seconds ")" of moment, whatever the locale.
std::string StampText(const std::tm& moment);

// StampText of the local time now, for a run that was given no stamp.
std::string LocalStamp();

}  // namespace quad
