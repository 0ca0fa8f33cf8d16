#pragma once

#include <exception>
#include <string_view>

/// Faults of the program itself. Each is counted and written to stderr, and any of them fails a test.
namespace Errors {

void Report(std::string_view message);
int Count();

/// Runs a handler or callback; an exception that leaves it is reported and ends that call alone.
template <class Function> void Contain(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Report(error.what());
    } catch (...) {
        Report("unknown exception");
    }
}

} // namespace Errors
