#pragma once

// The yardstick of the plot build: Debian's simdjson on the same data.json.

#include "PlotLoader.h"

#include <string>
#include <vector>

struct FloorTimes {
    double inflate = 0.0; // data.json inflated whole into memory, one thread
    double parse = 0.0;   // simdjson's DOM parse of it
};

// The floor of any plot build: inflating data.json, then parsing it whole.
FloorTimes measureFloor(const std::string &file);

// The series of the plot built with simdjson's on-demand reader from data.json
// inflated whole into memory (as simdjson needs it), each series reserved for
// `reserve` points; returns the number of values taken.
std::size_t simdjsonSeries(const std::string &file, std::size_t parameters, std::size_t reserve,
                           std::vector<std::vector<PlotPoint>> &series);
