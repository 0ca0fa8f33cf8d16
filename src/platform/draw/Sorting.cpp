/*
 * Keeps the layer names of a game in one list and stores only an index into it in each `Sorting`,
 * so comparing two places compares numbers: the layer first, then the order. Define the layers
 * before making places, because a stored index is not updated when the list is replaced.
 */
#include "platform/draw/Sorting.h"

#include "platform/core/PerGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::string_view DEFAULT_LAYER = "Default";

std::vector<std::string>& Layers() {
    static PerGame<std::vector<std::string>> layers{std::vector{std::string(DEFAULT_LAYER)}};
    return *layers;
}

} // namespace

void Sorting::DefineLayers(std::vector<std::string> names) { Layers() = std::move(names); }

Sorting::Sorting(std::string_view layerName, int orderInLayer) : order(orderInLayer) {
    const auto& layers = Layers();
    // With the layers "Back", "Default" and "Front", an empty name gives layer 1.
    const auto found = std::find(layers.begin(), layers.end(), layerName.empty() ? DEFAULT_LAYER : layerName);
    if (found == layers.end()) throw std::runtime_error(fmt::format("There is no sorting layer \"{}\"", layerName));
    layer = static_cast<int>(found - layers.begin());
}

const std::string& Sorting::Layer() const { return Layers().at(layer); }
