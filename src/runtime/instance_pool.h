// Where a world keeps its instances: in blocks of many, side by side, so that
// the passes over every instance read memory in order rather than one
// allocation of its own each. An instance never moves while it lives; the
// place of a dropped one goes to the next one made.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/instance.h"

namespace rt {

class InstancePool {
public:
    Instance* take(Instance value) {
        Instance* place = nullptr;
        if (!free_.empty()) {
            place = free_.back();
            free_.pop_back();
        } else {
            if (blocks_.empty() || used_ == kBlock) {
                blocks_.push_back(std::make_unique<Instance[]>(kBlock));
                used_ = 0;
            }
            place = &blocks_.back()[used_++];
        }
        *place = std::move(value);
        return place;
    }
    // The instance's place is free again; what it held (its variables) goes,
    // and until the place is taken again it reads as a destroyed instance.
    void give_back(Instance* inst) {
        *inst = Instance{};
        inst->alive = false;
        free_.push_back(inst);
    }

private:
    static constexpr std::size_t kBlock = 256;
    std::vector<std::unique_ptr<Instance[]>> blocks_;
    std::size_t used_ = 0;
    std::vector<Instance*> free_;
};

}  // namespace rt
