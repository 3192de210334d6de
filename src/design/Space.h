#pragma once
// The geometries of a space, in a fixed order: catalogue rows first (in file
// order), then the generated combinations (shell, tube, pitch, layout, passes,
// length, baffle spacing, cut, flow direction; the last varies fastest).
#include "design/Geometry.h"

#include <string>
#include <vector>

namespace kv::design {

struct Expansion {
    std::vector<Geometry> geometries;
    std::string error;  // Czech; the catalogue could not be read
};

Expansion expandSpace(const Space& space);

// The rows of a catalogue file (normvym.dta layout: 24 fields a record).
// Raises RunError when the file is missing or a record is damaged.
std::vector<Geometry> readCatalogueRows(const std::string& path);

// Number of generated combinations before impossible ones are left out; SIZE_MAX
// when the product would not fit.
size_t generatedSize(const GeneratedSpace& g);

}  // namespace kv::design
