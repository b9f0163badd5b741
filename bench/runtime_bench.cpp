// Benchmarks of the runtime: one step of a crowded room with the contact grid
// and with the all-pairs test, the same contacts found by Box2D's dynamic tree
// for comparison, and saving the whole state.
#include <benchmark/benchmark.h>
#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/save.h"
#include "runtime/world.h"

namespace {

// A field of moving boxes, creatures and heroes with contact handlers.
struct Crowd {
    rt::Registry registry;
    std::unique_ptr<rt::World> world;
    explicit Crowd(int count, bool brute_force) {
        registry.add_room({"field", 8000, 3000});
        const char* kinds[] = {"box", "creature", "hero"};
        const char* sprites[] = {"chaosasars", "mars", "saiaists"};
        for (int k = 0; k < 3; ++k) registry.define(kinds[k]).sprite = rt::find_sprite(sprites[k]);
        registry.on_contact("creature", "box", [](rt::World&, rt::Instance& a, rt::Instance&) { a.var("hits") += 1; });
        registry.on_contact("hero", "creature", [](rt::World&, rt::Instance& a, rt::Instance&) { a.var("hits") += 1; });
        for (int k = 0; k < 3; ++k)
            registry.object(kinds[k]).step = [](rt::World& w, rt::Instance& self) { w.wrap(self, true, true); };
        registry.link();
        world = std::make_unique<rt::World>(registry);
        world->enter_room("field");
        world->set_brute_force_contacts(brute_force);
        for (int i = 0; i < count; ++i) {
            rt::Instance* inst = world->create(kinds[i % 3], world->random(8000), world->random(3000));
            inst->set_motion(world->random(360), 2 + world->random(10));
        }
    }
};

void BM_StepCrowdGrid(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), false);
    for (auto _ : state) crowd.world->step();
}
BENCHMARK(BM_StepCrowdGrid)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_StepCrowdAllPairs(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), true);
    for (auto _ : state) crowd.world->step();
}
BENCHMARK(BM_StepCrowdAllPairs)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The stress room: motionless boxes and moving instances whose objects have
// contact handlers with the boxes. One whole step: logic, contacts, draw pass.
struct StressRoom {
    rt::Registry registry;
    std::unique_ptr<rt::World> world;
    StressRoom(int boxes, int movers, bool brute_force) {
        // Keep the density of the room the same at every size.
        const double side = 400 * std::sqrt(static_cast<double>(boxes + movers) / 2300.0) * 10;
        registry.add_room({"stress", side, side * 0.5});
        registry.define("box").sprite = rt::find_sprite("chaosasars");
        registry.define("mover").sprite = rt::find_sprite("mars");
        registry.object("mover").step = [](rt::World& w, rt::Instance& self) { w.wrap(self, true, true); };
        registry.on_contact("mover", "box",
                            [](rt::World&, rt::Instance& self, rt::Instance&) { self.var("hits") += 1; });
        registry.link();
        world = std::make_unique<rt::World>(registry);
        world->enter_room("stress");
        world->set_brute_force_contacts(brute_force);
        for (int i = 0; i < boxes; ++i) world->create("box", world->random(side), world->random(side * 0.5));
        for (int i = 0; i < movers; ++i)
            world->create("mover", world->random(side), world->random(side * 0.5))
                ->set_motion(world->random(360), 4 + world->random(8));
    }
};

