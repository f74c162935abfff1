#pragma once
// A call that a lower folder makes and a higher one answers: the higher folder installs the
// function as the program starts; until then (and in a program that never installs it) the
// call does nothing and answers the fallback, a default value unless one is given.
#include <cassert>
#include <functional>
#include <type_traits>
#include <utility>

template <typename Signature> class Hook;

template <typename R, typename... Args> class Hook<R(Args...)> {
  public:
    Hook() = default;
    // Any callable of the signature, so that a table of hooks is filled from lambdas as it is
    // declared or member by member.
    template <typename F, typename = std::enable_if_t<std::is_constructible_v<std::function<R(Args...)>, F> &&
                                                      !std::is_same_v<std::decay_t<F>, Hook>>>
    Hook(F &&f) : f_(std::forward<F>(f)) {}

    explicit operator bool() const { return static_cast<bool>(f_); }

    // The installed function's answer; without one, nothing happens and R's default comes back.
    R operator()(Args... args) const {
        if (f_)
            return f_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>)
            return R();
    }

    // The installed function's answer, or `fallback` without one.
    template <typename Fallback,
              typename = std::enable_if_t<!std::is_void_v<R> && std::is_convertible_v<Fallback, R>>>
    R orElse(Fallback &&fallback, Args... args) const {
        return f_ ? f_(std::forward<Args>(args)...) : R(std::forward<Fallback>(fallback));
    }

  private:
    std::function<R(Args...)> f_;
};

// The one table of hooks of its type, where every folder that calls or installs it finds it. The
// type is the key: each hook file names a table type of its own.
template <typename Table> Table &hookTable() {
    static Table table;
    return table;
}

// A step a program takes once, whatever number of times its caller runs (a test program makes
// several application objects, or boots after installing the step itself). Held in a static at
// the step: `first()` is true on the first call only.
//     static Once once;
//     if (!once.first())
//         return;
class Once {
  public:
    bool first() { return !std::exchange(done_, true); }

  private:
    bool done_ = false;
};

// Marks an install of the hooks `Part` names (a table, or one installer's share of one): a
// program installs each once, as it starts, whatever number of application objects it makes,
// since every hook reaches the object of the moment. A second install is a wiring fault, refused
// in debug builds.
template <typename Part> void installOnce() {
    static Once once;
    [[maybe_unused]] const bool first = once.first();
    assert(first && "hooks installed a second time");
}
