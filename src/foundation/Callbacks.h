#pragma once

#include <functional>

/// A completion callback. One that takes arguments is a plain `std::function`.
using CallBack = std::function<void()>;
