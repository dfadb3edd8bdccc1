#pragma once

// The coroutine machinery that Routine is built on, from wherever the standard library keeps it: an older libc++, such
// as the one that the browser build compiles with, keeps it under std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
