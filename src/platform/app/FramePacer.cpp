#include "platform/app/FramePacer.h"

#include <thread>

namespace triada {

FramePacer::FramePacer(double framesPerSecond, Clock clock, Sleep sleep)
    : period_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0), clock_(std::move(clock)), sleep_(std::move(sleep)),
      due_(paced() ? clock_() : 0) {}

void FramePacer::waitForNextFrame() {
    if (!paced()) return;
    double now = clock_();
    due_ += period_;
    if (due_ > now) {
        sleep_(due_ - now);
    } else {
        // More than a whole period late (a slow frame, a dragged window): start again from now.
        due_ = now;
    }
}

double FramePacer::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FramePacer::sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace triada
