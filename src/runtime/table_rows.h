// Rows that the files of the game add to one of the runtime's tables (sprites,
// sounds) before its first use, kept by owner and joined in the order of the
// owners' names.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace rt {

template <class Row>
class TableRows {
public:
    explicit TableRows(const char* what) : what_(what) {}

    void add(const char* owner, std::vector<Row> rows) {
        // Rows come from declarations that run before main; a late one is a
        // fault of the program's own making, and nothing can go on without it.
        if (joined_) {
            std::fprintf(stderr, "%s rows of %s declared after the table was first used\n", what_, owner);
            std::abort();
        }
        owners_.push_back({owner, std::move(rows)});
    }

    std::vector<Row> join(const std::vector<Row>& shared) {
        joined_ = true;
        std::stable_sort(owners_.begin(), owners_.end(),
                         [](const Owner& a, const Owner& b) { return a.name < b.name; });
        std::vector<Row> all = shared;
        for (const Owner& owner : owners_) all.insert(all.end(), owner.rows.begin(), owner.rows.end());
        return all;
    }

private:
    struct Owner {
        std::string name;
        std::vector<Row> rows;
    };
    const char* what_;
    std::vector<Owner> owners_;
    bool joined_ = false;
};

}  // namespace rt
