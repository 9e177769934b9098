#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starts the command (found on PATH) with its standard input and output on /dev/null, as a bench
// runs the programs it measures; exits the bench when it cannot.
pid_t QuietSpawn(std::vector<std::string> command);

// The median of the figures, 0 of none.
double Median(std::vector<double> values);