// How close a step comes to the memory floor: the bytes it touches, and the
// time the machine takes to read that many bytes from memory.
//
// The bytes are those of the anonymous pages (heap and file-less mappings) that
// the process references during one step, read from the kernel's page-table
// bits (/proc/self/clear_refs, /proc/self/smaps). Pages are 4 KiB, so this is
// an upper bound: a pass that reads one field of every record counts every
// page the records lie on. Without that interface (not Linux) it is absent.
bool clear_page_references() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "1";
    return static_cast<bool>(clear.flush());
}
std::optional<double> referenced_anonymous_bytes() {
    std::ifstream smaps("/proc/self/smaps");
    if (!smaps) return std::nullopt;
    double bytes = 0;
    bool anonymous = false;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words(line);
        std::string first, perms, offset, device, inode, name;
        words >> first;
        if (first.empty()) continue;
        if (first.back() != ':') {
            // A mapping's header: address perms offset device inode [name].
            words >> perms >> offset >> device >> inode >> name;
            anonymous = inode == "0" && (name.empty() || name == "[heap]");
        } else if (anonymous && first == "Referenced:") {
            double kib = 0;
            words >> kib;
            bytes += kib * 1024;
        }
    }
    return bytes;
}
// The median over a few steps of the bytes one step touches.
template <class Step>
std::optional<double> bytes_touched_per_step(Step&& step) {
    step();  // the first step after building a room does more than the others
    std::vector<double> samples;
    for (int i = 0; i < 5; ++i) {
        if (!clear_page_references()) return std::nullopt;
        step();
        const std::optional<double> bytes = referenced_anonymous_bytes();
        if (!bytes) return std::nullopt;
        samples.push_back(*bytes);
    }
    std::nth_element(samples.begin(), samples.begin() + 2, samples.end());
    return samples[2];
}
// One thread's read bandwidth from memory, in bytes a second: the best of a
// few passes over a buffer far larger than the caches. Measured once.
double read_bandwidth() {
    static const double bandwidth = [] {
        std::vector<std::uint64_t> buffer(std::size_t{256} << 17, 1);  // 256 MiB
        double best = 0;
        for (int pass = 0; pass < 5; ++pass) {
            const auto start = std::chrono::steady_clock::now();
            std::uint64_t a = 0, b = 0, c = 0, d = 0;
            for (std::size_t i = 0; i < buffer.size(); i += 4) {
                a += buffer[i], b += buffer[i + 1], c += buffer[i + 2], d += buffer[i + 3];
            }
            benchmark::DoNotOptimize(a + b + c + d);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::max(best, static_cast<double>(buffer.size() * sizeof(std::uint64_t)) / took.count());
        }
        return best;
    }();
    return bandwidth;
}
// Made just before a timed loop: measures the bytes a step touches, then
// starts a clock; report() after the loop sets the counters: bytes touched per
// instance and step, the machine's read bandwidth, and floor_ratio, the step's
// time over the time of reading the bytes it touches.
class Floor {
public:
    template <class Step>
    explicit Floor(Step&& step) : touched_(bytes_touched_per_step(step)), start_(std::chrono::steady_clock::now()) {}
    void report(benchmark::State& state, double instances) const {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
        if (!touched_ || state.iterations() == 0) return;
        const double bandwidth = read_bandwidth();
        state.counters["bytes_per_instance"] = *touched_ / instances;
        state.counters["read_GBps"] = bandwidth / 1e9;
        state.counters["floor_ratio"] =
            took.count() / static_cast<double>(state.iterations()) / (*touched_ / bandwidth);
    }

private:
    std::optional<double> touched_;
    std::chrono::steady_clock::time_point start_;
};

