#pragma once

namespace e2e {

template <typename F>
bool WaitFor(F condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left <= std::chrono::milliseconds(0)) return condition();
        AwaitChange(std::min(left, std::chrono::milliseconds(100)));
    }
    return true;
}

}  // namespace e2e
