#pragma once

#include <string>

// Sums on posting times, which are written "9:05".
namespace lumo {

class Random;

/// A random time from `lower` to the next time that the clock shows the minute of `upper`.
std::string timeBunkai(Random& random, const std::string& upper, const std::string& lower);
/// One minute before (mae).
std::string timeOnemMae(const std::string& time);

} // namespace lumo
