#pragma once

#include <chrono>
#include <functional>

namespace triada {

// Keeps a windowed game from drawing faster than anyone can see: after each frame it sleeps
// until the next one is due at `framesPerSecond`. A renderer that waits for the display's
// vsync paces itself, and then the pacer is not used. A frame that ran late is not made up
// for with a burst of quick ones: the count starts again from it.
class FramePacer {
public:
    using Clock = std::function<double()>;       // seconds, steady
    using Sleep = std::function<void(double)>;   // seconds

    static constexpr double kDefaultRate = 60.0;

    // `framesPerSecond` <= 0: never waits. Made just before the first frame starts.
    explicit FramePacer(double framesPerSecond, Clock clock = steadySeconds, Sleep sleep = sleepFor);

    // Called once a frame is done: returns when the next one may start.
    void waitForNextFrame();

    bool paced() const { return period_ > 0; }
    double period() const { return period_; }

    static double steadySeconds();
    static void sleepFor(double seconds);

private:
    double period_;
    Clock clock_;
    Sleep sleep_;
    double due_; // when the frame under way began on the beat; the first began at construction
};

} // namespace triada
