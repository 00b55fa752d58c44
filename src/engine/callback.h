#pragma once

#include <functional>
#include <memory>
#include <type_traits>

/// A function without arguments that can be compared, and so be removed from a list again. A plain function equals
/// itself; a capturing lambda equals the copies of the Callback that was made from it.
class Callback {
public:
    Callback() = default;

    template <class Function>
    requires std::is_invocable_v<Function&> &&(!std::is_same_v<Function, Callback>)
        Callback(Function function) { // NOLINT(google-explicit-constructor): stands in for the function itself.
        if constexpr (std::is_convertible_v<Function, void (*)()>)
            plain_ = function;
        else
            closure_ = std::make_shared<std::function<void()>>(std::move(function));
    }

    bool operator==(const Callback&) const = default;
    explicit operator bool() const { return plain_ != nullptr || closure_ != nullptr; }

    /// An empty callback does nothing.
    void operator()() const {
        if (plain_ != nullptr)
            plain_();
        // The copy keeps the closure alive if the call replaces this callback.
        else if (const auto closure = closure_)
            (*closure)();
    }

private:
    void (*plain_)() = nullptr;
    std::shared_ptr<std::function<void()>> closure_;
};
