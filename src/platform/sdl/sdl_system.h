/*
 * Holds what the system calls share: the start of the clock, the random generator, the language
 * that upperCase passes on, and a flag that quit raises and nothing here lowers.
 */
#pragma once

#include "platform/system.h"

#include <chrono>
#include <random>

class SdlSystem : public System {
public:
    double now() override;
    /* From 0 up to, but not including, 1. */
    double random() override { return std::uniform_real_distribution<>()(generator_); }
    std::string upperCase(const std::string& text) override;
    void setLanguage(const std::string& code) override { language_ = code; }

    void keepAwake() override;
    void openLink(const std::string& address) override;
    void quit() override { quitting_ = true; }
    bool quitting() const { return quitting_; }

    void trace(const std::string& line) override;
    void warn(const std::string& line) override;

private:
    /* Setting the wall clock does not move a steady one, so now() never runs backwards. */
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mt19937 generator_{std::random_device()()};
    bool quitting_ = false;
    std::string language_;
};
