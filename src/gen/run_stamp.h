// The time stamp that every card of a run carries: the date and time the run was made.
#pragma once

#include <ctime>
#include <string>

namespace quad {

// "(" date " " time ")": the locale's short date and long time of moment.
std::string StampText(const std::tm& moment);

// StampText of the local time now, for a run that was given no stamp.
std::string LocalStamp();

}  // namespace quad
