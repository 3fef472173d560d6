#pragma once

#include <cstdint>

namespace triada {

// Frame time. `deltaTime` is scaled; during fixed steps it reads the fixed step.
class Time {
public:
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? fixedDelta_ : delta_ * scale_); }
    float unscaledDeltaTime() const { return static_cast<float>(delta_); }
    float fixedDeltaTime() const { return static_cast<float>(fixedDelta_); }
    void setFixedDeltaTime(double dt) { fixedDelta_ = dt; }
    float timeScale() const { return static_cast<float>(scale_); }
    void setTimeScale(float s) {
        scale_ = s < 0 ? 0 : s;
        ++scaleSets_;
    }
    // How many times the scale was set: lets a holder of the scale see that someone else has
    // set it since (a pause, a restart) and honour that value rather than its own saved one.
    uint64_t scaleSets() const { return scaleSets_; }
    // Scaled seconds since the engine started.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Engine side.
    void beginFrame(double unscaledDelta) {
        delta_ = unscaledDelta;
        time_ += unscaledDelta * scale_;
        unscaledTime_ += unscaledDelta;
        fixedAccumulator_ += unscaledDelta * scale_;
        ++frame_;
    }
    // True while another fixed step is due this frame; at most `maxSteps` per frame so a
    // long stall does not spiral.
    bool takeFixedStep(int stepsTaken, int maxSteps = 8) {
        if (scale_ <= 0 || fixedAccumulator_ + 1e-9 < fixedDelta_) return false;
        if (stepsTaken >= maxSteps) {
            fixedAccumulator_ = 0;
            return false;
        }
        fixedAccumulator_ -= fixedDelta_;
        return true;
    }
    void setInFixedStep(bool on) { inFixedStep_ = on; }

private:
    double delta_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double scale_ = 1;
    double fixedDelta_ = 0.02;
    double fixedAccumulator_ = 0;
    uint64_t frame_ = 0;
    uint64_t scaleSets_ = 0;
    bool inFixedStep_ = false;
};

} // namespace triada
