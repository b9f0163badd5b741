// Instance fields by name, as text: what scripts print and set, what the save
// file and the state dump hold. Instance variables are fields too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance.h"
#include "runtime/limits.h"

namespace rt {

class Registry;

// The built-in field names, in the order a dump or a save lists them.
const std::vector<std::string_view>& field_names();
bool is_builtin_field(std::string_view name);

// Appends "  name value" lines to out for every built-in field in which inst
// differs from fresh, for the save. Returns false, naming the field in bad,
// when a number of inst is past kNumberLimit or not finite.
bool write_changed_fields(const Registry& registry, const Instance& inst, const Instance& fresh, std::string& out,
                          std::string& bad);

// Calls f(name, value) for every built-in field, in field_names() order.
void for_each_field(const Registry& registry, const Instance& inst,
                    const std::function<void(std::string_view, const std::string&)>& f);

// Returns nullopt when the instance has no such field (nor variable).
std::optional<std::string> get_field(const Registry& registry, const Instance& inst, std::string_view name);
// Sets a field or an instance variable from text. Returns false with a reason
// in error when the field is unknown or the value does not fit it.
bool set_field(const Registry& registry, Instance& inst, std::string_view name, std::string_view value,
               std::string& error);

// The same for the save's loader: a real number is taken as it stands, so
// that the motion fields come back as they were saved, not as the setters
// would derive them.
bool load_field(const Registry& registry, Instance& inst, std::string_view name, std::string_view value,
                std::string& error);

// A decimal number that is finite.
bool parse_number(std::string_view text, double& out);
// Numbers that scripts and saves give to the state are bounded where they
// enter (kNumberLimit), so that nothing they set can grow past what a double
// holds.
bool parse_bounded(std::string_view text, double& out);

}  // namespace rt
