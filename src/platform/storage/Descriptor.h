#pragma once

#include <unistd.h>

#include <utility>

/// An open file descriptor, closed with this object; -1 holds none. Moving hands it on.
class Descriptor {
public:
    explicit Descriptor(int opened = -1) : number(opened) {}
    Descriptor(Descriptor&& other) noexcept : number(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    /// Hands the descriptor to whoever closes it; this one holds none.
    int Release() { return std::exchange(number, -1); }

    int number;
};
