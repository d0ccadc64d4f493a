// Reading one option of solve's command line that takes a value.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace cli {

// The value of option `name` at args[at]: after its "=", or the next argument (none when there is
// no next one). False when args[at] is not that option.
bool option_value(std::span<char* const> args, std::size_t& at, std::string_view name,
                  std::optional<std::string_view>& value);

}  // namespace cli
