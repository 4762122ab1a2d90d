#pragma once
// Where each section of the detection report comes from: one producer per section, in the
// report's order. A new section is one more entry in ReportSources().

#include <functional>
#include <vector>

#include "app/ReportModel.h"

class MainWindow;

struct ReportSource {
    const char* step;  // its name in the start-up measurements
    // Runs the section's scanner on the form and gathers what it left; `display` says whether
    // a display can be used.
    std::function<report::Section(MainWindow& form, bool display)> make;
};

const std::vector<ReportSource>& ReportSources();
