// A new series and the time stamp of a run, read off the clock.
#include "front/run_inputs.h"

#include <chrono>

namespace quad {

uint64_t NewSeries() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) % 1'000'000'000;
}

std::string StampText(const std::tm& moment) {
    char date[128];
    char time[128];
    // A format the locale cannot fill gives an empty text, not an unended one.
    if (std::strftime(date, sizeof date, "%x", &moment) == 0) {
        date[0] = '\0';
    }
    if (std::strftime(time, sizeof time, "%X", &moment) == 0) {
        time[0] = '\0';
    }
    return std::string("(") + date + " " + time + ")";
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return StampText(local);
}

}  // namespace quad
