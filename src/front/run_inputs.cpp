// A new series and the time stamp of a run, read off the clock.
#include "front/run_inputs.h"

#include <chrono>

namespace quad {

uint64_t NewSeries() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) % 1'000'000'000;
}

std::string StampText(const std::tm& moment) {
    // Day.month.year and a 24-hour time, whatever the locale: the form the cards always had.
    char text[64];
    if (std::strftime(text, sizeof text, "(%d.%m.%Y %H:%M:%S)", &moment) == 0) {
        return "()";
    }
    return text;
}

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return StampText(local);
}

}  // namespace quad
