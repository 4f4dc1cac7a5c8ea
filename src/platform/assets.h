// The data files of assets/ (screen catalogue, pictures), compiled into the program.
#pragma once
#include <string_view>
#include <vector>

namespace qx::assets {
// The bytes of an asset by its path under assets/ ("catalogue/menu.json"); empty when absent.
std::string_view find(std::string_view name);
// The paths of every asset whose path starts with prefix, in sorted order.
std::vector<std::string_view> list(std::string_view prefix);
}  // namespace qx::assets
