#include "platform/prefs/SqlitePreferencesStore.h"

#include <benchmark/benchmark.h>
#include <thread>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace triada;

namespace {

// A game level's store traffic: about 180 mirrored fields written back every frame with the
// value they already hold, and a handful that really change (timers, coins, experience).
constexpr int kMirroredInts = 150;
constexpr int kMirroredFloats = 30;
constexpr int kChanging = 5;
constexpr double kFrameSeconds = 1.0 / 60.0;

class GameFrames {
public:
    explicit GameFrames(const std::string& path) : store_(SqlitePreferencesStore::open(path)) {
        for (int i = 0; i < kMirroredInts; ++i)
            ints_.push_back("StSc" + std::to_string(i));
        for (int i = 0; i < kMirroredFloats; ++i)
            floats_.push_back("timeStart" + std::to_string(i));
        for (int i = 0; i < kChanging; ++i)
            changing_.push_back("timer" + std::to_string(i));
    }

    // Writes every key, then ends the frame on a simulated clock: frame 60 passes 1.0 s however
    // fast the loop runs. After the first frame the ints and the 300.f floats repeat their values,
    // while the changing keys grow by 0.016 a frame.
    void frame() {
        ++frame_;
        for (std::size_t i = 0; i < ints_.size(); ++i)
            store_->setInt(ints_[i], static_cast<int>(i));
        for (std::size_t i = 0; i < floats_.size(); ++i)
            store_->setFloat(floats_[i], 300.f);
        for (std::size_t i = 0; i < changing_.size(); ++i)
            store_->setFloat(changing_[i], static_cast<float>(frame_) * 0.016f + static_cast<float>(i));
        store_->endFrame(static_cast<double>(frame_) * kFrameSeconds);
    }

    SqlitePreferencesStore& store() { return *store_; }

private:
    std::unique_ptr<SqlitePreferencesStore> store_;
    std::vector<std::string> ints_, floats_, changing_;
    long frame_ = 0;
};

class BenchFolder {
public:
    BenchFolder() {
        // mkdtemp writes the unique name over the X's in place, so it needs this writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "triada-prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string file() const { return path_ + "/prefs.db"; }

private:
    std::string path_;
};

void publishStoreCounters(benchmark::State& state, SqlitePreferencesStore& store) {
    // Closing first lets the counts include whatever close itself does; the callers run no frame
    // afterwards.
    store.close();
    state.counters["commits"] = static_cast<double>(store.commitCount());
    state.counters["checkpoints"] = static_cast<double>(store.checkpointCount());
}

// Main-thread cost of one frame, commits included (one every 15 frames at 60 fps).
void BM_StoreFrame(benchmark::State& state) {
    // Declared before the game so that it is destroyed after it: the store goes first, then its
    // directory.
    BenchFolder dir;
    GameFrames game(dir.file());
    for (auto _ : state)
        game.frame();
    publishStoreCounters(state, game.store());
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

// The longest single frame over a long session while the writer commits and checkpoints. With
// an argument, the game sleeps that many microseconds after each frame as a paced window does
// (the store still sees 60 frames a second); run it pinned to one core (`taskset -c N`) to see
// what the writer takes from the frames when they share it.
void BM_WorstFrameStall(benchmark::State& state) {
    const int kFrames = state.range(0) > 0 ? 20000 : 100000;
    const auto rest = std::chrono::microseconds(state.range(0));
    for (auto _ : state) {
        BenchFolder dir;
        GameFrames game(dir.file());
        double worst = 0;
        std::vector<double> times;
        times.reserve(kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            game.frame();
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            worst = std::max(worst, us);
            times.push_back(us);
            if (rest.count() > 0) std::this_thread::sleep_for(rest);
        }
        std::nth_element(times.begin(), times.begin() + kFrames * 999 / 1000, times.end());
        state.counters["max_frame_us"] = worst;
        state.counters["p999_frame_us"] = times[kFrames * 999 / 1000];
        publishStoreCounters(state, game.store());
    }
}
BENCHMARK(BM_WorstFrameStall)->Arg(0)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
