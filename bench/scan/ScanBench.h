#pragma once

#include "tools/simgen/SimGenerator.h"

#include <QString>

// What the scan benchmarks share: a generated tree kept between runs, and one timed update run.

// Generates the tree in the folder unless a complete one with the same options is already there;
// true when it did. Ends the program when generation fails.
bool prepareTree(const QString& folder, const SimGenOptions& options);

// Reads every file below the folder once, so that the page cache holds the tree from then on.
void warmUp(const QString& folder);

struct ScanResult
{
    double seconds = 0;
    double cpuSeconds = 0; // the whole process: the scan reads on worker threads
    int scenarios = 0;
    long peakKb = 0;
};

// One update run ("Neu" or "Update") on the simulator folder with the program folder's database,
// created afresh when asked. Ends the program when the run does not complete.
ScanResult scan(const QString& programFolder, const QString& simulator, bool neu, bool freshDatabase);
