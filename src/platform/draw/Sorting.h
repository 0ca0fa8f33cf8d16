#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

/// A place in the drawing order, shared by sprites and canvases: a named layer, then an order within it. Equal
/// places draw in tree order.
class Sorting {
public:
    /// Names the layers from back to front. One of them is "Default".
    static void DefineLayers(std::vector<std::string> names);

    Sorting() : Sorting("Default") {}
    /// The empty name means "Default". Throws for a layer that has not been defined.
    Sorting(std::string_view layerName, int orderInLayer = 0);

    const std::string& Layer() const;
    void SetLayer(std::string_view layerName) { *this = Sorting(layerName, order); }
    int Order() const { return order; }
    void SetOrder(int orderInLayer) { order = orderInLayer; }

    auto operator<=>(const Sorting&) const = default;

private:
    int layer = 0;
    int order = 0;
};
