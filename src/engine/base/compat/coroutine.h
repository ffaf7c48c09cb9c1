#pragma once
// <coroutine>, or on a standard library that only has the experimental header (libc++ 13, the
// web build's), the same names brought into std. The compiler supports coroutines either way.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// Every co_await in this file would warn that the experimental names are going away.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