// 2,000 boxes and 300 movers, then ten and a hundred times as many of each.
void BM_StressStep(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    StressRoom room(2000 * scale, 300 * scale, false);
    const Floor probe([&] { room.world->step(); });
    const std::uint64_t calls = room.world->contact_calls();
    for (auto _ : state) room.world->step();
    state.counters["instances"] = 2300.0 * scale;
    state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(room.world->contact_calls() - calls),
                                                             benchmark::Counter::kAvgIterations);
    state.counters["ns_per_instance"] =
        benchmark::Counter(2300.0 * scale, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    probe.report(state, 2300.0 * scale);
}
BENCHMARK(BM_StressStep)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Box2D's dynamic tree on the same boxes and movers: the still boxes inserted
// once, the movers moved (as the step moves and wraps them) and queried every
// step. Only the contact work is timed, against the whole step above.
struct TreeRoom {
    static constexpr float kMetre = 50;  // pixels per tree unit, so its fattening margin is a few pixels
    struct Body {
        rt::Box box;
        double vx = 0, vy = 0;
        int proxy = -1;
        bool mover = false;
    };
    b2DynamicTree tree;
    std::vector<Body> bodies;
    std::vector<int> movers;
    double width = 0, height = 0;
    long hits = 0;
    explicit TreeRoom(int scale) {
        StressRoom room(2000 * scale, 300 * scale, false);
        width = room.world->room().width;
        height = room.world->room().height;
        const rt::ObjectId mover = *room.registry.find_object("mover");
        for (const auto& inst : room.world->instances()) {
            Body b{rt::collision_box(*inst), inst->vx, inst->vy, -1, inst->object == mover};
            b.proxy = tree.CreateProxy(aabb(b.box), reinterpret_cast<void*>(bodies.size()));
            if (b.mover) movers.push_back(static_cast<int>(bodies.size()));
            bodies.push_back(b);
        }
    }
    static b2AABB aabb(const rt::Box& b) {
        b2AABB a;
        a.lowerBound.Set(static_cast<float>(b.left) / kMetre, static_cast<float>(b.top) / kMetre);
        a.upperBound.Set(static_cast<float>(b.right) / kMetre, static_cast<float>(b.bottom) / kMetre);
        return a;
    }
    void step() {
        for (int m : movers) {
            Body& b = bodies[static_cast<size_t>(m)];
            double dx = b.vx, dy = b.vy;
            if (b.box.right + dx < 0) dx += width;
            if (b.box.left + dx > width) dx -= width;
            if (b.box.bottom + dy < 0) dy += height;
            if (b.box.top + dy > height) dy -= height;
            b.box = {b.box.left + dx, b.box.top + dy, b.box.right + dx, b.box.bottom + dy, false};
            tree.MoveProxy(b.proxy, aabb(b.box),
                           b2Vec2(static_cast<float>(dx) / kMetre, static_cast<float>(dy) / kMetre));
        }
        for (int m : movers) {
            querying = &bodies[static_cast<size_t>(m)];
            tree.Query(this, aabb(querying->box));
        }
    }
    const Body* querying = nullptr;
    bool QueryCallback(int proxy) {
        const Body& other = bodies[reinterpret_cast<size_t>(tree.GetUserData(proxy))];
        if (!other.mover && rt::boxes_overlap(querying->box, other.box)) ++hits;
        return true;
    }
};

void BM_StressBox2dTree(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    TreeRoom room(scale);
    const Floor probe([&] { room.step(); });
    room.hits = 0;
    for (auto _ : state) room.step();
    probe.report(state, 2300.0 * scale);
    state.counters["contacts_per_step"] =
        benchmark::Counter(static_cast<double>(room.hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StressBox2dTree)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same room with the all-pairs contact pass, for the ratio.
void BM_StressStepAllPairs(benchmark::State& state) {
    StressRoom room(2000, 300, true);
    for (auto _ : state) room.world->step();
}
BENCHMARK(BM_StressStepAllPairs)->Unit(benchmark::kMicrosecond);

void BM_StepArena(benchmark::State& state) {
    app::Session session("/tmp/duskblade-bench");
    session.start("arena");
    for (auto _ : state) session.world().step();
}
BENCHMARK(BM_StepArena)->Unit(benchmark::kMicrosecond);

void BM_EncodeState(benchmark::State& state) {
    Crowd crowd(500, false);
    for (auto _ : state) benchmark::DoNotOptimize(rt::SaveCodec::encode(*crowd.world));
}
BENCHMARK(BM_EncodeState)->Unit(benchmark::kMicrosecond);

}  // namespace
