// One of the runtime's tables (sprites, sounds): filled once, in the order of
// the game's list of rows, then sealed. Ids are places in that order.
// Reading before the seal, adding after it, or giving a name twice is a fault
// of the program itself: it stops with one line naming the fault.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

template <class Row>
class TableRows {
public:
    explicit TableRows(const char* what) : what_(what) {}

    void add(const char* owner, std::span<const Row> rows) {
        if (sealed_) stop(std::string(what_) + " rows of " + owner + " added after the table was sealed");
        for (const Row& row : rows) {
            const auto [it, added] = index_.emplace(row.name, static_cast<int>(rows_.size()));
            if (!added)
                stop(std::string(what_) + " " + row.name + " given twice, by " + owners_[it->second] + " and " + owner);
            rows_.push_back(row);
            owners_.push_back(owner);
        }
    }

    void seal() { sealed_ = true; }

    const std::vector<Row>& rows() const {
        if (!sealed_) stop(std::string(what_) + " table read before the game's rows were added");
        return rows_;
    }

    int find(std::string_view name) const {
        rows();
        const auto it = index_.find(std::string(name));
        return it == index_.end() ? -1 : it->second;
    }

private:
    [[noreturn]] static void stop(const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::exit(2);
    }

    const char* what_;
    std::vector<Row> rows_;
    std::vector<const char*> owners_;
    std::unordered_map<std::string, int> index_;
    bool sealed_ = false;
};

}  // namespace rt
